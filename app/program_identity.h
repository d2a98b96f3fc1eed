#pragma once
// Who the program is: the program file it runs from, the application title derived from it and
// the program icon.
#include <QIcon>
#include <QString>

#include <array>
#include <string>
#include <string_view>

namespace app {

// The full path of the running program file; `fallback` (the name the program was started
// under) when the system does not tell.
std::string programFilePath(std::string_view fallback);

// The file name without its folder: what the start-up report names as the module.
std::string programFileName(std::string_view path);

// The application title from the path of the program file, by the rule of
// form/application_title.h with the system's folder separators ("/" on Linux, "\\" or "/" on
// Windows) and Qt's lower case.
QString applicationTitle(const QString& programFile);

// The program icon MAINICON: a diving cylinder with its pressure gauge. Its resource folder
// holds one PNG per size, named after its size ("16.png").
inline constexpr char mainIconResource[] = ":/MAINICON";
inline constexpr std::array mainIconSizes{16, 24, 32, 48, 64, 128};

// The icon from the program's resources, in every size it is drawn in.
QIcon mainIcon();

}  // namespace app
