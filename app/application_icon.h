#pragma once
// The program icon MAINICON: a diving cylinder with its pressure gauge.
#include <QIcon>
#include <array>

namespace app {

// The resource folder of the icon: one PNG per size, named after its size ("16.png").
inline constexpr char mainIconResource[] = ":/MAINICON";
inline constexpr std::array mainIconSizes{16, 24, 32, 48, 64, 128};

// The icon from the program's resources, in every size it is drawn in.
QIcon mainIcon();

}  // namespace app
