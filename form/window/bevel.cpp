/*
 * Draws the frame as four lines in the palette's colours, inside the widget's own rectangle.
 */
#include "form/window/bevel.h"

#include <QPainter>

namespace window {

Bevel::Bevel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void Bevel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const int right = width() - 1;
  const int bottom = height() - 1;
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(0, 0, right, 0);
  painter.drawLine(0, 0, 0, bottom);
  // Drawn after the dark pair, so the light lines take the shared top right and bottom left corner
  // pixels.
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(0, bottom, right, bottom);
  painter.drawLine(right, 0, right, bottom);
}

}  // namespace window
