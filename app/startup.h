#pragma once
// How the program starts and fails to start: Qt's own texts in German, the early link to
// assistive technology, and the last-resort report of an error that ends the program before its
// window runs (the program cannot start, so it says why and ends with exit code 1).
#include <QString>

#include <string>

class QCoreApplication;

namespace app {

// ---- Qt's own texts -----------------------------------------------------------------------------

// Qt's own texts (the context menus of fields and lists, the scroll bars' menus) are German, like
// every other text of the window, whatever the user's locale.
//
// Where Qt's translations of its own strings are: in the program's resources where the program
// brings them along (the Windows build, which links Qt in), else Qt's installed translations.
QString qtTranslationsFolder();

// Loads Qt's German translation of its own strings from `folder` (qtTranslationsFolder() unless
// told otherwise) and installs it in `application`. Returns false, leaving Qt's English texts,
// when the file is missing there.
bool installGermanQtTexts(QCoreApplication& application,
                          const QString& folder = qtTranslationsFolder());

// ---- Assistive technology ----------------------------------------------------------------------

// Links the application to assistive technology now, before the window exists.
//
// Qt makes that link (AT-SPI, over the session bus) on the first accessibility event a control
// sends. Where no session bus runs, the bus library tries to start one by forking
// `dbus-launch` while the program waits, and a fork takes the longer the more memory the
// process has mapped: once the window has loaded its fonts, a few milliseconds more to the
// first window. Right after the application object, the process is still small.
void linkAssistiveTechnology();

// ---- Start-up fault -----------------------------------------------------------------------------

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

// Writes the report and shows it in a box captioned "Anwendungsfehler" that has no owner: the
// toolkit's box when the application object exists, else the system's own (where the system
// has one without the toolkit, see platform::showSystemErrorBox). Returns when the user has
// closed it.
void reportStartupFault(const StartupFault& fault);

// ---- Fatal messages of the toolkit during start-up ----------------------------------------------

// Turns a fatal message of the toolkit during start-up (no display, no usable platform) into
// the start-up report (standard error and the system's own box) and exit code 1; the toolkit
// itself would abort the process.
// One guard at a time, for the time the program starts.
class StartupMessageGuard {
 public:
  explicit StartupMessageGuard(std::string module);
  ~StartupMessageGuard();
  StartupMessageGuard(const StartupMessageGuard&) = delete;
  StartupMessageGuard& operator=(const StartupMessageGuard&) = delete;

  // Start-up is over: from here on fatal messages take the toolkit's own course.
  void startupDone();
};

}  // namespace app
