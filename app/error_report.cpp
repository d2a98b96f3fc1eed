#include "app/error_report.h"

#include <QApplication>

#include <exception>
#include <utility>

#include "app/exception_kind.h"
#include "app/stop_box.h"
#include "form/error_report.h"

namespace app {

void showErrorBox(const QString& title, const std::string& message) {
  // The box sits on the window the user was working in and hands the focus back to it.
  showStopBox(title, QString::fromStdString(form::errorReportText(message)),
              QApplication::activeWindow());
}

std::string currentExceptionMessage() {
  try {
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

CommandRunner errorReportingRunner(QString title) {
  return [title = std::move(title)](const std::function<void()>& command) {
    runReportingErrors(title, command);
  };
}

}  // namespace app
