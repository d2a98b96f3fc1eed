// Linux: Qt aborts on a fatal message, and a program without the toolkit has no error box of the
// system's own to show.
#include <csignal>

#include "run_program_kit.h"

namespace shelltest {

bool abortedByTheToolkit(int status) {
  return testing::KilledBySignal(SIGABRT)(status);
}

void closeSystemBoxesSaying() {}

std::string systemBoxSaid(std::string_view, const std::string&) {
  return {};
}

}  // namespace shelltest
