// The repeated request to show the main window, where there is no X connection to ask: the
// offscreen platform answers for X11 but has none, and the program must run on there.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "platform/desktop.h"
#include "test_application.h"

namespace {

TEST(ShowRequestRepeat, OutlastsSeveralPeriodsWithoutAnXConnection) {
  shelltest::testApplication();
  QWidget window;
  window.show();
  const platform::ShowRequestRepeat repeat(static_cast<std::uintptr_t>(window.winId()));
  // The request is looked at twice a second: three periods of events reach a check.
  QEventLoop loop;
  QTimer::singleShot(1600, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
