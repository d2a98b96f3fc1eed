// What assistive technology and the font system see of the window.
#include <QAccessible>
#include <QFontInfo>

#include "form/window/window_fonts.h"
#include "form/window_layout.h"
#include "window_fixture.h"

namespace {

// Screen readers list and announce windows by their role; AT-SPI reads Window as "frame".
TEST_F(WindowTest, MainWindowIsAnnouncedAsAWindowWithItsTitle) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window_);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Window);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("QUOZMAR"));
}

// The designed faces are asked for by name; where they are missing, fontconfig's metric aliases
// give their Liberation twins, which have the same widths, and the fonts name the face they are
// drawn in. "System" has an explicit stand-in.
TEST(WindowFonts, DesignedFacesOrTheirMetricTwins) {
  const struct {
    std::string_view designed;
    const char* requested;
    const char* twin;
  } faces[] = {
      {"Times New Roman", "Times New Roman", "Liberation Serif"},
      {"Arial", "Arial", "Liberation Sans"},
      {"System", "Liberation Sans", "Liberation Sans"},
  };
  int checked = 0;
  for (const form::FontStyle& style : form::windowFonts()) {
    SCOPED_TRACE(std::string(style.name));
    const auto* face =
        std::ranges::find(faces, style.face, [](const auto& f) { return f.designed; });
    ASSERT_NE(face, std::end(faces));
    const QFont font = window::qtFont(style);
    const QString used = QFontInfo(font).family();
    EXPECT_TRUE(used == QLatin1StringView(face->requested) || used == QLatin1StringView(face->twin))
        << used.toStdString();
    EXPECT_EQ(font.family(), used);
    EXPECT_EQ(font.pixelSize(), style.pixelHeight);
    EXPECT_EQ(font.bold(), style.bold);
    EXPECT_EQ(font.italic(), style.italic);
    EXPECT_EQ(font.underline(), style.underline);
    ++checked;
  }
  EXPECT_EQ(checked, 12);
}

// An installed face is the face drawn, in every style: the face a font names is asked for by
// name, never replaced by a fixed stand-in. (Liberation Mono comes with the Liberation fonts.)
TEST(WindowFonts, AnInstalledFaceIsUsedInEveryStyle) {
  for (const bool italic : {false, true}) {
    const form::FontStyle style{
        form::FontId::Field, "test", "Liberation Mono", 19, true, italic, false, std::nullopt};
    const QFont font = window::qtFont(style);
    EXPECT_EQ(font.family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(QFontInfo(font).italic(), italic);
  }
}

}  // namespace
