// The error report of commands: one box per error, captioned with the application title, and
// the program goes on.
#include "app/error_report.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <stdexcept>
#include <string>

#include "blend/errors.h"
#include "box_probe.h"
#include "numbers/number_text.h"
#include "test_application.h"

namespace {

using shelltest::BoxProbe;
using shelltest::SeenBox;

class ErrorReport : public testing::Test {
 protected:
  void SetUp() override { shelltest::testApplication(); }
};

struct ReportCase {
  const char* name;
  void (*raise)();
  const char* shownText;  // UTF-8
};

// The messages as the user reads them, full stop included.
const ReportCase reportCases[] = {
    {"ConversionError", [] { throw numbers::ConversionError("abc"); },
     "'abc' ist kein gültiger Gleitkommawert."},
    {"EmptyField", [] { throw numbers::ConversionError(""); },
     "'' ist kein gültiger Gleitkommawert."},
    {"FieldTextWithMarkup", [] { throw numbers::ConversionError("<b>5</b>"); },
     "'<b>5</b>' ist kein gültiger Gleitkommawert."},
    {"DivisionByZero",
     [] { throw blend::FloatingPointError(blend::FloatingPointFault::DivisionByZero); },
     "Gleitkommadivision durch Null."},
    {"InvalidOperation",
     [] { throw blend::FloatingPointError(blend::FloatingPointFault::InvalidOperation); },
     "Ungültige Gleitkommaoperation."},
    {"Overflow", [] { throw blend::FloatingPointError(blend::FloatingPointFault::Overflow); },
     "Gleitkommaüberlauf."},
    {"MessageEndingInFullStop", [] { throw blend::Error("Schon fertig."); }, "Schon fertig."},
    {"MessageEndingInBlank", [] { throw blend::Error("Mit Blank "); }, "Mit Blank "},
    {"OtherStandardException", [] { throw std::out_of_range("Index"); }, "Index."},
    {"NotAnException", [] { throw 42; }, "int."},
};

TEST_F(ErrorReport, EveryErrorShowsOneErrorBoxWithTitleTextAndOk) {
  for (const ReportCase& c : reportCases) {
    SCOPED_TRACE(c.name);
    BoxProbe probe;
    EXPECT_NO_THROW(app::runReportingErrors(QStringLiteral("Fillplan"), c.raise));
    ASSERT_EQ(probe.boxes().size(), 1u);
    const SeenBox& box = probe.boxes().front();
    EXPECT_EQ(box.caption, QStringLiteral("Fillplan"));
    EXPECT_EQ(box.text, QString::fromUtf8(c.shownText));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    // What the user typed is shown as typed, never interpreted as markup.
    EXPECT_EQ(box.textFormat, Qt::PlainText);
  }
}

// The command ends at the failing step; what it did before stays, and the next command runs
// normally without a box.
TEST_F(ErrorReport, FailedCommandKeepsEarlierStepsAndTheProgramGoesOn) {
  const form::CommandRunner runner = app::errorReportingRunner(QStringLiteral("Quozmar"));
  const auto parse = [](const std::string& text) { return numbers::parseNumber(text, ","); };
  std::string field = "alt";
  bool laterStepRan = false;
  {
    BoxProbe probe;
    runner([&] {
      field = "neu";
      parse("x");
      laterStepRan = true;
    });
    ASSERT_EQ(probe.boxes().size(), 1u);
    EXPECT_EQ(probe.boxes().front().caption, QStringLiteral("Quozmar"));
  }
  EXPECT_EQ(field, "neu");
  EXPECT_FALSE(laterStepRan);

  BoxProbe probe;
  bool ran = false;
  runner([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(probe.boxes().empty());
}

// The box sits on the window the user worked in. (That the desktop hands the focus back to it
// afterwards is the window manager's part; the end-to-end test sees it.)
TEST_F(ErrorReport, BoxIsOwnedByTheActiveWindow) {
  QWidget window;
  window.setWindowTitle(QStringLiteral("QUOZMAR"));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  BoxProbe probe;
  app::runReportingErrors(QStringLiteral("Quozmar"), [] { throw blend::Error("x"); });
  ASSERT_EQ(probe.boxes().size(), 1u);
  EXPECT_EQ(probe.boxes().front().owner, &window);
}

// Outside the commands, the application object is the net: an exception that escapes any
// event handler is reported with the application's title and goes no further.
class ThrowingObject : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw blend::Error("Ereignis fehlgeschlagen");
    return QObject::event(event);
  }
};

TEST_F(ErrorReport, ExceptionEscapingAnEventHandlerIsReportedNotPropagated) {
  ThrowingObject object;
  BoxProbe probe;
  QEvent sent(QEvent::User);
  EXPECT_NO_THROW(QCoreApplication::sendEvent(&object, &sent));
  QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
  EXPECT_NO_THROW(QCoreApplication::sendPostedEvents(&object, QEvent::User));
  ASSERT_EQ(probe.boxes().size(), 2u);
  for (const SeenBox& box : probe.boxes()) {
    EXPECT_EQ(box.caption, shelltest::testTitle);
    EXPECT_EQ(box.text, QStringLiteral("Ereignis fehlgeschlagen."));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
  }
}

}  // namespace
