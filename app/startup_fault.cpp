/*
 * Captures the exception being handled as a plain record, then renders that record through one
 * shared text function for both stderr and the box.
 */
#include "app/startup_fault.h"

#include <QApplication>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "app/error_report.h"
#include "app/exception_kind.h"
#include "app/stop_box.h"

namespace app {

std::string formatCodeAddress(const void* address) {
  char text[24];
  // Zero padding keeps the width fixed: 0x401A2C becomes 0000000000401A2C.
  std::snprintf(text, sizeof text, "%016" PRIXPTR, reinterpret_cast<std::uintptr_t>(address));
  return text;
}

std::string startupFaultText(const StartupFault& fault) {
  std::string message = fault.message;
  // The empty test must come first, since back() needs a character; an empty message becomes ".".
  if (message.empty() || message.back() != '.') message += '.';
  return "Exception " + fault.kind + " in Modul " + fault.module + " bei " +
         formatCodeAddress(fault.address) + ".\n" + message;
}

StartupFault currentStartupFault(std::string module, const void* address) {
  // Filled by position: swapping kind and module would still compile.
  return {currentExceptionKind(), std::move(module), address, currentExceptionMessage()};
}

void writeStartupFault(const StartupFault& fault) {
  std::fprintf(stderr, "%s\n%s\n", startupFaultCaption, startupFaultText(fault).c_str());
  std::fflush(stderr);
}

void reportStartupFault(const StartupFault& fault) {
  // Written first, so the report is out before the box waits for the user.
  writeStartupFault(fault);
  // The cast also yields null for an application object without widgets.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
    showStopBox(QString::fromUtf8(startupFaultCaption),
                QString::fromStdString(startupFaultText(fault)), nullptr);
}

}  // namespace app
