#pragma once
// The program file this process runs from.
#include <string>
#include <string_view>

namespace app {

// The full path of the running program file; `fallback` (the name the program was started
// under) when the system does not tell.
std::string programFilePath(std::string_view fallback);

// The file name without its folder: what the start-up report names as the module.
std::string programFileName(std::string_view path);

}  // namespace app
