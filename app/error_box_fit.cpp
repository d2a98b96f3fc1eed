#include "app/error_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QScreen>

#include <algorithm>
#include <climits>

namespace app {
namespace {

// How the toolkit's message box limits its width for a message. It applies these limits only
// once it is shown, and tells none of them beforehand: they are its own figures, and the test
// TheReckoningAgreesWithTheToolkitsBox (tests/app/error_box_test.cpp) fails where the toolkit's
// box and this reckoning disagree.
//
// On a screen up to this wide, the box may grow to the width of the screen's available area.
constexpr int smallScreenWidth = 1024;
// On a wider screen, the box is at most the available width less this, and never wider than
// `widestBox`.
constexpr int wideScreenRoom = 480;
constexpr int widestBox = 1000;
// A box wider than `softWidth`, or half the available width where that is less, breaks the
// message's lines at blanks instead of growing with them.
constexpr int softWidth = 500;
// The caption keeps the box as wide as its advance in the title bar's font (that of a subwindow's
// title bar) and this much more for the title bar's buttons, up to the widest box.
constexpr int captionRoom = 50;
constexpr char captionFontClass[] = "QMdiSubWindowTitleBar";

// The advance of `text`, summed piece by piece and only until it exceeds `limit`: a run of a
// million letters is measured no further than it matters.
int advanceUpTo(const QFontMetrics& metrics, QStringView text, int limit) {
  constexpr qsizetype piece = 256;
  int sum = 0;
  qsizetype at = 0;
  while (at < text.size() && sum <= limit) {
    qsizetype end = std::min(at + piece, text.size());
    // A character beyond the basic plane is measured whole.
    if (end < text.size() && text[end - 1].isHighSurrogate()) ++end;
    sum += metrics.horizontalAdvance(text.sliced(at, end - at).toString());
    at = end;
  }
  return sum;
}

// The widths that decide how the toolkit's box lays a message out, each measured as far as it
// can matter: the widest line as it stands, the widest run of characters between blanks (the
// toolkit breaks lines only there, and lets a longer run overflow its label), and the advance of
// the whole text.
struct MessageExtents {
  int widestLine = 0;
  int widestRun = 0;
  qint64 total = 0;
  bool complete = true;  // false where measuring stopped at `totalLimit`
};

MessageExtents measure(const QFontMetrics& metrics, QStringView text, int lineLimit, int runLimit,
                       qint64 totalLimit) {
  MessageExtents extents;
  int line = 0;
  qsizetype at = 0;
  while (at < text.size()) {
    if (extents.total > totalLimit) {
      extents.complete = false;
      break;
    }
    if (text[at] == u'\n') {
      line = 0;
      ++at;
      continue;
    }
    const bool blank = text[at].isSpace();
    qsizetype end = at;
    while (end < text.size() && text[end] != u'\n' && text[end].isSpace() == blank) ++end;
    // A run is measured as far as the whole text is: one run of a million letters is a message
    // longer than the screen can show, just as a million words are.
    const qint64 textLeft = std::max<qint64>(0, totalLimit - extents.total);
    const qint64 limit = blank ? lineLimit : std::max<qint64>({lineLimit, runLimit, textLeft});
    const int advance = advanceUpTo(metrics, text.sliced(at, end - at),
                                    static_cast<int>(std::min<qint64>(limit, INT_MAX / 2)));
    if (!blank) extents.widestRun = std::max(extents.widestRun, advance);
    line = line > INT_MAX / 2 - advance ? INT_MAX / 2 : line + advance;
    extents.widestLine = std::max(extents.widestLine, line);
    extents.total += advance;
    at = end;
  }
  if (extents.total > totalLimit) extents.complete = false;
  return extents;
}

}  // namespace

ErrorBox::Fit ErrorBox::reckon(const QString& caption, const QString& text, const QScreen& screen) {
  // The limits the toolkit's message box sets itself on a screen of this size.
  const QRect area = screen.availableGeometry();
  const int hardLimit = area.width() <= smallScreenWidth
                            ? area.width()
                            : std::min(area.width() - wideScreenRoom, widestBox);
  const int softLimit = std::min(area.width() / 2, softWidth);
  const QSize room(area.width() - 2 * frameSide, area.height() - frameTop - frameSide);

  // The box itself, not shown: its layout tells the room beside the message (margins, the icon's
  // column, the spacing), and for a message of a screenful at most, the size the box takes.
  Toolkit box(caption, QString(), nullptr);
  QLayout& layout = *box.layout();
  // The toolkit's name for the message's label.
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  layout.activate();
  const QSize bareSize = layout.totalMinimumSize();
  layout.setGeometry(QRect(QPoint(0, 0), bareSize));
  const int beside = label != nullptr ? bareSize.width() - label->width() : bareSize.width();
  const QFont font = label != nullptr ? label->font() : box.font();
  const QFontMetrics metrics(font);
  const int labelLimit = hardLimit - beside;

  // More text than lines of the widest label could hold never fits: measuring ends there.
  const qint64 lines = room.height() / std::max(1, metrics.lineSpacing()) + 1;
  const qint64 capacity = lines * (labelLimit + metrics.horizontalAdvance(u' '));
  const MessageExtents extents = measure(metrics, text, softLimit - beside, labelLimit, capacity);
  const QFontMetrics titleMetrics(QApplication::font(captionFontClass));
  const int captionWidth =
      std::min(titleMetrics.horizontalAdvance(caption) + captionRoom, hardLimit);

  Fit fit;
  fit.overflowsScreen = !extents.complete;
  fit.font = font;
  if (!extents.complete || extents.widestRun > labelLimit || label == nullptr) {
    // Too long to lay out, or never shown whole: the width from the measured extents.
    int width = std::max(bareSize.width(), beside + extents.widestLine);
    if (width > softLimit)
      width =
          std::min(std::max({softLimit, bareSize.width(), beside + extents.widestRun}), hardLimit);
    fit.boxWidth = std::min(std::max(width, captionWidth), room.width());
    return fit;
  }

  // A screenful at most, every run narrower than the widest label: the box lays the message out
  // as it does when shown, on one line where that is narrow enough, else broken at blanks.
  box.setText(text);
  label->setWordWrap(false);
  layout.invalidate();
  int width = layout.totalMinimumSize().width();
  if (width > softLimit) {
    label->setWordWrap(true);
    layout.invalidate();
    width = std::min(std::max(softLimit, layout.totalMinimumSize().width()), hardLimit);
  }
  width = std::max(width, captionWidth);
  const int height = layout.hasHeightForWidth() ? layout.totalHeightForWidth(width)
                                                : layout.totalMinimumSize().height();
  layout.setGeometry(QRect(0, 0, width, height));
  fit.boxWidth = std::min(width, room.width());
  fit.fits = width <= room.width() && height <= room.height() &&
             label->minimumSizeHint().width() <= label->width();
  return fit;
}

}  // namespace app
