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
// give their Liberation twins, which have the same widths. "System" has an explicit stand-in.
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
    const auto* face = std::ranges::find(faces, style.face, [](const auto& f) { return f.designed; });
    ASSERT_NE(face, std::end(faces));
    const QFont font = window::qtFont(style);
    EXPECT_EQ(font.family(), QString::fromLatin1(face->requested));
    const QString used = QFontInfo(font).family();
    EXPECT_TRUE(used == QLatin1StringView(face->requested) || used == QLatin1StringView(face->twin))
        << used.toStdString();
    ++checked;
  }
  EXPECT_EQ(checked, 12);
}

}  // namespace
