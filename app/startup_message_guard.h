#pragma once
// Turns a fatal message of the toolkit during start-up (no display, no usable platform) into
// the start-up report and exit code 1; the toolkit itself would abort the process.
#include <string>

namespace app {

// One guard at a time, for the time the program starts.
class StartupMessageGuard {
 public:
  explicit StartupMessageGuard(std::string module);
  ~StartupMessageGuard();
  StartupMessageGuard(const StartupMessageGuard&) = delete;
  StartupMessageGuard& operator=(const StartupMessageGuard&) = delete;

  // Start-up is over: from here on fatal messages take the toolkit's own course.
  void startupDone();
};

}  // namespace app
