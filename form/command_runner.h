#pragma once
// Runs one command of the main window (the Compute command, a mode selection). The runner
// belongs to the application: it reports the errors a command raises, so that none of them
// reaches the toolkit's event loop.
#include <functional>

namespace form {

using CommandRunner = std::function<void(const std::function<void()>& command)>;

}  // namespace form
