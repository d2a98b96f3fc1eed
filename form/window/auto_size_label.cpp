#include "form/window/auto_size_label.h"

#include <QEvent>
#include <QFontMetrics>

namespace window {

AutoSizeLabel::AutoSizeLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setMargin(0);
  setIndent(0);
  // A label paints its whole rectangle, so one created later covers the frame lines below it.
  setAutoFillBackground(true);
  fitToText();
}

void AutoSizeLabel::setCaption(const QString& text) {
  if (text == this->text()) return;
  setText(text);
  fitToText();
}

QSize AutoSizeLabel::sizeHint() const {
  // horizontalAdvance counts trailing blanks, which the layout of a text line would drop.
  const QFontMetrics metrics(font());
  const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
  return {metrics.horizontalAdvance(measured), metrics.height()};
}

QSize AutoSizeLabel::minimumSizeHint() const {
  return sizeHint();
}

void AutoSizeLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitToText();
}

void AutoSizeLabel::fitToText() {
  resize(sizeHint());
}

}  // namespace window
