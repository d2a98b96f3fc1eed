#pragma once
// How an error is shown: every error that ends a command, or escapes the handling of any other
// event, is shown in the error box (ErrorBox, app/error_box.h) captioned with the application
// title, and the program goes on with the state the command left.
#include <functional>
#include <string>

#include <QApplication>
#include <QString>

#include "form/command_runner.h"

namespace app {

// The readable type name of the exception being handled ("blend::FloatingPointError",
// "std::bad_alloc"): its kind as a reader of a report knows it. Call only inside a catch block.
std::string currentExceptionKind();

// The message of the exception being handled: what() of a std::exception (blend::Error and its
// kin carry the German message there), else the name of the exception's type. Call only
// inside a catch block.
std::string currentExceptionMessage();

// Runs `command`; an exception that escapes it ends the command there and is shown in the error
// box: caption `title`, the message with its final full stop. Nothing escapes to the caller.
void runReportingErrors(const QString& title, const std::function<void()>& command);

// The runner the main window gets: runReportingErrors with `title`.
form::CommandRunner errorReportingRunner(QString title);

// The application object of the program. An exception that escapes the handling of any event
// is shown like the error of a command (caption `title`) and goes no further: it never unwinds
// through the toolkit's event loop. The main window's commands are caught earlier, by the
// runner they are handed to; this is the net under everything else.
class ShellApplication : public QApplication {
 public:
  ShellApplication(int& argc, char** argv, QString title);

  const QString& title() const { return title_; }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  QString title_;
};

}  // namespace app
