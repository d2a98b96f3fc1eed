// The system side without a window, as the program relies on it on every system: the control
// word it sets is the one in force, and the program file is the file that runs.
#include "platform/system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(X87ControlWord, WhatIsSetIsInForce) {
  const unsigned short saved = platform::x87ControlWord();
  // Precision, rounding and masks each away from the default, and the shell's own word.
  // Bit 6 is reserved and always reads as one, so every word here has it set.
  constexpr unsigned short words[] = {0x027F, 0x0F7F, 0x0B60, 0x1372, 0x037F};
  for (const unsigned short word : words) {
    platform::setX87ControlWord(word);
    EXPECT_EQ(platform::x87ControlWord(), word) << std::hex << word;
  }
  // In force, not just stored: 53-bit precision rounds 1 + 2^-60 back to 1.
  platform::setX87ControlWord(0x027F);
  volatile long double one = 1.0L;
  volatile long double tiny = 0x1p-60L;
  const volatile long double sum53 = one + tiny;
  platform::setX87ControlWord(0x037F);
  const volatile long double sum64 = one + tiny;
  platform::setX87ControlWord(saved);
  EXPECT_EQ(sum53, 1.0L);
  EXPECT_EQ(sum64, 1.0L + 0x1p-60L);
}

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
