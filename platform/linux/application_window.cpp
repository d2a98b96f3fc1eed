// Linux: no window of its own. The desktop lists the program under the application name that
// the toolkit gives its windows as their class (QApplication::setApplicationName), beside the
// window's own title.
#include "platform/application_window.h"

namespace platform {

class ApplicationWindow::Window {};

ApplicationWindow::ApplicationWindow(const std::string&) {}
ApplicationWindow::~ApplicationWindow() = default;

void ApplicationWindow::own(std::uintptr_t) {}

void ApplicationWindow::showMinimized(std::function<void()> showMainWindow) {
  showMainWindow();
}

}  // namespace platform
