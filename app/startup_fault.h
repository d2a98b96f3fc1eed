#pragma once
// The last-resort report of an error that ends the program before its window runs: the
// program cannot start, so it says why and ends with exit code 1.
#include <string>

namespace app {

inline constexpr char startupFaultCaption[] = "Anwendungsfehler";

struct StartupFault {
  std::string kind;     // the kind of error, e.g. the exception's type name
  std::string module;   // the program file's name
  const void* address;  // the code address the error is attributed to
  std::string message;
};

// The address as the report writes it: 16 upper-case hexadecimal digits.
std::string formatCodeAddress(const void* address);

// Two lines: "Exception %s in Modul %s bei %p." and the message, with a full stop appended
// unless it already ends in one.
std::string startupFaultText(const StartupFault& fault);

// The fault of the exception being handled (kind and message taken from it). Call only inside
// a catch block.
StartupFault currentStartupFault(std::string module, const void* address);

// Writes the report, caption first, to the standard error stream.
void writeStartupFault(const StartupFault& fault);

// Writes the report and, when the application object exists
// (there is a display to show it on), shows it in a box captioned "Anwendungsfehler" that has
// no owner, and returns when the user has closed it.
void reportStartupFault(const StartupFault& fault);

}  // namespace app
