/*
 * Turns an exception caught around a command or an event into a modal box. Both catch sites fetch
 * the text while the exception is still being handled and pass it to showErrorBox, which picks the
 * owner window and leaves the choice of box to showStopBox. Control then returns to the caller.
 */
#include "app/error_report.h"

#include <cxxabi.h>

#include <QScreen>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>
#include <utility>

#include "app/stop_box.h"
#include "form/error_box_text.h"

namespace app {

void showStopBox(const QString& caption, const QString& text, QWidget* owner) {
  const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  const StopBoxFit fit = screen != nullptr ? reckonStopBox(caption, text, *screen) : StopBoxFit{};
  // Without a screen nothing can be measured, so the plain box is used; the scrolling one needs
  // the reckoned fit.
  if (fit.fits || screen == nullptr) {
    StopBox box(caption, text, owner);
    box.exec();
  } else {
    ScrollingStopBox box(caption, text, fit, owner);
    box.exec();
  }
}

void showErrorBox(const QString& title, const std::string& message) {
  // The box sits on the window the user was working in and hands the focus back to it.
  showStopBox(title, QString::fromStdString(form::errorBoxText(message)),
              QApplication::activeWindow());
}

std::string currentExceptionKind() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (type == nullptr) return "unknown";
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type->name());
}

std::string currentExceptionMessage() {
  try {
    // Rethrowing sorts the exception by type; with none being handled, this would call
    // std::terminate.
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return currentExceptionKind();
  }
}

void runReportingErrors(const QString& title, const std::function<void()>& command) {
  try {
    command();
  } catch (...) {
    showErrorBox(title, currentExceptionMessage());
  }
}

form::CommandRunner errorReportingRunner(QString title) {
  // The runner keeps its own copy of the title, so it may outlive the caller's string.
  return [title = std::move(title)](const std::function<void()>& command) {
    runReportingErrors(title, command);
  };
}

ShellApplication::ShellApplication(int& argc, char** argv, QString title)
    : QApplication(argc, argv), title_(std::move(title)) {}

bool ShellApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    showErrorBox(title_, currentExceptionMessage());
    // False tells the sender that the event went unhandled.
    return false;
  }
}

}  // namespace app
