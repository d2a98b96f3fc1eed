#include "app/error_report.h"

#include <cxxabi.h>

#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>
#include <utility>

#include "form/error_box_text.h"

namespace app {

namespace {

// A message quotes the field's text, which may be of any length. The box wraps its text at the
// blanks; only a run without a blank that is wider than the screen could show is cut, its
// beginning and its end kept (the end says what went wrong), so that the box stays on the
// screen with its button reachable and shows everything else whole.
QString fittedRun(const QString& run, const QFontMetrics& metrics, int widest) {
  if (metrics.horizontalAdvance(run) <= widest) return run;
  const int tailWidth = widest * 2 / 3;
  QString head = metrics.elidedText(run, Qt::ElideRight, widest - tailWidth);
  head.chop(1);  // its ellipsis; the tail brings one
  return head + metrics.elidedText(run, Qt::ElideLeft, tailWidth);
}

QString fittedToScreen(const QString& text, const QMessageBox& box) {
  const QScreen* screen = box.screen();
  if (screen == nullptr) return text;
  const int widest = std::max(300, screen->availableGeometry().width() * 3 / 4);
  const QFontMetrics metrics(box.font());
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines) {
    // Split and joined at every blank, so that double blanks stay as they are.
    QStringList runs = line.split(QLatin1Char(' '));
    for (QString& run : runs) run = fittedRun(run, metrics, widest);
    line = runs.join(QLatin1Char(' '));
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

void showStopBox(const QString& caption, const QString& text, QWidget* owner) {
  QMessageBox box(QMessageBox::Critical, caption, QString(), QMessageBox::NoButton, owner);
  // Messages quote what the user typed; "<b>" in a field must not turn into bold text.
  box.setTextFormat(Qt::PlainText);
  box.setText(fittedToScreen(text, box));
  box.setWindowModality(Qt::ApplicationModal);
  // Set the caption ourselves: a platform theme may label the standard button differently.
  box.addButton(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.exec();
}

void showErrorBox(const QString& title, const std::string& message) {
  // The box sits on the window the user was working in and hands the focus back to it.
  showStopBox(title, QString::fromStdString(form::errorBoxText(message)),
              QApplication::activeWindow());
}

std::string currentExceptionKind() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (type == nullptr) return "unknown";
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type->name());
}

std::string currentExceptionMessage() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return currentExceptionKind();
  }
}

void runReportingErrors(const QString& title, const std::function<void()>& command) {
  try {
    command();
  } catch (...) {
    showErrorBox(title, currentExceptionMessage());
  }
}

form::CommandRunner errorReportingRunner(QString title) {
  return [title = std::move(title)](const std::function<void()>& command) {
    runReportingErrors(title, command);
  };
}

ShellApplication::ShellApplication(int& argc, char** argv, QString title)
    : QApplication(argc, argv), title_(std::move(title)) {}

bool ShellApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    showErrorBox(title_, currentExceptionMessage());
    return false;
  }
}

}  // namespace app
