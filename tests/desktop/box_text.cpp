// box_text CAPTION: what a message box of another program shows, for the tests of the program
// under Wine. Finds the dialog box captioned CAPTION and writes, in UTF-8, its caption, its texts
// and its visible buttons' captions, each part followed by a line "---". Exit code 1 when there
// is no such box.
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/system.h"
#include "platform/windows/utf8.h"

namespace {

// The box belongs to another process: WM_GETTEXT is the message the system carries across.
std::string controlText(HWND control) {
  wchar_t text[4096] = {};
  DWORD_PTR length = 0;
  SendMessageTimeoutW(control, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 5000,
                      &length);
  return platform::utf8(std::wstring_view(text, length));
}

struct BoxParts {
  std::string texts;
  std::string buttons;
};

BOOL CALLBACK noteControl(HWND control, LPARAM parts) {
  auto& box = *reinterpret_cast<BoxParts*>(parts);
  wchar_t kind[64] = {};
  GetClassNameW(control, kind, 64);
  const std::string text = controlText(control);
  if (text.empty() || !IsWindowVisible(control)) return TRUE;
  if (_wcsicmp(kind, L"Static") == 0) box.texts += text + "\n";
  if (_wcsicmp(kind, L"Button") == 0) box.buttons += text + "\n";
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: box_text CAPTION\n");
    return 2;
  }
  platform::keepStandardStreamBytes();
  HWND box = FindWindowW(L"#32770", argv[1]);
  if (box == nullptr) return 1;
  BoxParts parts;
  EnumChildWindows(box, noteControl, reinterpret_cast<LPARAM>(&parts));
  std::printf("%s\n---\n%s---\n%s---\n", controlText(box).c_str(), parts.texts.c_str(),
              parts.buttons.c_str());
  return 0;
}
