#include "app/startup_message_guard.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "app/startup_fault.h"

namespace app {
namespace {

// A message handler is a plain function, so what it needs lives here. Only the thread that
// starts the program touches it, before the toolkit can call the handler.
struct GuardState {
  std::string module;
  bool starting = false;
  QtMessageHandler previous = nullptr;
};
GuardState& guardState() {
  static GuardState state;
  return state;
}

void passOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (guardState().previous != nullptr) {
    guardState().previous(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

void startupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (type != QtFatalMsg || !guardState().starting) {
    passOn(type, context, message);
    return;
  }
  // A toolkit that has given up cannot be trusted to show a box: the report goes to stderr.
  // Its messages may end in a line break, which is layout, not part of the text.
  std::string text = message.toStdString();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  writeStartupFault({"QtFatalMsg", guardState().module, __builtin_return_address(0), text});
  // The toolkit is half initialised: leave at once, without running destructors in it.
  std::_Exit(1);
}

}  // namespace

StartupMessageGuard::StartupMessageGuard(std::string module) {
  guardState().module = std::move(module);
  guardState().starting = true;
  guardState().previous = qInstallMessageHandler(startupMessageHandler);
}

StartupMessageGuard::~StartupMessageGuard() {
  qInstallMessageHandler(guardState().previous);
  guardState().starting = false;
}

void StartupMessageGuard::startupDone() {
  guardState().starting = false;
}

}  // namespace app
