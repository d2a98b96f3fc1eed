// One QApplication for the whole test program, created only when tests run (not when CTest
// lists them), on the platform that QT_QPA_PLATFORM names.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

class QtApplication : public ::testing::Environment {
 public:
  void SetUp() override { application_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char name_[12] = "window_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] const ::testing::Environment* const application =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
