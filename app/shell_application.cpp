/*
 * Wraps Qt's event delivery so that an escaping exception becomes an error box.
 */
#include "app/shell_application.h"

#include <utility>

#include "app/error_report.h"

namespace app {

ShellApplication::ShellApplication(int& argc, char** argv, QString title)
    : QApplication(argc, argv), title_(std::move(title)) {}

bool ShellApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    showErrorBox(title_, currentExceptionMessage());
    // The event counts as not handled, since its receiver never finished with it.
    return false;
  }
}

}  // namespace app
