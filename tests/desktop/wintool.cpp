// wintool: what the Windows shell sees of a running program, and what it tells it; a test
// helper for the program's tests under Wine (tests/desktop). Plain Win32, no toolkit.
//
//   wintool list WINDOW
//       Lists the top-level windows of the process that owns WINDOW, one line each:
//         window=0x... visible=0|1 minimized=0|1 maximized=0|1 rect=LEFT,TOP,RIGHT,BOTTOM
//         owner=0x... appwindow=0|1 toolwindow=0|1
//         taskbar=0|1 active=0|1 enabled=0|1 big_icon=0|1 small_icon=0|1
//         icon=MAINICON|other|unknown|none class="..." text="..."
//       taskbar=1 marks the windows that get a taskbar button (and an Alt+Tab entry) by
//       Windows' rule: visible, and either neither owned nor a tool window, or an app window.
//       icon= compares the window's big icon, drawn, with the icon MAINICON of the process's
//       program file drawn the same way ("unknown" where the system does not let one process
//       draw another's icon, as Wine). active=1 marks the foreground window.
//   wintool end-session WINDOW
//       Ends the session for the process that owns WINDOW, as Windows does when the user logs
//       off: WM_QUERYENDSESSION to each of its top-level windows, then WM_ENDSESSION (wParam
//       TRUE) to each. Prints each answer. Ends nothing itself. Exit code 0 only if the
//       process ended itself, with exit code 0, while it handled WM_ENDSESSION: after the
//       last answer Windows would end it with a code of its own.
//   wintool taskbar WINDOW minimize|restore|close|activate
//       Does to the program's taskbar window (the one window with taskbar=1) what the taskbar
//       button does: WM_SYSCOMMAND SC_MINIMIZE, SC_RESTORE or SC_CLOSE, or activation.
//   wintool wait WINDOW STATE [SECONDS]
//       Waits until the program's taskbar window is STATE: minimized, restored; exit code 1
//       after SECONDS (default 20).
//   wintool exit-code WINDOW
//       Waits until the process that owns WINDOW ends and ends with its exit code: the exit
//       code of a program that another program started (the shell, from a shortcut).
//   wintool start SHOW PROGRAM
//       Starts PROGRAM (a Windows path) as a shortcut set to run minimized or maximized does:
//       with SHOW as the show command of its start-up information (STARTF_USESHOWWINDOW), one
//       of minnoactive, minimized, minimize, maximized, normal (SW_SHOWMINNOACTIVE, ...).
//       Waits until it ends and ends with its exit code.
//
// WINDOW is the exact text of one of the process's top-level windows (e.g. "QUOZMAR") or
// "pid:N". Exit code 0: done; 1: what was asked for did not happen; 2: no such window or
// process, or a wrong call. Every failure says why on standard output, so that a failure with
// nothing said is Wine's, not the tool's.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Search {
  const wchar_t* text;
  DWORD process;
};

BOOL CALLBACK findByText(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  if (std::wcscmp(text, search->text) != 0) return TRUE;
  GetWindowThreadProcessId(window, &search->process);
  return FALSE;
}

// Says why the tool fails, and fails with `code`.
int said(int code, const char* why) {
  std::printf("%s\n", why);
  std::fflush(stdout);
  return code;
}

// The process that owns the top-level window of text `name`, or the process "pid:N"; 0 when
// there is none.
DWORD processOf(const wchar_t* name) {
  if (std::wcsncmp(name, L"pid:", 4) == 0)
    return static_cast<DWORD>(std::wcstoul(name + 4, nullptr, 0));
  Search search{name, 0};
  EnumWindows(findByText, reinterpret_cast<LPARAM>(&search));
  return search.process;
}

struct Collect {
  DWORD process;
  std::vector<HWND> windows;
};

BOOL CALLBACK collect(HWND window, LPARAM param) {
  auto* found = reinterpret_cast<Collect*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == found->process) found->windows.push_back(window);
  return TRUE;
}

// The top-level windows of `process`, topmost first.
std::vector<HWND> topLevelWindows(DWORD process) {
  Collect found{process, {}};
  EnumWindows(collect, reinterpret_cast<LPARAM>(&found));
  return found.windows;
}

LONG_PTR exStyle(HWND window) {
  return GetWindowLongPtrW(window, GWL_EXSTYLE);
}

// Windows' rule for a taskbar button and an Alt+Tab entry.
bool getsTaskbarButton(HWND window) {
  if (!IsWindowVisible(window)) return false;
  if ((exStyle(window) & WS_EX_APPWINDOW) != 0) return true;
  return GetWindow(window, GW_OWNER) == nullptr && (exStyle(window) & WS_EX_TOOLWINDOW) == 0;
}

HICON windowIcon(HWND window, WPARAM kind) {
  DWORD_PTR icon = 0;
  SendMessageTimeoutW(window, WM_GETICON, kind, 0, SMTO_ABORTIFHUNG, 2000, &icon);
  if (icon == 0) icon = GetClassLongPtrW(window, kind == ICON_BIG ? GCLP_HICON : GCLP_HICONSM);
  return reinterpret_cast<HICON>(icon);
}

// The icon drawn at `size` x `size` on white, as BGRA bytes; empty when it cannot be drawn.
std::vector<unsigned char> pixels(HICON icon, int size) {
  std::vector<unsigned char> result;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size;
  info.bmiHeader.biHeight = -size;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr) {
    HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT all{0, 0, size, size};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL)) {
      GdiFlush();
      const auto* bytes = static_cast<const unsigned char*>(bits);
      result.assign(bytes,
                    bytes + static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
  }
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return result;
}

std::wstring programFile(DWORD process) {
  HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
  if (handle == nullptr) return {};
  wchar_t path[MAX_PATH * 2] = {};
  DWORD length = MAX_PATH * 2;
  const BOOL known = QueryFullProcessImageNameW(handle, 0, path, &length);
  CloseHandle(handle);
  return known ? std::wstring(path, length) : std::wstring();
}

// "MAINICON" when `icon` draws as the program file's icon MAINICON, "other" when it does
// not, "unknown" when one of them cannot be drawn here, "none" without an icon.
const char* compareWithMainIcon(HICON icon, DWORD process) {
  if (icon == nullptr) return "none";
  const int size = GetSystemMetrics(SM_CXICON);
  const std::vector<unsigned char> shown = pixels(icon, size);
  if (shown.empty()) return "unknown";
  const std::wstring path = programFile(process);
  HMODULE file = LoadLibraryExW(path.c_str(), nullptr,
                                LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (file == nullptr) return "unknown";
  auto* mainIcon = static_cast<HICON>(LoadImageW(file, L"MAINICON", IMAGE_ICON, size, size, 0));
  const std::vector<unsigned char> expected =
      mainIcon ? pixels(mainIcon, size) : std::vector<unsigned char>();
  if (mainIcon != nullptr) DestroyIcon(mainIcon);
  FreeLibrary(file);
  if (expected.empty()) return "unknown";
  return shown == expected ? "MAINICON" : "other";
}

std::string utf8(const wchar_t* text) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(bytes > 0 ? bytes - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), bytes, nullptr, nullptr);
  return result;
}

void describe(HWND window, DWORD process) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  wchar_t className[256] = {};
  GetClassNameW(window, className, 256);
  const HICON big = windowIcon(window, ICON_BIG);
  const HICON small = windowIcon(window, ICON_SMALL);
  RECT rect{};
  GetWindowRect(window, &rect);
  std::printf(
      "window=%p visible=%d minimized=%d maximized=%d rect=%ld,%ld,%ld,%ld owner=%p appwindow=%d "
      "toolwindow=%d taskbar=%d "
      "active=%d enabled=%d big_icon=%d small_icon=%d icon=%s class=\"%s\" text=\"%s\"\n",
      static_cast<void*>(window), IsWindowVisible(window) ? 1 : 0, IsIconic(window) ? 1 : 0,
      IsZoomed(window) ? 1 : 0, rect.left, rect.top, rect.right, rect.bottom,
      static_cast<void*>(GetWindow(window, GW_OWNER)),
      (exStyle(window) & WS_EX_APPWINDOW) != 0 ? 1 : 0,
      (exStyle(window) & WS_EX_TOOLWINDOW) != 0 ? 1 : 0, getsTaskbarButton(window) ? 1 : 0,
      GetForegroundWindow() == window ? 1 : 0, IsWindowEnabled(window) ? 1 : 0,
      big != nullptr ? 1 : 0, small != nullptr ? 1 : 0,
      getsTaskbarButton(window) ? compareWithMainIcon(big, process) : "-", utf8(className).c_str(),
      utf8(text).c_str());
}

int list(DWORD process) {
  for (HWND window : topLevelWindows(process)) describe(window, process);
  return 0;
}

// Windows ends a process as soon as its windows have answered WM_ENDSESSION, with an exit code
// of its own: a program that is to end with exit code 0 ends itself while it handles the
// message. So the process passes if it ends during one of the WM_ENDSESSION messages (the
// message is then never answered) with exit code 0; a process that answers them all and runs
// on would be ended by Windows instead.
int endSession(DWORD process) {
  const std::vector<HWND> windows = topLevelWindows(process);
  if (windows.empty()) return said(2, "the process has no top-level window");
  HANDLE handle = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
  if (handle == nullptr) return said(2, "the process cannot be opened");
  const auto ended = [handle](DWORD milliseconds) {
    return WaitForSingleObject(handle, milliseconds) == WAIT_OBJECT_0;
  };
  for (HWND window : windows) {
    DWORD_PTR answer = 0;
    const LRESULT sent = SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF,
                                             SMTO_ABORTIFHUNG, 5000, &answer);
    std::printf("WM_QUERYENDSESSION %p: %s\n", static_cast<void*>(window),
                sent == 0 ? "no answer" : (answer != 0 ? "TRUE" : "FALSE"));
  }
  // Windows ends the process as soon as its windows have answered; one that is gone (closed
  // by the program meanwhile) answers nothing. So the process must be over, not merely ending,
  // when a message goes unanswered.
  bool endedWithin = false;
  for (HWND window : windows) {
    if (!IsWindow(window)) continue;
    DWORD_PTR answer = 0;
    const LRESULT sent = SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF,
                                             SMTO_ABORTIFHUNG, 5000, &answer);
    if (sent != 0) {
      std::printf("WM_ENDSESSION %p: answered\n", static_cast<void*>(window));
      continue;
    }
    endedWithin = ended(0);
    std::printf("WM_ENDSESSION %p: not answered, %s\n", static_cast<void*>(window),
                endedWithin
                    ? "the program has ended"
                    : (IsWindow(window) ? "no answer" : "the window is gone, the program runs on"));
    break;
  }
  int result = 0;
  if (!endedWithin) {
    std::printf(
        "the program did not end while handling WM_ENDSESSION: Windows would end it "
        "now, not with exit code 0\n");
    result = 1;
  } else {
    DWORD code = 0;
    GetExitCodeProcess(handle, &code);
    std::printf("the program ended while handling WM_ENDSESSION, exit code %lu\n", code);
    result = code == 0 ? 0 : 1;
  }
  CloseHandle(handle);
  std::fflush(stdout);
  return result;
}

HWND taskbarWindow(DWORD process) {
  for (HWND window : topLevelWindows(process))
    if (getsTaskbarButton(window)) return window;
  return nullptr;
}

int taskbar(DWORD process, const wchar_t* command) {
  HWND window = taskbarWindow(process);
  if (window == nullptr) {
    std::printf("no window with a taskbar button\n");
    return 1;
  }
  if (std::wcscmp(command, L"activate") == 0) {
    // What the taskbar does for the button of a window that is not minimized.
    SwitchToThisWindow(window, TRUE);
    return 0;
  }
  WPARAM code = 0;
  if (std::wcscmp(command, L"minimize") == 0)
    code = SC_MINIMIZE;
  else if (std::wcscmp(command, L"restore") == 0)
    code = SC_RESTORE;
  else if (std::wcscmp(command, L"close") == 0)
    code = SC_CLOSE;
  else
    return said(2, "no such taskbar command");
  if (PostMessageW(window, WM_SYSCOMMAND, code, 0)) return 0;
  std::printf("the command was not posted: error %lu\n", GetLastError());
  return 1;
}

int wait(DWORD process, const wchar_t* state, double seconds) {
  const bool minimized = std::wcscmp(state, L"minimized") == 0;
  if (!minimized && std::wcscmp(state, L"restored") != 0) return said(2, "no such state");
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
  do {
    HWND window = taskbarWindow(process);
    if (window != nullptr && (IsIconic(window) != 0) == minimized) return 0;
    Sleep(50);
  } while (GetTickCount64() < end);
  std::printf("the taskbar window is not %s after %g s\n", utf8(state).c_str(), seconds);
  return 1;
}

int exitCode(DWORD process) {
  HANDLE handle = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
  if (handle == nullptr) return said(2, "the process cannot be opened");
  WaitForSingleObject(handle, INFINITE);
  DWORD code = 2;
  GetExitCodeProcess(handle, &code);
  CloseHandle(handle);
  return static_cast<int>(code);
}

int start(const wchar_t* show, const wchar_t* program) {
  static constexpr struct {
    const wchar_t* name;
    WORD command;
  } commands[] = {{L"minnoactive", SW_SHOWMINNOACTIVE},
                  {L"minimized", SW_SHOWMINIMIZED},
                  {L"minimize", SW_MINIMIZE},
                  {L"maximized", SW_SHOWMAXIMIZED},
                  {L"normal", SW_SHOWNORMAL}};
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  bool known = false;
  for (const auto& command : commands)
    if (std::wcscmp(show, command.name) == 0) {
      startup.wShowWindow = command.command;
      known = true;
    }
  if (!known) return said(2, "no such show command");
  std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &started)) {
    std::printf("cannot start %s: error %lu\n", utf8(program).c_str(), GetLastError());
    return 2;
  }
  CloseHandle(started.hThread);
  WaitForSingleObject(started.hProcess, INFINITE);
  DWORD code = 2;
  GetExitCodeProcess(started.hProcess, &code);
  CloseHandle(started.hProcess);
  return static_cast<int>(code);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stdout,
                 "usage: wintool list|end-session|taskbar|wait|exit-code WINDOW [...]\n"
                 "       wintool start SHOW PROGRAM\n");
    return 2;
  }
  const std::wstring command = argv[1];
  if (command == L"start") return argc == 4 ? start(argv[2], argv[3]) : said(2, "wrong call");
  const DWORD process = processOf(argv[2]);
  if (process == 0) {
    std::printf("no window named %s\n", utf8(argv[2]).c_str());
    return 2;
  }
  if (command == L"list") return list(process);
  if (command == L"end-session") return endSession(process);
  if (command == L"exit-code") return exitCode(process);
  if (command == L"taskbar" && argc == 4) return taskbar(process, argv[3]);
  if (command == L"wait" && argc >= 4)
    return wait(process, argv[3], argc > 4 ? std::wcstod(argv[4], nullptr) : 20.0);
  return said(2, "unknown command");
}
