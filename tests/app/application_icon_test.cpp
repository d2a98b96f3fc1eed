#include "app/program_identity.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "test_application.h"

namespace {

// The icon is drawn, not just present: at the sizes a desktop asks for, it has both opaque
// pixels and a transparent background, and more than one colour.
TEST(MainIcon, LoadsFromTheResourceAndDrawsAtDesktopSizes) {
  shelltest::testApplication();
  ASSERT_EQ(QDir(QString::fromLatin1(app::mainIconResource)).entryList(QDir::Files).size(),
            static_cast<qsizetype>(app::mainIconSizes.size()));
  const QIcon icon = app::mainIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes().size(), static_cast<qsizetype>(app::mainIconSizes.size()));
  for (const int size : app::mainIconSizes) {
    SCOPED_TRACE(size);
    const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.width(), size);
    int opaque = 0;
    int transparent = 0;
    QRgb first = 0;
    bool coloured = false;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const QRgb pixel = image.pixel(x, y);
        if (qAlpha(pixel) == 255) {
          if (opaque++ == 0) first = pixel;
          coloured = coloured || pixel != first;
        }
        if (qAlpha(pixel) == 0) ++transparent;
      }
    }
    EXPECT_GT(opaque, size * size / 4);
    EXPECT_GT(transparent, 0);
    EXPECT_TRUE(coloured);
  }
}

std::string loadedLibraries() {
  std::ifstream maps("/proc/self/maps");
  std::stringstream loaded;
  loaded << maps.rdbuf();
  return loaded.str();
}

// Reading the icon loads no plug-in: neither the SVG icon engine nor any image-format plug-in
// (or the libraries behind them), which Qt loads to ask whether they read a file of unknown
// format.
TEST(MainIcon, ReadsWithoutPlugins) {
  shelltest::testApplication();
  ASSERT_EQ(loadedLibraries().find("/imageformats/"), std::string::npos)
      << "an image-format plug-in was loaded before the icon was read";
  const QIcon icon = app::mainIcon();
  for (const QSize& size : icon.availableSizes()) ASSERT_FALSE(icon.pixmap(size).isNull());
  const std::string loaded = loadedLibraries();
  EXPECT_EQ(loaded.find("qsvgicon"), std::string::npos);
  EXPECT_EQ(loaded.find("/imageformats/"), std::string::npos);
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > limit.count()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

bool iconSet() {
  return !QApplication::windowIcon().isNull();
}

// The application object, without the icon an earlier test of this process may have set.
void withoutIcon() {
  shelltest::testApplication();
  QApplication::setWindowIcon(QIcon());
}

// The icon comes once the window is on the screen, after its first frame, long before the
// latest time.
TEST(MainIcon, IsSetOnceTheWindowIsShown) {
  withoutIcon();
  QWidget window;
  window.show();
  app::setMainIconOnceShown(window, std::chrono::minutes(1));
  EXPECT_FALSE(iconSet());
  ASSERT_TRUE(waitUntil(iconSet, std::chrono::seconds(10)));
  EXPECT_TRUE(window.windowHandle()->isExposed());
  EXPECT_EQ(window.windowIcon().availableSizes().size(),
            static_cast<qsizetype>(app::mainIconSizes.size()));
}

TEST(MainIcon, IsSetOnceTheWindowIsShownWhenAskedBeforeTheShow) {
  withoutIcon();
  QWidget window;
  app::setMainIconOnceShown(window, std::chrono::minutes(1));
  QCoreApplication::processEvents();
  EXPECT_FALSE(iconSet());
  window.show();
  ASSERT_TRUE(waitUntil(iconSet, std::chrono::seconds(10)));
}

// A window the desktop keeps off the screen gets its icon all the same, at the latest time.
TEST(MainIcon, IsSetAtTheLatestTimeWhenTheWindowStaysOffTheScreen) {
  withoutIcon();
  QWidget window;
  app::setMainIconOnceShown(window, std::chrono::milliseconds(300));
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(waitUntil(iconSet, std::chrono::seconds(10)));
  EXPECT_GE(clock.elapsed(), 250);
  EXPECT_FALSE(window.windowHandle()->isExposed());
}

}  // namespace
