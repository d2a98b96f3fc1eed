// Linux (glibc): the program file through /proc.
#include "platform/system.h"

#include <filesystem>
#include <system_error>

namespace platform {

std::string programFilePath() {
  // The link names the file that was actually executed, whatever the process was called.
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string{} : executable.string();
}

// Desktop files and launchers start a program with its command line and environment only.
StartRequest startRequest() {
  return StartRequest::normal;
}

const std::string_view folderSeparators = "/";

// POSIX streams never change a byte.
void keepStandardStreamBytes() {}

// Without the toolkit a Linux program has no box to show; its report on standard error is what
// the terminal or the desktop's log shows.
void showSystemErrorBox(std::string_view, std::string_view) {}

}  // namespace platform
