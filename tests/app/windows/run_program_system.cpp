// Windows: Qt ends the process on a fatal message by failing fast (or, should that return, by
// terminating it with the status of a fatal application exit); the system's own error box is a
// dialog of the class "#32770" whose message is its static text.
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "platform/windows/utf8.h"
#include "run_program_kit.h"

namespace shelltest {
namespace {

constexpr std::uint32_t statusFailFast = 0xC0000602;      // STATUS_FAIL_FAST_EXCEPTION
constexpr std::uint32_t statusFatalAppExit = 0x40000015;  // STATUS_FATAL_APP_EXIT

// The message box's static text carries this control id.
constexpr int messageTextId = 0xFFFF;

std::string windowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return platform::utf8(text);
}

// The first system box of this process, or null.
HWND systemBoxOfThisProcess() {
  for (HWND window = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); window != nullptr;
       window = FindWindowExW(nullptr, window, L"#32770", nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

}  // namespace

bool abortedByTheToolkit(int status) {
  const auto code = static_cast<std::uint32_t>(status);
  return code == statusFailFast || code == statusFatalAppExit;
}

void closeSystemBoxesSaying() {
  std::thread([] {
    // A box that has been answered may still be found until it is gone.
    HWND answered = nullptr;
    for (;;) {
      HWND box = systemBoxOfThisProcess();
      if (box != nullptr && box != answered) {
        answered = box;
        HWND message = GetDlgItem(box, messageTextId);
        say("system box[" + windowText(box) + "|" +
            (message != nullptr ? windowText(message) : std::string()) + "]");
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }).detach();
}

std::string systemBoxSaid(std::string_view caption, const std::string& textPattern) {
  return "system box\\[" + std::string(caption) + "\\|" + textPattern + "\\]\n";
}

}  // namespace shelltest
