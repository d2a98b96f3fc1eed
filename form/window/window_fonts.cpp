#include "form/window/window_fonts.h"

#include <QColor>
#include <QFontInfo>
#include <QHash>
#include <QPalette>
#include <QWidget>

namespace window {

QString requestedFace(std::string_view designedFace) {
  // "System" names no installed face; the plain sans of the window stands in for it. The other
  // faces are asked for by name: where they are missing, fontconfig's metric aliases choose
  // their Liberation twins of the same widths.
  if (designedFace == "System") return QStringLiteral("Liberation Sans");
  return QString::fromUtf8(designedFace.data(), static_cast<qsizetype>(designedFace.size()));
}

namespace {

QFont fontOfFace(const QString& face, const form::FontStyle& style) {
  QFont font(face);
  font.setStyleHint(style.face == "Times New Roman" ? QFont::Serif : QFont::SansSerif);
  font.setPixelSize(style.pixelHeight);
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setUnderline(style.underline);
  return font;
}

}  // namespace

QFont qtFont(const form::FontStyle& style) {
  // For a missing face, Qt asks fontconfig for a stand-in once per face and style, and each
  // time fontconfig sorts every installed font: about a millisecond at start-up. The face it
  // chooses is the same for every style, so each designed face is asked for once; the font
  // asked for then is the first one needed, whose loaded face the later ones share.
  static QHash<QString, QString> chosen;
  const QString requested = requestedFace(style.face);
  auto face = chosen.constFind(requested);
  if (face == chosen.cend())
    face = chosen.insert(requested, QFontInfo(fontOfFace(requested, style)).family());
  return fontOfFace(*face, style);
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
