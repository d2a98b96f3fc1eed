// Windows: the program file through the module's own file name.
#include "platform/system.h"
#include "platform/windows/utf8.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace platform {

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

StartRequest startRequest() {
  STARTUPINFOW start{};
  start.cb = sizeof(start);
  GetStartupInfoW(&start);
  if ((start.dwFlags & STARTF_USESHOWWINDOW) == 0) return StartRequest::normal;
  switch (start.wShowWindow) {
    case SW_SHOWMINNOACTIVE:
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
      return StartRequest::minimized;
    case SW_SHOWMAXIMIZED:
      return StartRequest::maximized;
    default:
      return StartRequest::normal;
  }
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
