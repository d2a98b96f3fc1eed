#include "form/window/window_fonts.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace window {

QString installedFace(std::string_view designedFace) {
  if (designedFace == "Times New Roman") return QStringLiteral("Liberation Serif");
  // "System" is the plain sans of the window; "Arial" has a metric twin in Liberation Sans.
  return QStringLiteral("Liberation Sans");
}

QFont qtFont(const form::FontStyle& style) {
  QFont font(installedFace(style.face));
  font.setStyleHint(style.face == "Times New Roman" ? QFont::Serif : QFont::SansSerif);
  font.setPixelSize(style.pixelHeight);
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setUnderline(style.underline);
  return font;
}

void applyFont(QWidget& widget, const form::FontStyle& style) {
  widget.setFont(qtFont(style));
  if (!style.colour) return;
  const QColor colour(style.colour->red, style.colour->green, style.colour->blue);
  QPalette palette = widget.palette();
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, colour);
  widget.setPalette(palette);
}

}  // namespace window
