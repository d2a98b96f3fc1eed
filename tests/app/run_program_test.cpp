// The program from start to end, each run in a process of its own: exit codes, the start-up
// report, and the error report and session end inside the running event loop.
#include "app/run_program.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/program_identity.h"
#include "app/regional_settings.h"
#include "blend/errors.h"
#include "form/form_model.h"
#include "numbers/number_text.h"

namespace {

// Each child runs runProgram from a fresh start of this test binary, on the offscreen platform.
class RunProgram : public testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
};

void say(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

// Every message box that opens is described on stderr and closed with its button.
void closeBoxesSaying(QObject* context) {
  auto* timer = new QTimer(context);
  QObject::connect(timer, &QTimer::timeout, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    say("box[" + box->windowTitle().toStdString() + "|" + box->text().toStdString() + "|" +
        std::to_string(box->buttons().size()) + "]");
    box->buttons().front()->click();
  });
  timer->start(5);
}

// A pattern for lines that appear in this order; the toolkit may print warnings in between.
std::string inOrder(std::initializer_list<std::string> lines) {
  std::string pattern;
  for (const std::string& line : lines) pattern += (pattern.empty() ? "" : ".*") + line;
  return pattern;
}

int runWith(const app::MainWindowFactory& factory) {
  return app::runProgram("shell_program_tests", factory);
}

// The title the program gets from this test binary's file name.
constexpr char testTitle[] = "shell_program_tests";

TEST_F(RunProgram, NormalEndAfterTheWindowClosesIsExitCodeZero) {
  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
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
      inOrder({"separator\\[" + expectedSeparator + "\\]", "maximized\\[yes\\]",
               std::string("title\\[") + testTitle + "\\]", "icon\\[set\\]"}));
}

std::string commaList(const auto& numbers) {
  std::string list;
  for (const int number : numbers) list += (list.empty() ? "" : ",") + std::to_string(number);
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
              inOrder({"icon at the first show\\[" + sizes + "\\]",
                       "icon at the first frame\\[" + sizes + "\\]"}));
}

// Qt's own texts (a field's context menu) are German when the window is created, whatever the
// user's locale, as every other text of the window.
TEST_F(RunProgram, QtsOwnTextsAreGermanWhenTheWindowIsCreated) {
  ::setenv("LC_ALL", "C", 1);
  ::setenv("LANGUAGE", "en", 1);
  EXPECT_EXIT(
      std::exit(runWith([](form::FormModel&, form::CommandRunner) {
        say("copy[" + QCoreApplication::translate("QLineEdit", "&Copy").toStdString() + "]");
        auto window = std::make_unique<QWidget>();
        QTimer::singleShot(0, window.get(), [shown = window.get()] { shown->close(); });
        return window;
      })),
      testing::ExitedWithCode(0), "copy\\[&Kopieren\\]");
}

TEST_F(RunProgram, ErrorWhileCreatingTheWindowIsReportedAndExitCodeIsOne) {
  EXPECT_EXIT(
      std::exit(runWith([](form::FormModel&, form::CommandRunner) -> std::unique_ptr<QWidget> {
        closeBoxesSaying(qApp);
        throw blend::Error("Fenster fehlt");
      })),
      testing::ExitedWithCode(1),
      inOrder({"Anwendungsfehler\nException blend::Error in Modul shell_program_tests bei "
               "[0-9A-F]{16}\\.\nFenster fehlt\\.\n",
               "box\\[Anwendungsfehler\\|Exception blend::Error in Modul shell_program_tests bei "
               "[0-9A-F]{16}\\.\nFenster fehlt\\.\\|1\\]\n"}));
}

// The toolkit gives up with a fatal message (as when it cannot open the display): the report
// goes to stderr and the exit code is 1, not an abort. The message's closing line break is
// layout; the full stop follows the text.
TEST_F(RunProgram, FatalToolkitMessageDuringStartUpIsExitCodeOne) {
  EXPECT_EXIT(std::exit(runWith([](form::FormModel&, form::CommandRunner) {
                qFatal("Anzeige nicht erreichbar\n");
                return std::make_unique<QWidget>();
              })),
              testing::ExitedWithCode(1),
              "Anwendungsfehler\nException QtFatalMsg in Modul shell_program_tests bei "
              "[0-9A-F]{16}\\.\nAnzeige nicht erreichbar\\.\n$");
}

TEST_F(RunProgram, FatalToolkitMessageAfterStartUpTakesTheToolkitsCourse) {
  EXPECT_EXIT(std::exit(runWith([](form::FormModel&, form::CommandRunner) {
                auto window = std::make_unique<QWidget>();
                QTimer::singleShot(0, window.get(), [] { qFatal("spaeter"); });
                return window;
              })),
              testing::KilledBySignal(SIGABRT), "spaeter");
}

// An error in a command shows the box captioned with the application title; afterwards the
// program runs the next command and ends normally.
TEST_F(RunProgram, CommandErrorIsShownAndTheProgramGoesOn) {
  EXPECT_EXIT(
      std::exit(runWith([](form::FormModel& model, form::CommandRunner runner) {
        auto window = std::make_unique<QWidget>();
        QWidget* shown = window.get();
        closeBoxesSaying(shown);
        QTimer::singleShot(0, shown, [shown, &model, runner] {
          runner([&model] { numbers::parseNumber("abc", model.decimalSeparator()); });
          runner(
              [] { throw blend::FloatingPointError(blend::FloatingPointFault::DivisionByZero); });
          runner([] { say("next command runs"); });
          shown->close();
        });
        return window;
      })),
      testing::ExitedWithCode(0),
      inOrder({std::string("box\\[") + testTitle +
                   "\\|'abc' ist kein gültiger Gleitkommawert\\.\\|1\\]\n",
               std::string("box\\[") + testTitle + "\\|Gleitkommadivision durch Null\\.\\|1\\]\n",
               "next command runs\n"}));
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
              std::string("box\\[") + testTitle + "\\|Zeitgeber\\.\\|1\\]\n");
}

// The end of the desktop session ends the program at once with exit code 0, even while an
// error box is open.
TEST_F(RunProgram, SessionEndWhileAnErrorBoxIsOpenIsExitCodeZero) {
  EXPECT_EXIT(std::exit(runWith([](form::FormModel&, form::CommandRunner runner) {
                auto window = std::make_unique<QWidget>();
                QWidget* shown = window.get();
                QTimer::singleShot(0, shown, [runner] {
                  QTimer::singleShot(20, [] { std::raise(SIGTERM); });
                  runner([] { throw blend::Error("offen"); });
                  say("box closed by the session end");
                });
                return window;
              })),
              testing::ExitedWithCode(0), "box closed by the session end\n");
}

TEST_F(RunProgram, HangupIsASessionEndToo) {
  EXPECT_EXIT(std::exit(runWith([](form::FormModel&, form::CommandRunner) {
                auto window = std::make_unique<QWidget>();
                QTimer::singleShot(0, window.get(), [] { std::raise(SIGHUP); });
                return window;
              })),
              testing::ExitedWithCode(0), "");
}

}  // namespace
