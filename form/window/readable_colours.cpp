/*
 * Judges the fixed font colours against a palette by reducing each colour to a luminance and each
 * pair to a contrast ratio; the first pair below the threshold settles the answer.
 */
#include "form/window/readable_colours.h"

#include <algorithm>
#include <cmath>

#include "form/window_layout.h"

namespace window {
namespace {

double linearChannel(double value) {
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
         0.0722 * linearChannel(rgb.blueF());
}

double contrastRatio(const QColor& first, const QColor& second) {
  const double one = relativeLuminance(first);
  const double other = relativeLuminance(second);
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

bool fixedColoursReadableOn(const QPalette& palette) {
  for (const form::FontStyle& style : form::windowFonts()) {
    if (!style.colour) continue;
    const QColor text(style.colour->red, style.colour->green, style.colour->blue);
    if (contrastRatio(text, Qt::white) < readableContrast) continue;
    // Of the colours judged, maroon asks the most of a ground: with its luminance near 0.046, 4.5
    // * (0.046 + 0.05) - 0.05 requires about 0.38.
    for (const QPalette::ColorRole ground : {QPalette::Window, QPalette::Base})
      if (contrastRatio(text, palette.color(QPalette::Active, ground)) < readableContrast)
        return false;
  }
  return true;
}

}  // namespace window
