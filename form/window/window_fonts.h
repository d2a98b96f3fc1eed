#pragma once
// The window's fonts as Qt fonts: the designed faces mapped to faces this system has, pixel
// heights, styles and colours.
#include <QFont>
#include <QString>
#include <string_view>

#include "form/window_layout.h"

class QWidget;

namespace window {

// The installed face standing in for a designed one: "Liberation Serif" for "Times New Roman",
// "Liberation Sans" for "Arial" and for the plain sans "System".
QString installedFace(std::string_view designedFace);

QFont qtFont(const form::FontStyle& style);

// Gives `widget` the font and, unless the font keeps the system's text colour, the font's colour
// for every text role the widget may paint with.
void applyFont(QWidget& widget, const form::FontStyle& style);

}  // namespace window
