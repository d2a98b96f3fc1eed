// Windows: the floating-point unit through the x87 instructions themselves (the C runtime's
// _control87 speaks in portable mask bits of its own), the program file through the module's
// own file name.
#include "platform/system.h"

#include <windows.h>

#include <string>

namespace platform {

unsigned short x87ControlWord() {
  unsigned short word = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(word));
  return word;
}

void setX87ControlWord(unsigned short word) {
  __asm__ __volatile__("fldcw %0" : : "m"(word));
}

std::string programFilePath() {
  // Long paths can exceed MAX_PATH: grow the buffer until the name fits.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()),
                                        nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), utf8.data(), bytes,
                      nullptr, nullptr);
  return utf8;
}

// Windows accepts both in a path; the system itself writes the backslash.
const std::string_view folderSeparators = "\\/";

}  // namespace platform
