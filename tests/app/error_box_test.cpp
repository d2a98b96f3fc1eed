// The error box on the screen: whatever the length of the message, the box lies within the
// screen's available area with "OK" in reach, and the whole message can be read in it and
// copied from it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QString>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "app/error_box.h"
#include "app/error_report.h"
#include "box_probe.h"
#include "numbers/number_text.h"
#include "test_application.h"

namespace {

using shelltest::BoxProbe;
using shelltest::SeenBox;

std::string repeated(const std::string& piece, std::size_t length) {
  std::string text;
  while (text.size() < length) text += piece;
  text.resize(length);
  return text;
}

struct FieldCase {
  const char* name;
  std::string fieldText;
  bool fitsUnscrolled;  // on a screen of 1024 x 768 pixels or smaller
};

const FieldCase fieldCases[] = {
    {"ShortWithBlanks", repeated("abc def ", 320), true},
    {"LongWithBlanks", repeated("abc def ", 6'400), false},
    {"HugeWithBlanks", repeated("abc def ", 100'000), false},
    {"JoinedByTabs", repeated("abcdef\t", 2'836), false},
    {"JoinedByHyphens", repeated("abcdef-", 2'836), false},
    {"JoinedBySlashes", repeated("abcdef/", 2'836), false},
    {"HugeUnbroken", std::string(100'000, '7'), false},
    {"UnbrokenWiderThanTheScreen", std::string(300, '7'), false},
    // Letters, in a message with blanks: the toolkit's box breaks only at the blanks.
    {"UnbrokenLetters", repeated("abcdefghijklmnopqrstuvwxyz", 300), false},
    // Each run wider than the widest label on every system (Windows' message font is narrower).
    {"ManyUnbrokenRuns", repeated(std::string(300, 'x') + " ", 3'000), false},
    {"MillionUnbroken", std::string(1'000'000, 'w'), false},
};

TEST(ErrorBox, EveryMessageFitsTheScreenAndIsReadableWhole) {
  shelltest::testApplication();
  for (const FieldCase& c : fieldCases) {
    SCOPED_TRACE(c.name);
    BoxProbe probe;
    app::runReportingErrors(QStringLiteral("Quozmar"),
                            [&] { throw numbers::ConversionError(c.fieldText); });
    ASSERT_EQ(probe.boxes().size(), 1u);
    const SeenBox& box = probe.boxes().front();
    const QString message =
        QString::fromStdString("'" + c.fieldText + "' ist kein gültiger Gleitkommawert.");

    EXPECT_TRUE(box.screen.contains(box.frame))
        << "box " << box.frame.width() << "x" << box.frame.height() << " at " << box.frame.x()
        << "," << box.frame.y();
    EXPECT_TRUE(box.okVisible);
    EXPECT_TRUE(box.frame.contains(box.okButton));

    EXPECT_EQ(box.text, message);
    EXPECT_EQ(box.shownText, message) << "shown: " << box.shownText.size() << " characters";
    EXPECT_FALSE(box.clipped);
    EXPECT_EQ(box.scrolls, !c.fitsUnscrolled);
    const QString rule = QStringLiteral("---------------------------\n");
    EXPECT_EQ(box.copied, rule + "Quozmar\n" + rule + message + "\n" + rule + "OK   \n" + rule);
  }
}

// Around the lengths where the toolkit's box stops fitting: whichever box shows the message, it
// shows every line whole on the screen. A run of letters grows within one message; a text with
// blanks grows towards the screen's height.
TEST(ErrorBox, WhicheverBoxShowsAMessageShowsItWhole) {
  shelltest::testApplication();
  std::vector<std::string> fieldTexts;
  for (std::size_t run = 10; run <= 200; run += 5)
    fieldTexts.push_back(repeated("abcdefghijklmnopqrstuvwxyz", run));
  for (std::size_t length = 200; length <= 8'000; length += 200)
    fieldTexts.push_back(repeated("abc defgh ij ", length));
  int toolkitBoxes = 0;
  int ownBoxes = 0;
  for (const std::string& fieldText : fieldTexts) {
    SCOPED_TRACE(fieldText.size());
    BoxProbe probe;
    app::runReportingErrors(QStringLiteral("Quozmar"),
                            [&] { throw numbers::ConversionError(fieldText); });
    ASSERT_EQ(probe.boxes().size(), 1u);
    const SeenBox& box = probe.boxes().front();
    EXPECT_EQ(box.shownText, box.text);
    EXPECT_FALSE(box.clipped);
    EXPECT_TRUE(box.screen.contains(box.frame));
    EXPECT_TRUE(box.okVisible);
    ++(box.scrolls ? ownBoxes : toolkitBoxes);
  }
  // The sweep crosses the boundary on both counts.
  EXPECT_GT(toolkitBoxes, 10);
  EXPECT_GT(ownBoxes, 10);
}

// Whether a message is longer than any box could show on the screen is known before the message
// is laid out, so that the scrolling box lays it out once, with its scroll bar standing: a run
// without blanks counts as much as words do, wherever it stands in the message.
TEST(ErrorBox, AMessageLongerThanTheScreenIsKnownAsSuch) {
  shelltest::testApplication();
  struct OverflowCase {
    const char* name;
    QString text;
    bool overflows;
  };
  const QString million(1'000'000, u'w');
  const OverflowCase cases[] = {
      {"Short", QStringLiteral("'abc' ist kein gültiger Gleitkommawert."), false},
      {"UnbrokenWiderThanTheScreen", QString(300, u'7'), false},
      {"MillionWords", QString::fromStdString(repeated("abc def ", 1'000'000)), true},
      {"MillionUnbrokenAlone", million, true},
      {"MillionUnbrokenQuoted", "'" + million + "' ist kein gültiger Gleitkommawert.", true},
      {"MillionUnbrokenAfterWords", QString::fromStdString(repeated("abc def ", 80)) + million,
       true},
      {"HundredThousandUnbroken", QString(100'000, u'7'), true},
  };
  for (const OverflowCase& c : cases) {
    SCOPED_TRACE(c.name);
    const app::ErrorBox::Fit fit =
        app::ErrorBox::reckon(QStringLiteral("Quozmar"), c.text, *QGuiApplication::primaryScreen());
    EXPECT_EQ(fit.overflowsScreen, c.overflows);
    EXPECT_FALSE(fit.overflowsScreen && fit.fits);
  }
}

// What the toolkit's own box makes of a message on the test's screen, once shown: the width it
// fixes itself at, and whether it shows every run of the message whole within the room the
// screen leaves for a framed box.
struct ToolkitSizing {
  int width;
  bool fits;
};

ToolkitSizing sizedByTheToolkit(const QString& caption, const QString& text) {
  app::ErrorBox::Toolkit box(caption, text, nullptr);
  box.setWindowModality(Qt::NonModal);
  box.show();
  QCoreApplication::processEvents();
  const QRect area = box.screen()->availableGeometry();
  const QSize room(area.width() - 2 * app::ErrorBox::frameSide,
                   area.height() - app::ErrorBox::frameTop - app::ErrorBox::frameSide);
  // The size the box asks for: a desktop may clamp a window taller than the screen.
  const QSize asked = box.minimumSize();
  const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  EXPECT_NE(label, nullptr);
  int widestRun = 0;
  if (label != nullptr)
    for (const QString& run : text.split(QRegularExpression(QStringLiteral("\\s+"))))
      widestRun = std::max(widestRun, QFontMetrics(label->font()).horizontalAdvance(run));
  const bool whole = label != nullptr && widestRun <= label->contentsRect().width();
  box.hide();
  return {asked.width(), asked.width() <= room.width() && asked.height() <= room.height() && whole};
}

// The toolkit's box sizes itself only once shown, by figures of its own that the reckoning
// repeats (its widest box on a small and on a wide screen, the width at which it breaks lines,
// the room it keeps for the caption): whatever the screen, the reckoning gives the toolkit's box
// the width it takes, and the toolkit's box is chosen exactly where it shows the message whole.
TEST(ErrorBox, TheReckoningAgreesWithTheToolkitsBox) {
  shelltest::testApplication();
  const QString quozmar = QStringLiteral("Quozmar");
  const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
  const auto quoted = [](const QString& field) {
    return "'" + field + QString::fromUtf8("' ist kein gültiger Gleitkommawert.");
  };
  struct SizingCase {
    const char* name;
    QString caption;
    QString text;
  };
  const SizingCase cases[] = {
      {"Short", quozmar, quoted(QStringLiteral("abc"))},
      {"EmptyField", quozmar, quoted(QString())},
      {"NoCaption", QString(), quoted(QStringLiteral("20,8"))},
      {"LinesBrokenAtBlanks", quozmar, quoted(QString::fromStdString(repeated("abc def ", 400)))},
      {"TallerThanTheScreen", quozmar,
       quoted(QString::fromStdString(repeated("abc defgh ij ", 6'000)))},
      {"RunWiderThanTheSoftWidth", quozmar, quoted(alphabet.repeated(2))},
      {"RunWiderThanTheWidestBox", quozmar, quoted(alphabet.repeated(6))},
      {"RunWiderThanTheScreen", quozmar, quoted(alphabet.repeated(12))},
      {"RunAmongWords", quozmar,
       QString::fromStdString(repeated("abc def ", 40)) + alphabet.repeated(3) + " ghi jkl"},
      {"SeveralLines", quozmar, QStringLiteral("Erste Zeile\nZweite, etwas längere Zeile")},
      {"CaptionWiderThanTheMessage", QString(40, u'W'), quoted(QStringLiteral("x"))},
      {"CaptionWiderThanTheScreen", QString(300, u'W'), quoted(QStringLiteral("x"))},
  };
  const QScreen& screen = *QGuiApplication::primaryScreen();
  const QRect area = screen.availableGeometry();
  const int roomWidth = area.width() - 2 * app::ErrorBox::frameSide;
  for (const SizingCase& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(
        QStringLiteral("screen %1 x %2").arg(area.width()).arg(area.height()).toStdString());
    const app::ErrorBox::Fit fit = app::ErrorBox::reckon(c.caption, c.text, screen);
    const ToolkitSizing toolkit = sizedByTheToolkit(c.caption, c.text);
    EXPECT_EQ(fit.boxWidth, std::min(toolkit.width, roomWidth));
    EXPECT_EQ(fit.fits, toolkit.fits);
  }
}

// Scrolling is only for what does not fit: the message of every day keeps the toolkit's box.
TEST(ErrorBox, EverydayMessagesKeepTheToolkitsBox) {
  shelltest::testApplication();
  for (const std::string& fieldText : {std::string("abc"), std::string(), std::string("20,8")}) {
    BoxProbe probe;
    app::runReportingErrors(QStringLiteral("Quozmar"),
                            [&] { throw numbers::ConversionError(fieldText); });
    ASSERT_EQ(probe.boxes().size(), 1u);
    EXPECT_FALSE(probe.boxes().front().scrolls);
    EXPECT_EQ(probe.boxes().front().shownText, probe.boxes().front().text);
  }
}

// A fill station sees thousands of boxes in a day: each box draws the icons the boxes before it
// drew, for the toolkit keeps every icon it has drawn, and icons made anew for each box would
// add to the program's memory box after box.
TEST(ErrorBox, EveryBoxDrawsTheSameIcons) {
  shelltest::testApplication();
  for (const std::string& fieldText : {std::string("abc"), repeated("abc def ", 6'400)}) {
    SCOPED_TRACE(fieldText.size());
    BoxProbe probe;
    for (int box = 0; box < 3; ++box)
      app::runReportingErrors(QStringLiteral("Quozmar"),
                              [&] { throw numbers::ConversionError(fieldText); });
    ASSERT_EQ(probe.boxes().size(), 3u);
    const SeenBox& first = probe.boxes().front();
    EXPECT_NE(first.iconKey, 0);
    for (const SeenBox& later : probe.boxes()) {
      EXPECT_EQ(later.iconKey, first.iconKey);
      EXPECT_EQ(later.buttonIconKey, first.buttonIconKey);
    }
  }
}

// Where the box comes to rest. Windows (and Wine) report a window's moves to the toolkit some
// time after they were made, each as a move of its own, and the box answers each: its place is
// read once no move has come for a while.
QRect settledGeometry(const QWidget& box) {
  constexpr int quietMilliseconds = 500;
  constexpr int mostMilliseconds = 10'000;
  QRect last = box.geometry();
  QElapsedTimer sinceMove;
  QElapsedTimer waited;
  sinceMove.start();
  waited.start();
  while (sinceMove.elapsed() < quietMilliseconds && waited.elapsed() < mostMilliseconds) {
    QTest::qWait(20);
    if (box.geometry() != last) {
      last = box.geometry();
      sinceMove.restart();
    }
  }
  return last;
}

// A desktop that puts a long box where its title bar lies above the screen (as a busy window
// manager was seen to): the box moves back onto the screen. A desktop that keeps moving it away
// wins after a few rounds, so the box never fights it for good. (Under Wine the late report of
// a move the box has already undone counts as another move: how many rounds the box answers
// depends on when the reports come, so only the first round is sure to be answered.)
TEST(ErrorBox, ALongBoxTheDesktopPutsOffTheScreenMovesBack) {
  shelltest::testApplication();
  const QString text = QString::fromStdString(repeated("abc def ", 6'400));
  const app::ErrorBox::Fit fit =
      app::ErrorBox::reckon(QStringLiteral("Quozmar"), text, *QGuiApplication::primaryScreen());
  ASSERT_FALSE(fit.fits);
  app::ErrorBox::Scrolling box(QStringLiteral("Quozmar"), text, fit, nullptr);
  box.setWindowModality(Qt::NonModal);
  box.show();
  const QRect placed = settledGeometry(box);
  const QRect area = box.screen()->availableGeometry();
  ASSERT_TRUE(area.contains(placed));
  ASSERT_GT(placed.top(), area.top()) << "no room was left for a title bar";

  const auto putAway = [&] {
    box.setGeometry(QRect(area.topLeft(), box.size()));
    return settledGeometry(box);
  };
  EXPECT_EQ(putAway(), placed) << "the box stays where the desktop put it";
  int rounds = 1;
  while (rounds < 10 && putAway() == placed) ++rounds;
  EXPECT_LT(rounds, 10) << "the box fights the desktop";
}

}  // namespace
