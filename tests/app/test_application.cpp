#include "test_application.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <memory>

// Off the screen, where the build names no other platform: the Windows build has only Windows'
// own, and Wine does not hand QT_QPA_PLATFORM on to a Windows program.
#ifndef QUOZMAR_TEST_PLATFORM
#define QUOZMAR_TEST_PLATFORM "offscreen"
#endif

namespace shelltest {
namespace {

constexpr char testPlatform[] = QUOZMAR_TEST_PLATFORM;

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
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", testPlatform);
    application = std::make_unique<app::ShellApplication>(argc, argv, testTitle);
  }
  return *application;
}

}  // namespace shelltest
