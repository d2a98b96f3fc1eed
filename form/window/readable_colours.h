#pragma once
// Whether the window's fixed text colours can be read on the desktop's colours.
//
// The designed text colours (black, navy, maroon, red) were chosen for a light button face. On a
// dark colour scheme the window would take the dark face and fields and lose its captions, its
// heading and the digits in its fields; there it is drawn with the style's light standard colours
// instead. The judgement is by contrast (WCAG relative luminance), not by a scheme's name.
#include <QColor>
#include <QPalette>

namespace window {

// WCAG 2 AA for ordinary text.
inline constexpr double readableContrast = 4.5;

// WCAG 2 relative luminance of a colour, 0 (black) to 1 (white).
double relativeLuminance(const QColor& colour);
// WCAG 2 contrast ratio of two colours, 1 to 21, the same either way round.
double contrastRatio(const QColor& first, const QColor& second);

// Whether every fixed text colour of the window's fonts reaches `readableContrast` on the
// palette's window colour (labels and buttons) and base colour (fields and lists). A colour that
// no light ground can bring to that contrast (pure red reaches 4:1 on white) is not judged: it
// is as readable here as on the light face it was chosen for.
bool fixedColoursReadableOn(const QPalette& palette);

}  // namespace window
