// Windows: the hidden application window is a native top-level window of no size that owns the
// main window. Windows gives a taskbar button and an Alt+Tab entry to every visible top-level
// window that has no owner (and is no tool window), with the window's text and icon; an owned
// window gets none, stays above its owner, and is hidden while its owner is minimized and
// shown again when the owner is restored.
#include "platform/application_window.h"
#include "platform/windows/utf8.h"

#include <commctrl.h>
#include <windows.h>

#include <QAbstractEventDispatcher>
#include <QByteArray>

#include <functional>
#include <string>
#include <utility>

namespace platform {
namespace {

constexpr wchar_t windowClass[] = L"QuozmarApplicationWindow";
// Posted to itself when it has become active: it hands the activation on to the main window
// (or to the box the main window is waiting for).
constexpr UINT activateMainWindow = WM_APP + 1;
// Posted to itself when it has been restored: shows the main window if it has not been shown yet
// (the program was started minimized).
constexpr UINT restored = WM_APP + 2;
constexpr UINT_PTR subclassId = 1;

HICON mainIcon(int sizeMetric) {
  const int size = GetSystemMetrics(sizeMetric);
  // A shared icon belongs to the module and is never destroyed; a program file without the
  // resource (a test) gives none, and the system draws its default.
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_SHARED));
}

bool isBroadcast(UINT message) {
  return message == WM_SETTINGCHANGE || message == WM_QUERYENDSESSION || message == WM_ENDSESSION;
}

}  // namespace

class ApplicationWindow::Window {
 public:
  explicit Window(const std::string& title) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW kind{};
    kind.cbSize = sizeof(kind);
    kind.lpfnWndProc = &Window::procedure;
    kind.hInstance = instance;
    kind.hIcon = mainIcon(SM_CXICON);
    kind.hIconSm = mainIcon(SM_CXSMICON);
    kind.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    kind.lpszClassName = windowClass;
    RegisterClassExW(&kind);  // fails harmlessly when the class exists already

    // At the middle of the screen, as the system would place a window, but of no size: it is
    // never seen, only its taskbar button is.
    handle_ = CreateWindowExW(0, windowClass, utf16(title).c_str(),
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS,
                              GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2,
                              0, 0, nullptr, nullptr, instance, this);
    if (handle_ == nullptr) return;
    SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(kind.hIcon));
    SendMessageW(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(kind.hIconSm));
    // The taskbar button's menu: restore, minimize, close. A window of no size is neither moved,
    // sized nor maximized.
    const HMENU menu = GetSystemMenu(handle_, FALSE);
    for (const UINT command : {UINT{SC_MAXIMIZE}, UINT{SC_SIZE}, UINT{SC_MOVE}})
      DeleteMenu(menu, command, MF_BYCOMMAND);
  }

  ~Window() {
    if (main_ != nullptr && IsWindow(main_)) {
      RemoveWindowSubclass(main_, &Window::mainProcedure, subclassId);
      SetWindowLongPtrW(main_, GWLP_HWNDPARENT, 0);
    }
    if (handle_ != nullptr) DestroyWindow(handle_);
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void own(HWND mainWindow) {
    if (handle_ == nullptr || mainWindow == nullptr) return;
    main_ = mainWindow;
    SetWindowLongPtrW(main_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(handle_));
    SetWindowSubclass(main_, &Window::mainProcedure, subclassId, reinterpret_cast<DWORD_PTR>(this));
  }

  void showMinimized(std::function<void()> showMainWindow) {
    if (handle_ == nullptr) {
      showMainWindow();
      return;
    }
    showMainWindow_ = std::move(showMainWindow);
    // Only the taskbar button, as the program was asked; the main window is owned by this one
    // and stays out of sight until this one is restored.
    ShowWindow(handle_, SW_SHOWMINNOACTIVE);
  }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    LRESULT result = 0;
    if (self != nullptr && self->handle(window, message, wParam, lParam, result)) return result;
    return DefWindowProcW(window, message, wParam, lParam);
  }

  bool handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (isBroadcast(message)) {
      // The toolkit's native event filters see the broadcast as they see it at the toolkit's
      // own top-level windows (platform/desktop.h watches them there).
      MSG msg{};
      msg.hwnd = window;
      msg.message = message;
      msg.wParam = wParam;
      msg.lParam = lParam;
      qintptr filtered = 0;
      QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
      if (dispatcher != nullptr && dispatcher->filterNativeEvent(
                                       QByteArrayLiteral("windows_generic_MSG"), &msg, &filtered)) {
        result = static_cast<LRESULT>(filtered);
        return true;
      }
      return false;
    }
    switch (message) {
      case WM_ACTIVATE:
        // Activated by its taskbar button or Alt+Tab: the main window takes over, once this
        // activation has run its course.
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0)
          PostMessageW(window, activateMainWindow, 0, 0);
        return false;
      case activateMainWindow:
        if (main_ != nullptr && GetActiveWindow() == window && !IsIconic(window)) {
          showMainWindowOnce(window);
          if (IsIconic(main_)) ShowWindow(main_, SW_RESTORE);
          // The window the main window waits for, if a box is open; else the main window.
          HWND target = GetLastActivePopup(main_);
          if (target == nullptr || !IsWindowVisible(target) || !IsWindowEnabled(target))
            target = main_;
          if (IsWindowVisible(target)) SetForegroundWindow(target);
        }
        return true;
      case WM_SIZE:
        // Minimizing hides the windows this one owns, the main window, but not those the main
        // window owns in turn (an open error box): they go out of sight with it, and come back.
        if (main_ != nullptr && wParam == SIZE_MINIMIZED) ShowOwnedPopups(main_, FALSE);
        if (main_ != nullptr && wParam == SIZE_RESTORED) {
          ShowOwnedPopups(main_, TRUE);
          // Restored without being activated, too (the taskbar's restore may leave the
          // activation to the window manager): the main window that was never shown comes.
          if (showMainWindow_) PostMessageW(window, restored, 0, 0);
        }
        return false;
      case restored:
        showMainWindowOnce(window);
        return true;
      case WM_CLOSE:
        // The close command of the taskbar button's menu closes the main window, as its close
        // box does; the program ends when it has closed.
        if (main_ != nullptr) PostMessageW(main_, WM_CLOSE, 0, 0);
        return true;
      default:
        return false;
    }
  }

  static LRESULT CALLBACK mainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<Window*>(data);
    switch (message) {
      case WM_WINDOWPOSCHANGING:
        // About to become visible. (Not WM_SHOWWINDOW: Windows sends none for a window shown
        // maximized.)
        if ((reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) != 0)
          self->mainShown(true);
        break;
      case WM_SHOWWINDOW:
        // Hidden by the program (not by the minimizing of this window, SW_PARENTCLOSING).
        if (wParam == FALSE && lParam == 0) self->mainShown(false);
        break;
      case WM_SYSCOMMAND:
        // The main window's minimize box (or its menu's command) minimizes the program: this
        // window goes to its taskbar button and takes the main window out of sight with it.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
          ShowWindow(self->handle_, SW_MINIMIZE);
          return 0;
        }
        break;
      case WM_NCDESTROY:
        RemoveWindowSubclass(window, &Window::mainProcedure, subclassId);
        self->main_ = nullptr;
        break;
      default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
  }

  // The first show of the main window, when the program was started minimized and this window
  // is no longer.
  void showMainWindowOnce(HWND window) {
    if (showMainWindow_ && !IsIconic(window)) std::exchange(showMainWindow_, nullptr)();
  }

  // The main window is about to be shown, or is being hidden by the program.
  void mainShown(bool shown) {
    if (shown) {
      // The toolkit gives a window it shows the owner it knows of, none: the main window gets
      // this one again before it becomes visible, so that it never has a taskbar button.
      if (GetWindow(main_, GW_OWNER) != handle_)
        SetWindowLongPtrW(main_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(handle_));
      // Shown without activation and without the show command the program was started with,
      // which belongs to the main window.
      SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    } else {
      SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    }
  }

  HWND handle_ = nullptr;
  HWND main_ = nullptr;
  std::function<void()> showMainWindow_;
};

ApplicationWindow::ApplicationWindow(const std::string& title)
    : window_(std::make_unique<Window>(title)) {}
ApplicationWindow::~ApplicationWindow() = default;

void ApplicationWindow::own(std::uintptr_t mainWindow) {
  window_->own(reinterpret_cast<HWND>(mainWindow));
}

void ApplicationWindow::showMinimized(std::function<void()> showMainWindow) {
  window_->showMinimized(std::move(showMainWindow));
}

}  // namespace platform
