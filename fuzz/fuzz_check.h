#pragma once
// What a fuzz target does when a property fails: name it, show the input, and abort, so that
// libFuzzer keeps the input as a crash artifact.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzzcheck {

// Control bytes and bytes beyond ASCII as \xNN, so that the text can be pasted into a test.
[[noreturn]] inline void fail(const char* property, std::string_view input) {
  std::fprintf(stderr, "\nProperty violated: %s\nInput text: \"", property);
  for (const char c : input) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\')
      std::fprintf(stderr, "\\x%02X", byte);
    else
      std::fputc(c, stderr);
  }
  std::fprintf(stderr, "\"\n");
  std::abort();
}

inline void require(bool holds, const char* property, std::string_view input) {
  if (!holds) fail(property, input);
}

}  // namespace fuzzcheck
