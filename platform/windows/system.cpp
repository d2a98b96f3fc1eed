// Windows: the floating-point unit through the processor's instructions themselves (the C
// runtime's _control87 speaks in portable mask bits of its own), the program file through the
// module's own file name.
#include "platform/system.h"
#include "platform/windows/utf8.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstddef>
#include <cstdio>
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

// MinGW-w64's fesetenv leaves the SSE unit's flags as they are, so both units are saved and
// restored here with the processor's own instructions, into the fields of MinGW's fenv_t:
// the x87 environment (28 bytes, as fnstenv writes it) followed by the MXCSR register.
static_assert(offsetof(std::fenv_t, __mxcsr) == 28);

namespace {
constexpr unsigned int sseFlags = 0x003F;
constexpr unsigned int sseMasks = 0x1F80;
}  // namespace

void holdFloatingPointExceptions(std::fenv_t& saved) {
  // fnstenv also masks every x87 exception.
  __asm__ __volatile__("fnstenv %0" : "=m"(saved));
  __asm__ __volatile__("fnclex");
  __asm__ __volatile__("stmxcsr %0" : "=m"(saved.__mxcsr));
  unsigned int held = (saved.__mxcsr | sseMasks) & ~sseFlags;
  __asm__ __volatile__("ldmxcsr %0" : : "m"(held));
}

void restoreFloatingPointEnvironment(const std::fenv_t& saved) {
  __asm__ __volatile__("fldenv %0" : : "m"(saved));
  __asm__ __volatile__("ldmxcsr %0" : : "m"(saved.__mxcsr));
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
  return utf8(path);
}

// Windows accepts both in a path; the system itself writes the backslash.
const std::string_view folderSeparators = "\\/";

// The C runtime opens them in text mode, which writes "\n" as "\r\n" and reads Ctrl+Z as the
// end of the input.
void keepStandardStreamBytes() {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

// A window program has no console: its standard error goes nowhere a person sees, so without
// this box a failed start would look as if nothing had happened. MB_SETFOREGROUND because the
// box is the only window the program ever shows.
void showSystemErrorBox(std::string_view caption, std::string_view text) {
  MessageBoxW(nullptr, utf16(text).c_str(), utf16(caption).c_str(),
              MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}

}  // namespace platform
