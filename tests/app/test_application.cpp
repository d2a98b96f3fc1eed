#include "test_application.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <memory>

namespace shelltest {
namespace {

int argc = 1;
char name[] = "shell_tests";
char* argv[] = {name, nullptr};
std::unique_ptr<app::ShellApplication> application;

// The application ends with the test program, before the libraries it uses are unloaded, so
// that the toolkit releases what it holds.
class ApplicationEnd : public testing::Environment {
 public:
  void TearDown() override { application.reset(); }
};
[[maybe_unused]] testing::Environment* const applicationEnd =
    testing::AddGlobalTestEnvironment(new ApplicationEnd);

}  // namespace

app::ShellApplication& testApplication() {
  if (!application) {
    // Off the screen unless the test names a platform (the Windows build has only its own).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<app::ShellApplication>(argc, argv, testTitle);
  }
  return *application;
}

}  // namespace shelltest
