#pragma once
// The window's fonts as Qt fonts: the designed faces (or their stand-ins), pixel heights, styles
// and colours.
#include <QFont>
#include <QString>
#include <string_view>

#include "form/window_layout.h"

class QWidget;

namespace window {

// The face asked for in place of a designed one: the designed face itself, except "System",
// which "Liberation Sans" stands in for.
QString requestedFace(std::string_view designedFace);

// The font of `style`, in the requested face where it is installed, otherwise in the face
// fontconfig chooses for it (its metric twin).
QFont qtFont(const form::FontStyle& style);

// Gives `widget` the font and, unless the font keeps the system's text colour, the font's colour
// for every text role the widget may paint with.
void applyFont(QWidget& widget, const form::FontStyle& style);

}  // namespace window
