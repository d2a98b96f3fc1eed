#include "app/program_identity.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>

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

}  // namespace
