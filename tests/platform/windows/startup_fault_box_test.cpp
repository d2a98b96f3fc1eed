// A start that fails before the application object exists, on Windows: a window program has no
// console, so besides standard error the report is shown in the system's own error box, which
// the user must close before the program goes on to end.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "app/startup.h"
#include "platform/windows/utf8.h"

namespace {

// What a second thread saw of the box while the first one waited in it.
struct SeenSystemBox {
  std::string caption;
  std::vector<std::string> texts;    // the static texts
  std::vector<std::string> buttons;  // the visible buttons' captions
  bool errorIcon = false;
  bool owned = true;
  bool otherWindowEnabled = true;
};

std::string windowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return platform::utf8(text);
}

std::wstring className(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

BOOL CALLBACK noteControl(HWND control, LPARAM seen) {
  auto& box = *reinterpret_cast<SeenSystemBox*>(seen);
  const std::wstring kind = className(control);
  const auto style = static_cast<std::uint32_t>(GetWindowLongW(control, GWL_STYLE));
  if (_wcsicmp(kind.c_str(), L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
    const auto icon = reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0));
    box.errorIcon = icon != nullptr && icon == LoadIconW(nullptr, IDI_ERROR);
  } else if (_wcsicmp(kind.c_str(), L"Static") == 0) {
    if (GetWindowTextLengthW(control) > 0) box.texts.push_back(windowText(control));
  } else if (_wcsicmp(kind.c_str(), L"Button") == 0 && IsWindowVisible(control)) {
    box.buttons.push_back(windowText(control));
  }
  return TRUE;
}

// Waits for the box with `caption` of this process, describes it and presses its "OK".
// Gives up, with nothing seen, once `returned` says the report came back without one.
bool closeBoxNoting(const wchar_t* caption, HWND otherWindow, const std::atomic<bool>& returned,
                    SeenSystemBox& seen) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  HWND box = nullptr;
  while (box == nullptr) {
    if (returned || std::chrono::steady_clock::now() > deadline) return false;
    box = FindWindowW(L"#32770", caption);
    if (box == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  seen.caption = windowText(box);
  EnumChildWindows(box, noteControl, reinterpret_cast<LPARAM>(&seen));
  seen.owned = GetWindow(box, GW_OWNER) != nullptr;
  seen.otherWindowEnabled = IsWindowEnabled(otherWindow) != FALSE;
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  return true;
}

TEST(WindowsStartupFault, WithoutApplicationObjectTheSystemBoxShowsTheReport) {
  // A window of the program that the box must block while it is open.
  WNDCLASSW kind{};
  kind.lpfnWndProc = DefWindowProcW;
  kind.hInstance = GetModuleHandleW(nullptr);
  kind.lpszClassName = L"QuozmarTestWindow";
  RegisterClassW(&kind);
  HWND other = CreateWindowExW(0, kind.lpszClassName, L"anderes Fenster", WS_OVERLAPPEDWINDOW, 0, 0,
                               200, 100, nullptr, nullptr, kind.hInstance, nullptr);
  ASSERT_NE(other, nullptr) << "no window: is there a display?";
  const app::StartupFault fault{"blend::Error", "QUOZMAR.exe", reinterpret_cast<void*>(0x4A2B),
                                "Regionaleinstellungen nicht lesbar: Größe"};

  std::atomic<bool> returned = false;
  SeenSystemBox seen;
  bool found = false;
  std::thread watcher([&] { found = closeBoxNoting(L"Anwendungsfehler", other, returned, seen); });
  testing::internal::CaptureStderr();
  app::reportStartupFault(fault);
  const std::string written = testing::internal::GetCapturedStderr();
  returned = true;
  watcher.join();

  const std::string text = app::startupFaultText(fault);
  EXPECT_EQ(written, "Anwendungsfehler\n" + text + "\n");
  ASSERT_TRUE(found) << "no box captioned Anwendungsfehler";
  EXPECT_EQ(seen.caption, "Anwendungsfehler");
  EXPECT_EQ(seen.texts, std::vector<std::string>{text});
  EXPECT_TRUE(seen.errorIcon);
  EXPECT_EQ(seen.buttons, std::vector<std::string>{"OK"});
  EXPECT_FALSE(seen.owned);
  EXPECT_FALSE(seen.otherWindowEnabled) << "the box does not block the program's windows";
  EXPECT_TRUE(IsWindowEnabled(other)) << "the program's windows stay blocked after the box";
  DestroyWindow(other);
}

}  // namespace
