#include "app/startup.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <QtGlobal>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/error_box.h"
#include "app/error_report.h"
#include "platform/system.h"

namespace app {

QString qtTranslationsFolder() {
  const QString bundled = QStringLiteral(":/qt-translations");
  return QDir(bundled).exists() ? bundled : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool installGermanQtTexts(QCoreApplication& application, const QString& folder) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_de"), folder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

void linkAssistiveTechnology() {
  // Asking whether assistive technology is active creates Qt's bridge to it.
  QAccessible::isActive();
}

std::string formatCodeAddress(const void* address) {
  char text[24];
  std::snprintf(text, sizeof text, "%016" PRIXPTR, reinterpret_cast<std::uintptr_t>(address));
  return text;
}

std::string startupFaultText(const StartupFault& fault) {
  std::string message = fault.message;
  if (message.empty() || message.back() != '.') message += '.';
  return "Exception " + fault.kind + " in Modul " + fault.module + " bei " +
         formatCodeAddress(fault.address) + ".\n" + message;
}

StartupFault currentStartupFault(std::string module, const void* address) {
  return {currentExceptionKind(), std::move(module), address, currentExceptionMessage()};
}

void writeStartupFault(const StartupFault& fault) {
  std::fprintf(stderr, "%s\n%s\n", startupFaultCaption, startupFaultText(fault).c_str());
  std::fflush(stderr);
}

void reportStartupFault(const StartupFault& fault) {
  writeStartupFault(fault);
  const std::string text = startupFaultText(fault);
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
    ErrorBox::show(QString::fromUtf8(startupFaultCaption), QString::fromStdString(text), nullptr);
  else
    platform::showSystemErrorBox(startupFaultCaption, text);
}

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
  // A toolkit that has given up cannot be trusted to show a box: the report goes to stderr and
  // into the system's own box, where there is one.
  // Its messages may end in a line break, which is layout, not part of the text.
  std::string text = message.toStdString();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  const StartupFault fault{"QtFatalMsg", guardState().module, __builtin_return_address(0), text};
  writeStartupFault(fault);
  platform::showSystemErrorBox(startupFaultCaption, startupFaultText(fault));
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
