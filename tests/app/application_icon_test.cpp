#include "app/program_identity.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>

#include <fstream>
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

}  // namespace
