#pragma once
// The tests of the program from start to end: each run is a death test, the program started in a
// process of its own, and what it says on stderr is matched.
#include <gtest/gtest.h>

#include <QObject>

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/run_program.h"

namespace shelltest {

// Each child runs runProgram from a fresh start of this test binary, on the test platform.
class RunProgram : public testing::Test {
 protected:
  void SetUp() override;
};

// Writes `line` and a line break to stderr at once.
void say(const std::string& line);

// Every message box of the toolkit that opens is described on stderr ("box[caption|text|number
// of buttons]") and closed with its button.
void closeBoxesSaying(QObject* context);

// Output that `pattern` (an ECMAScript regular expression) finds in. GoogleTest's own regular
// expressions are POSIX ones on Linux but a reduced kind on Windows, without character classes,
// repetition counts or matches across lines; these match the same on both systems.
testing::Matcher<const std::string&> writes(std::string pattern);

// A pattern for lines that appear in this order; the toolkit may print warnings in between.
std::string inOrder(std::initializer_list<std::string> lines);

int runWith(const app::MainWindowFactory& factory);

// The title the program gets from this test binary's file name, on every system.
inline constexpr char programTitle[] = "shell_program_tests";

// The module a start-up report names: the program file's name as the system names it (with
// ".exe" on Windows), as a pattern.
std::string programModulePattern();

// ---- What differs per system (linux/run_program_system.cpp, windows/...) ----------------------

// Whether a death test's `status` is the end the toolkit gives a process on a fatal message
// (Linux: SIGABRT; Windows: the process fails fast).
bool abortedByTheToolkit(int status);

// From now on the system's own error box, wherever it opens in this process, is described on
// stderr ("system box[caption|text]") and closed with its "OK". Linux has no such box.
void closeSystemBoxesSaying();

// The pattern of what closeSystemBoxesSaying writes for a box of `caption` that shows
// `textPattern`: nothing where the system shows no box.
std::string systemBoxSaid(std::string_view caption, const std::string& textPattern);

}  // namespace shelltest
