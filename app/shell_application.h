#pragma once
// The application object of the program: the event loop with its error report.
#include <QApplication>
#include <QString>

namespace app {

// An exception that escapes the handling of any event is shown like the error of a command
// (caption `title`) and goes no further: it never unwinds through the toolkit's event loop.
// The main window's commands are caught earlier, by the runner they are handed to; this is
// the net under everything else.
class ShellApplication : public QApplication {
 public:
  ShellApplication(int& argc, char** argv, QString title);

  const QString& title() const { return title_; }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  QString title_;
};

}  // namespace app
