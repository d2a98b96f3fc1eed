#pragma once
// The program from start to end: start-up, the event loop with the main window, shutdown.
#include <functional>
#include <memory>
#include <string_view>

#include "form/command_runner.h"

class QWidget;

namespace form {
class FormModel;
}

namespace app {

// Creates the main window on the form model; the window runs every command through `runner`.
using MainWindowFactory =
    std::function<std::unique_ptr<QWidget>(form::FormModel& model, form::CommandRunner runner)>;

// Starts the program and runs it until the main window closes. `startName` is the name the
// program was started under, used only when the system cannot name the program file.
// Returns the exit code: 0 after a normal end, 1 when the program could not start.
int runProgram(std::string_view startName, const MainWindowFactory& createMainWindow);

}  // namespace app
