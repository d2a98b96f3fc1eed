#pragma once
// The error report: every error that ends a command is shown in a box captioned with the
// application title, and the program goes on with the state the command left.
#include <functional>
#include <string>

#include <QString>

namespace app {

// Runs one command of the main window. The window hands every event handler to it.
using CommandRunner = std::function<void(const std::function<void()>& command)>;

// Shows one error: caption `title`, the message with its final full stop, stop icon, "OK".
void showErrorBox(const QString& title, const std::string& message);

// The message of the exception being handled: what() of a std::exception (blend::Error and its
// kin carry the German message there), else the name of the exception's type. Call only
// inside a catch block.
std::string currentExceptionMessage();

// Runs `command`; an exception that escapes it ends the command there and is shown with
// showErrorBox. Nothing escapes to the caller.
void runReportingErrors(const QString& title, const std::function<void()>& command);

// The runner the main window gets: runReportingErrors with `title`.
CommandRunner errorReportingRunner(QString title);

}  // namespace app
