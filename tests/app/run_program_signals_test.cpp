// The end of the desktop session, as Linux announces it to the program: SIGTERM, or SIGHUP when
// the terminal goes. Each run is a process of its own.
#include "app/run_program.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdlib>
#include <memory>

#include "blend/errors.h"
#include "form/form_model.h"
#include "run_program_kit.h"

namespace {

using shelltest::RunProgram;
using shelltest::runWith;
using shelltest::say;
using shelltest::writes;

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
              testing::ExitedWithCode(0), writes("box closed by the session end\n"));
}

TEST_F(RunProgram, HangupIsASessionEndToo) {
  EXPECT_EXIT(std::exit(runWith([](form::FormModel&, form::CommandRunner) {
                auto window = std::make_unique<QWidget>();
                QTimer::singleShot(0, window.get(), [] { std::raise(SIGHUP); });
                return window;
              })),
              testing::ExitedWithCode(0), writes(""));
}

}  // namespace
