/*
 * Both directions convert in two passes: a call without a buffer asks for the size, a second call
 * fills a string of that size. The length is passed explicitly, so no terminating zero is counted.
 */
#pragma once
// Windows speaks UTF-16; the program's texts are UTF-8.
#include <windows.h>

#include <string>
#include <string_view>

namespace platform {

// "Ä" is one UTF-16 unit and gives 2 bytes.
inline std::string utf8(std::wstring_view text) {
  const int length = static_cast<int>(text.size());
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), bytes, nullptr, nullptr);
  return result;
}

inline std::wstring utf16(std::string_view text) {
  const int length = static_cast<int>(text.size());
  // Empty text makes this 0, and the result stays empty.
  const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  std::wstring result(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), units);
  return result;
}

}  // namespace platform
