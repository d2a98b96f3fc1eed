#include "app/run_program.h"

#include <QWidget>

#include <string>

#include "app/error_report.h"
#include "app/program_identity.h"
#include "app/regional_settings.h"
#include "app/startup.h"
#include "form/form_model.h"
#include "platform/application_window.h"
#include "platform/desktop.h"
#include "platform/system.h"

namespace app {
namespace {

// The start-up steps are separate functions so that the report of a failed start names the
// step by its code address.
std::unique_ptr<ShellApplication> createApplication(int& argc, char** argv,
                                                    const std::string& programFile) {
  const QString title = applicationTitle(QString::fromStdString(programFile));
  auto application = std::make_unique<ShellApplication>(argc, argv, title);
  installGermanQtTexts(*application);
  linkAssistiveTechnology();
  // What the desktop groups and lists the program by; the main window keeps its own title.
  QApplication::setApplicationName(title);
  // Lets a Wayland desktop match the window to the installed menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quozmar.Quozmar"));
  // Before any window exists: the window manager takes a window's icon when it first maps the
  // window, and an icon that comes later leaves the title bar and the taskbar button with the
  // desktop's generic one until it is drawn again.
  QApplication::setWindowIcon(mainIcon());
  return application;
}

std::unique_ptr<QWidget> createMainWindow(const MainWindowFactory& factory, form::FormModel& model,
                                          const QString& title) {
  return factory(model, errorReportingRunner(title));
}

const void* codeAddress(auto* function) {
  return reinterpret_cast<const void*>(function);
}

}  // namespace

int runProgram(std::string_view startName, const MainWindowFactory& factory) {
  std::string programFile = programFilePath(startName);
  const std::string module = programFileName(programFile);
  StartupMessageGuard messageGuard(module);

  // The program reads no command line: the toolkit sees the program's name and nothing else.
  int argc = 1;
  char* argv[] = {programFile.data(), nullptr};

  std::unique_ptr<form::FormModel> model;
  std::unique_ptr<ShellApplication> application;
  try {
    model = std::make_unique<form::FormModel>(userDecimalSeparator());
    application = createApplication(argc, argv, programFile);
  } catch (...) {
    reportStartupFault(currentStartupFault(module, codeAddress(&createApplication)));
    return 1;
  }

  // Carries the title and the icon where the system lists the running programs (the taskbar on
  // Windows); the main window keeps "QUOZMAR". Created before the main window, destroyed after it.
  platform::ApplicationWindow applicationWindow(application->title().toStdString());

  const DecimalSeparatorWatch separatorWatch(*model);
  // The end of the session ends the program as a normal close does, asking nothing, an open
  // error box included.
  const platform::SessionEndNotice sessionEnd([] { QCoreApplication::exit(0); });

  std::unique_ptr<QWidget> mainWindow;
  try {
    mainWindow = createMainWindow(factory, *model, application->title());
  } catch (...) {
    reportStartupFault(currentStartupFault(module, codeAddress(&createMainWindow)));
    return 1;
  }

  applicationWindow.own(mainWindow->winId());
  if (platform::startRequest() == platform::StartRequest::minimized) {
    // Only the taskbar button; restored, the window comes in its restored bounds, and its
    // activation maximizes it (FormActivate).
    applicationWindow.showMinimized([window = mainWindow.get()] { window->show(); });
  } else {
    // As stored, maximized, whether asked for that or for nothing.
    mainWindow->showMaximized();
  }
  // A window manager started at the same moment may have lost the request to show it.
  const platform::ShowRequestRepeat showRequest(mainWindow->winId());
  messageGuard.startupDone();
  const int exitCode = QApplication::exec();
  mainWindow.reset();
  return exitCode;
}

}  // namespace app
