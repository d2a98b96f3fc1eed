/*
 * Turns an exception that escapes a command or an event handler into a modal error box. Both catch
 * sites, runReportingErrors and ShellApplication::notify, take the text from
 * currentExceptionMessage while still inside their handler, then block in the box until the user
 * closes it.
 */
#include "app/error_report.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>
#include <utility>

#include "app/error_box.h"
#include "form/error_box_text.h"

namespace app {

namespace {

// Caption `title`, the message with its final full stop, stop icon, "OK".
void reportError(const QString& title, const std::string& message) {
  // The box sits on the window the user was working in and hands the focus back to it.
  ErrorBox::show(title, QString::fromStdString(form::errorBoxText(message)),
                 QApplication::activeWindow());
}

}  // namespace

std::string currentExceptionKind() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (type == nullptr) return "unknown";
  int status = 0;
  // The demangler allocates its result with malloc, so free must release it. On failure the
  // mangled name is returned instead, such as "St9bad_alloc" for std::bad_alloc.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type->name());
}

std::string currentExceptionMessage() {
  try {
    // Rethrowing lets the handlers below sort the exception by type; with none being handled, this
    // would call std::terminate.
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
    reportError(title, currentExceptionMessage());
  }
}

form::CommandRunner errorReportingRunner(QString title) {
  // The closure owns its title, so the runner may outlive the caller's string.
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
    reportError(title_, currentExceptionMessage());
    return false;
  }
}

}  // namespace app
