// Linux (glibc): the floating-point unit through glibc's control-word macros, the program file
// through /proc.
#include "platform/system.h"

#include <fpu_control.h>

#include <filesystem>
#include <system_error>

namespace platform {

unsigned short x87ControlWord() {
  fpu_control_t word = 0;
  _FPU_GETCW(word);
  return static_cast<unsigned short>(word);
}

void setX87ControlWord(unsigned short word) {
  fpu_control_t value = word;
  _FPU_SETCW(value);
}

std::string programFilePath() {
  // The link names the file that was actually executed, whatever the process was called.
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string{} : executable.string();
}

const std::string_view folderSeparators = "/";

// POSIX streams never change a byte.
void keepStandardStreamBytes() {}

// Without the toolkit a Linux program has no box to show; its report on standard error is what
// the terminal or the desktop's log shows.
void showSystemErrorBox(std::string_view, std::string_view) {}

}  // namespace platform
