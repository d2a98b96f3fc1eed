#pragma once
// The application title: the name under which the desktop lists the program and the caption of
// every error box (the main window keeps its own title), the same rule for the desktop program
// and the page.
//
// Derived from the path of the program file: the file name after the last of the system's
// folder separators, cut at its first ".", its first character unchanged and every following
// character in lower case. "FILLPLAN.EXE" gives "Fillplan", "fill.old.exe" gives "fill",
// ".hidden.exe" the empty title.
//
// The texts are UTF-8. Lower case beyond ASCII is the toolkit's (the desktop's letters, "ÄRGER"
// gives "Ärger"), so the caller hands in how it lowers a text; asciiLowerCase serves a name
// known to be plain ASCII.
#include <string>
#include <string_view>

namespace form {

// By the letters' codes, not std::tolower: the process's locale may be a single-byte one that
// would lower the bytes of a UTF-8 character too.
inline std::string asciiLowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// LowerCase: std::string(std::string_view), the text in lower case.
template <class LowerCase>
std::string applicationTitle(std::string_view programFile, std::string_view folderSeparators,
                             LowerCase lowerCase) {
  const std::size_t lastSeparator = programFile.find_last_of(folderSeparators);
  const std::string_view fileName =
      lastSeparator == std::string_view::npos ? programFile : programFile.substr(lastSeparator + 1);
  const std::string_view name = fileName.substr(0, fileName.find('.'));
  if (name.empty()) return {};
  // The first character whole: its lead byte and the continuation bytes after it.
  std::size_t first = 1;
  while (first < name.size() && (static_cast<unsigned char>(name[first]) & 0xC0U) == 0x80U) ++first;
  // Appended piece by piece: a sum of strings sets off GCC 12's false -Wrestrict warning at -O3.
  std::string title(name.substr(0, first));
  title += lowerCase(name.substr(first));
  return title;
}

}  // namespace form
