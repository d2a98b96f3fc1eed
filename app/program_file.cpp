#include "app/program_file.h"

#include <filesystem>
#include <system_error>

namespace app {

std::string programFilePath(std::string_view fallback) {
  // The link names the file that was actually executed, whatever the process was called.
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && !executable.empty()) return executable.string();
  return std::string(fallback);
}

std::string programFileName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace app
