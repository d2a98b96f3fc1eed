#include "app/stop_box.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>

#include <algorithm>

namespace app {
namespace {

// A message quotes the field's text, which may be of any length. A line too wide for the screen
// is shown cut, its beginning and its end kept (the end says what went wrong), so the box stays
// on the screen with its button reachable.
QString fittedLine(const QString& line, const QFontMetrics& metrics, int widest) {
  if (metrics.horizontalAdvance(line) <= widest) return line;
  const int tailWidth = widest * 2 / 3;
  QString head = metrics.elidedText(line, Qt::ElideRight, widest - tailWidth);
  head.chop(1);  // its ellipsis; the tail brings one
  return head + metrics.elidedText(line, Qt::ElideLeft, tailWidth);
}

QString fittedToScreen(const QString& text, const QMessageBox& box) {
  const QScreen* screen = box.screen();
  if (screen == nullptr) return text;
  const int widest = std::max(300, screen->availableGeometry().width() * 3 / 4);
  const QFontMetrics metrics(box.font());
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines) line = fittedLine(line, metrics, widest);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

void showStopBox(const QString& caption, const QString& text, QWidget* owner) {
  QMessageBox box(QMessageBox::Critical, caption, QString(), QMessageBox::NoButton, owner);
  // Messages quote what the user typed; "<b>" in a field must not turn into bold text.
  box.setTextFormat(Qt::PlainText);
  box.setText(fittedToScreen(text, box));
  box.setWindowModality(Qt::ApplicationModal);
  // Set the caption ourselves: a platform theme may label the standard button differently.
  box.addButton(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.exec();
}

}  // namespace app
