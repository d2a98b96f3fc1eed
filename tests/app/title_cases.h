#pragma once
// A program file's path and the application title the program derives from it.
#include <span>

namespace shelltest {

struct TitleCase {
  const char* programFile;  // UTF-8
  const char* title;
};

// Paths whose title depends on how the build's system names files (which characters separate
// folders); each system has its own table, in linux/ and windows/.
extern const std::span<const TitleCase> systemTitleCases;

}  // namespace shelltest
