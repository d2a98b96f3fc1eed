// The program from start to end, each run in a process of its own: exit codes, the start-up
// report, and the error report inside the running event loop.
#include "app/run_program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program_identity.h"
#include "app/regional_settings.h"
#include "blend/errors.h"
#include "form/form_model.h"
#include "numbers/number_text.h"
#include "run_program_kit.h"

namespace {

using shelltest::closeBoxesSaying;
using shelltest::inOrder;
using shelltest::programModulePattern;
using shelltest::programTitle;
using shelltest::RunProgram;
using shelltest::runWith;
using shelltest::say;
using shelltest::writes;

TEST_F(RunProgram, NormalEndAfterTheWindowClosesIsExitCodeZero) {
  qputenv("LC_ALL", "de_DE.UTF-8");
  const std::string expectedSeparator = app::userDecimalSeparator();
  EXPECT_EXIT(
      std::exit(runWith([](form::FormModel& model, form::CommandRunner) {
        auto window = std::make_unique<QWidget>();
        QWidget* shown = window.get();
        QTimer::singleShot(0, shown, [shown, &model] {
          say("separator[" + model.decimalSeparator() + "]");
          say(std::string("maximized[") + (shown->isMaximized() ? "yes" : "no") + "]");
          say("title[" + QApplication::applicationName().toStdString() + "]");
          say(std::string("icon[") + (QApplication::windowIcon().isNull() ? "none" : "set") + "]");
          shown->close();
        });
        return window;
      })),
      testing::ExitedWithCode(0),
      writes(inOrder({"separator\\[" + expectedSeparator + "\\]", "maximized\\[yes\\]",
                      std::string("title\\[") + programTitle + "\\]", "icon\\[set\\]"})));
}

std::string commaList(const auto& numbers) {
  std::string list;
  for (const int number : numbers) {
    if (!list.empty()) list += ',';
    list += std::to_string(number);
  }
  return list;
}

// The sizes of the icon that `window` hands to the desktop, or "none".
std::string iconSizes(const QWindow& window) {
  std::vector<int> widths;
  for (const QSize& size : window.icon().availableSizes()) widths.push_back(size.width());
  return widths.empty() ? "none" : commaList(widths);
}

// Says which icon the main window has when it is first shown and when its first frame is
// exposed, then closes the window.
class FirstFrameIcon : public QObject {
 public:
  explicit FirstFrameIcon(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QWindow* handle = window_.windowHandle();
    if (watched == &window_ && event->type() == QEvent::Show && !shown_) {
      shown_ = true;
      say("icon at the first show[" + iconSizes(*handle) + "]");
      handle->installEventFilter(this);
    } else if (watched == handle && event->type() == QEvent::Expose && handle->isExposed() &&
               !exposed_) {
      exposed_ = true;
      say("icon at the first frame[" + iconSizes(*handle) + "]");
      QTimer::singleShot(0, &window_, &QWidget::close);
    }
    return false;
  }

 private:
  QWidget& window_;
  bool shown_ = false;
  bool exposed_ = false;
};

// The taskbar button and the title bar show the program icon from the window's first frame,
// never the desktop's generic one in between.
TEST_F(RunProgram, TheMainWindowHasTheProgramIconFromItsFirstShow) {
  const std::string sizes = commaList(app::mainIconSizes);
  EXPECT_EXIT(std::exit(runWith([](form::FormModel&, form::CommandRunner) {
                auto window = std::make_unique<QWidget>();
                new FirstFrameIcon(*window);
                return window;
              })),
              testing::ExitedWithCode(0),
              writes(inOrder({"icon at the first show\\[" + sizes + "\\]",
                              "icon at the first frame\\[" + sizes + "\\]"})));
}

// Qt's own texts (a field's context menu) are German when the window is created, whatever the
// user's locale, as every other text of the window.
TEST_F(RunProgram, QtsOwnTextsAreGermanWhenTheWindowIsCreated) {
  qputenv("LC_ALL", "C");
  qputenv("LANGUAGE", "en");
  EXPECT_EXIT(
      std::exit(runWith([](form::FormModel&, form::CommandRunner) {
        say("copy[" + QCoreApplication::translate("QLineEdit", "&Copy").toStdString() + "]");
        auto window = std::make_unique<QWidget>();
        QTimer::singleShot(0, window.get(), [shown = window.get()] { shown->close(); });
        return window;
      })),
      testing::ExitedWithCode(0), writes("copy\\[&Kopieren\\]"));
}

TEST_F(RunProgram, ErrorWhileCreatingTheWindowIsReportedAndExitCodeIsOne) {
  EXPECT_EXIT(
      std::exit(runWith([](form::FormModel&, form::CommandRunner) -> std::unique_ptr<QWidget> {
        closeBoxesSaying(qApp);
        throw blend::Error("Fenster fehlt");
      })),
      testing::ExitedWithCode(1),
      writes(inOrder({"Anwendungsfehler\nException blend::Error in Modul " +
                          programModulePattern() + " bei [0-9A-F]{16}\\.\nFenster fehlt\\.\n",
                      "box\\[Anwendungsfehler\\|Exception blend::Error in Modul " +
                          programModulePattern() +
                          " bei [0-9A-F]{16}\\.\nFenster fehlt\\.\\|1\\]\n"})));
}

// The toolkit gives up with a fatal message (as when it cannot open the display): the report
// goes to stderr and the exit code is 1, not an abort. The message's closing line break is
// layout; the full stop follows the text.
// Where the system has a box of its own, the report is shown in it as well.
TEST_F(RunProgram, FatalToolkitMessageDuringStartUpIsExitCodeOne) {
  const std::string report = "Exception QtFatalMsg in Modul " + programModulePattern() +
                             " bei [0-9A-F]{16}\\.\nAnzeige nicht erreichbar\\.";
  EXPECT_EXIT(std::exit(runWith([](form::FormModel&, form::CommandRunner) {
                shelltest::closeSystemBoxesSaying();
                qFatal("Anzeige nicht erreichbar\n");
                return std::make_unique<QWidget>();
              })),
              testing::ExitedWithCode(1),
              writes("Anwendungsfehler\n" + report + "\n" +
                     shelltest::systemBoxSaid("Anwendungsfehler", report) + "$"));
}

TEST_F(RunProgram, FatalToolkitMessageAfterStartUpTakesTheToolkitsCourse) {
  // Without a console Qt hands its messages on Windows to the debugger instead of stderr.
  qputenv("QT_FORCE_STDERR_LOGGING", "1");
  EXPECT_EXIT(std::exit(runWith([](form::FormModel&, form::CommandRunner) {
                auto window = std::make_unique<QWidget>();
                QTimer::singleShot(0, window.get(), [] { qFatal("spaeter"); });
                return window;
              })),
              shelltest::abortedByTheToolkit, writes("spaeter"));
}

// An error in a command shows the box captioned with the application title; afterwards the
// program runs the next command and ends normally.
TEST_F(RunProgram, CommandErrorIsShownAndTheProgramGoesOn) {
  EXPECT_EXIT(std::exit(runWith([](form::FormModel& model, form::CommandRunner runner) {
                auto window = std::make_unique<QWidget>();
                QWidget* shown = window.get();
                closeBoxesSaying(shown);
                QTimer::singleShot(0, shown, [shown, &model, runner] {
                  runner([&model] { numbers::parseNumber("abc", model.decimalSeparator()); });
                  runner([] {
                    throw blend::FloatingPointError(blend::FloatingPointFault::DivisionByZero);
                  });
                  runner([] { say("next command runs"); });
                  shown->close();
                });
                return window;
              })),
              testing::ExitedWithCode(0),
              writes(inOrder({std::string("box\\[") + programTitle +
                                  "\\|'abc' ist kein gültiger Gleitkommawert\\.\\|1\\]\n",
                              std::string("box\\[") + programTitle +
                                  "\\|Gleitkommadivision durch Null\\.\\|1\\]\n",
                              "next command runs\n"})));
}

// An exception from an event handler that is not a command is caught by the event loop's net.
TEST_F(RunProgram, ExceptionOutsideACommandNeverCrossesTheEventLoop) {
  EXPECT_EXIT(std::exit(runWith([](form::FormModel&, form::CommandRunner) {
                auto window = std::make_unique<QWidget>();
                QWidget* shown = window.get();
                closeBoxesSaying(shown);
                QTimer::singleShot(0, shown, [] { throw std::runtime_error("Zeitgeber"); });
                QTimer::singleShot(50, shown, [shown] { shown->close(); });
                return window;
              })),
              testing::ExitedWithCode(0),
              writes(std::string("box\\[") + programTitle + "\\|Zeitgeber\\.\\|1\\]\n"));
}

}  // namespace
