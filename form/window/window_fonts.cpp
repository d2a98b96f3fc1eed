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

QFont qtFont(const form::FontSpec& spec) {
  QFont font(installedFace(spec.face));
  font.setStyleHint(spec.face == "Times New Roman" ? QFont::Serif : QFont::SansSerif);
  font.setPixelSize(spec.pixelHeight);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  return font;
}

void applyFont(QWidget& widget, const form::FontSpec& spec) {
  widget.setFont(qtFont(spec));
  if (!spec.colour) return;
  const QColor colour(spec.colour->red, spec.colour->green, spec.colour->blue);
  QPalette palette = widget.palette();
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, colour);
  widget.setPalette(palette);
}

}  // namespace window
