#pragma once
// Running the form-replay binary from a test: a temporary input file, standard output and
// standard error captured, the exit status returned.
#include <string>

namespace replay::testing {

struct ProcessResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

enum class Input { Argument, StandardInput };

// Writes `input` to a temporary file and runs the binary on it, as its argument or as its
// standard input.
ProcessResult runFormReplay(const std::string& input, Input how);

// Runs the binary with the one argument `argument`: a file of cases, which need not exist, or
// an option.
ProcessResult runFormReplayWith(const std::string& argument);

std::string readFile(const std::string& path);

}  // namespace replay::testing
