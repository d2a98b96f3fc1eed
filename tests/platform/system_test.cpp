// The system side without a window, as the program relies on it on every system: the program
// file is the file that runs.
#include "platform/system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(ProgramFile, IsTheRunningTestProgram) {
  const std::string path = platform::programFilePath();
  ASSERT_FALSE(path.empty());
  const std::size_t separator = path.find_last_of(platform::folderSeparators);
  ASSERT_NE(separator, std::string::npos) << path;
  const std::string name = path.substr(separator + 1);
  EXPECT_TRUE(name == "platform_tests" || name == "platform_tests.exe") << path;
  const std::filesystem::path file{std::u8string(path.begin(), path.end())};
  EXPECT_TRUE(std::filesystem::is_regular_file(file)) << path;
}

}  // namespace
