#pragma once
// The program icon MAINICON: a diving cylinder with its pressure gauge.
#include <QIcon>

namespace app {

inline constexpr char mainIconResource[] = ":/MAINICON";

// The icon from the program's resources (scalable; null when the SVG support of the toolkit
// is missing).
QIcon mainIcon();

}  // namespace app
