#include "app/error_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <climits>

namespace app {
namespace {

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
  const int hardLimit = area.width() <= 1024 ? area.width() : std::min(area.width() - 480, 1000);
  const int softLimit = std::min(area.width() / 2, 500);
  const QSize room(area.width() - 2 * frameSide, area.height() - frameTop - frameSide);

  // The box without its message: margins, icon and the button row; and the label's font.
  QMessageBox bare(QMessageBox::Critical, caption, QString(), QMessageBox::NoButton);
  bare.addButton(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  bare.layout()->activate();
  const QSize bareSize = bare.layout()->totalMinimumSize();
  const QLabel label(&bare);
  const QFontMetrics metrics(label.font());
  const int labelLimit = hardLimit - bareSize.width();

  // More text than lines of the widest label could hold never fits: measuring ends there.
  const qint64 lines = room.height() / std::max(1, metrics.lineSpacing()) + 1;
  const qint64 capacity = lines * (labelLimit + metrics.horizontalAdvance(u' '));
  const MessageExtents extents =
      measure(metrics, text, softLimit - bareSize.width(), labelLimit, capacity);

  int width = bareSize.width() + extents.widestLine;
  if (width > softLimit)
    width = std::min(std::max(softLimit, bareSize.width() + extents.widestRun), hardLimit);
  const QFontMetrics titleMetrics(QApplication::font("QMdiSubWindowTitleBar"));
  width = std::max(width, std::min(titleMetrics.horizontalAdvance(caption) + 50, hardLimit));

  Fit fit;
  fit.boxWidth = std::min(width, room.width());
  fit.overflowsScreen = !extents.complete;
  fit.font = label.font();
  if (!extents.complete || extents.widestRun > labelLimit || width > room.width()) return fit;
  const int textHeight = metrics
                             .boundingRect(QRect(0, 0, width - bareSize.width(), INT_MAX / 2),
                                           Qt::AlignLeft | Qt::TextWordWrap, text)
                             .height();
  fit.fits = bareSize.height() + textHeight <= room.height();
  return fit;
}

}  // namespace app
