// The program icon reads without loading a plug-in, as the process's mapped libraries show.
#include "app/program_identity.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QPixmap>

#include <fstream>
#include <sstream>
#include <string>

#include "test_application.h"

namespace {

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
