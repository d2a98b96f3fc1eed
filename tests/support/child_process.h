#pragma once
// Running a built program from a test, on the system the tests are built for, without a shell
// between: its arguments are passed as they are.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

struct Redirection {
  std::filesystem::path input;   // the standard input's file; none when empty
  std::filesystem::path output;  // where standard output goes
  std::filesystem::path error;   // where standard error goes
};

// Runs `program` with `arguments` and waits for it. Returns its exit code, or -1 when it could
// not be started or did not end by itself.
int runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const Redirection& redirection);

// A new, empty folder in the system's folder for temporary files.
std::filesystem::path makeScratchDirectory(std::string_view prefix);

}  // namespace testsupport
