#pragma once
// The hidden application window: what stands for the program where the desktop lists the
// running programs (on Windows the taskbar button and the task switcher's entry), with the
// application title and the program icon MAINICON, while the main window keeps its own title.
// Needs the toolkit's application object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class ApplicationWindow {
 public:
  // Creates the window with `title` (UTF-8) as its text.
  //
  // Windows: a native top-level window of no size, with the icon resource MAINICON of the
  // program file as its icon. Once it owns the main window (own()), it is shown with it and
  // carries the program's taskbar button and Alt+Tab entry; the owned main window has none of
  // its own. Activating, minimizing, restoring or closing it from the taskbar activates,
  // hides, shows or closes the main window, and the main window's own minimize box minimizes
  // it. The system's broadcasts that reach it (changed settings, the end of the session) reach
  // the toolkit's native event filters as those to the toolkit's own windows do.
  //
  // Linux: nothing. The desktop lists the program under the application name the toolkit
  // gives its windows as their class, and shows the title of the window itself.
  explicit ApplicationWindow(const std::string& title);
  ~ApplicationWindow();
  ApplicationWindow(const ApplicationWindow&) = delete;
  ApplicationWindow& operator=(const ApplicationWindow&) = delete;

  // Makes this window the owner of `mainWindow`, the native handle of the program's main window
  // (QWidget::winId()), before the main window is first shown. The main window must be
  // destroyed before this object.
  void own(std::uintptr_t mainWindow);

  // In place of showing the main window: shows only the program's entry where the desktop lists
  // the running programs, minimized, and activates nothing. When the user restores it (from the
  // taskbar or Alt+Tab), `showMainWindow` runs, once, on the program's thread, and is to show
  // the main window. Call it after own().
  //
  // Linux: with no such entry of its own, `showMainWindow` runs at once.
  void showMinimized(std::function<void()> showMainWindow);

  class Window;

 private:
  std::unique_ptr<Window> window_;
};

}  // namespace platform
