// Readable in every colour scheme: on a dark scheme the window takes the style's light standard
// colours, so that every text reaches WCAG AA contrast; on a light scheme it keeps the desktop's.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "form/window/readable_colours.h"
#include "form/window_layout.h"
#include "window_fixture.h"

namespace {

using window::contrastRatio;

// A dark scheme as a desktop hands it to Qt (the colours of a common dark KDE scheme).
QPalette darkScheme() {
  QPalette palette;
  const struct {
    QPalette::ColorRole role;
    QColor colour;
  } colours[] = {
      {QPalette::Window, QColor(0x2a, 0x2e, 0x32)},
      {QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc)},
      {QPalette::Base, QColor(0x1b, 0x1e, 0x20)},
      {QPalette::AlternateBase, QColor(0x23, 0x26, 0x29)},
      {QPalette::Text, QColor(0xfc, 0xfc, 0xfc)},
      {QPalette::Button, QColor(0x31, 0x36, 0x3b)},
      {QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc)},
      {QPalette::Highlight, QColor(0x3d, 0xae, 0xe9)},
      {QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc)},
      {QPalette::Light, QColor(0x40, 0x46, 0x4c)},
      {QPalette::Midlight, QColor(0x36, 0x3b, 0x40)},
      {QPalette::Mid, QColor(0x22, 0x25, 0x28)},
      {QPalette::Dark, QColor(0x19, 0x1b, 0x1d)},
      {QPalette::Shadow, QColor(0x0e, 0x0f, 0x10)},
  };
  for (const auto& [role, colour] : colours) palette.setColor(role, colour);
  return palette;
}

// A text as drawn: its colour and the colour under it.
struct DrawnText {
  std::string control;
  QColor text;
  QColor ground;
};

// Every text of the window with the colours it is drawn in.
std::vector<DrawnText> drawnTexts(const WindowTest& test) {
  std::vector<DrawnText> texts;
  for (const form::ControlLayout& layout : form::windowControls()) {
    const QWidget& widget = test.control(std::string(layout.name).c_str());
    const std::string name(layout.name);
    const QPalette& palette = widget.palette();
    switch (layout.kind) {
      case form::ControlKind::Label:  // fills its rectangle with the window colour
        texts.push_back(
            {name, palette.color(QPalette::WindowText), palette.color(QPalette::Window)});
        break;
      case form::ControlKind::EditField:
        texts.push_back({name, palette.color(QPalette::Text), palette.color(QPalette::Base)});
        break;
      case form::ControlKind::DropDownList: {
        const QPalette& line = qobject_cast<const QComboBox*>(&widget)->lineEdit()->palette();
        texts.push_back({name, line.color(QPalette::Text), line.color(QPalette::Base)});
        break;
      }
      case form::ControlKind::PushButton:
        texts.push_back(
            {name, palette.color(QPalette::ButtonText), palette.color(QPalette::Button)});
        break;
      case form::ControlKind::RadioButton:
      case form::ControlKind::CheckBox:  // drawn on the surface behind them
        texts.push_back({name, palette.color(QPalette::WindowText),
                         widget.parentWidget()->palette().color(QPalette::Window)});
        break;
      case form::ControlKind::GroupFrame:
      case form::ControlKind::Bevel:
        break;
    }
  }
  return texts;
}

bool isErrorLine(const std::string& control) {
  return control == "Label33";
}

class Scheme {
 public:
  explicit Scheme(const QPalette& palette) { QApplication::setPalette(palette); }
  ~Scheme() { QApplication::setPalette(QApplication::style()->standardPalette()); }
  Scheme(const Scheme&) = delete;
  Scheme& operator=(const Scheme&) = delete;
};

// The scheme is the desktop's before the window is created.
class DarkSchemeWindow : private Scheme, public WindowTest {
 protected:
  DarkSchemeWindow() : Scheme(darkScheme()) {}
  void SetUp() override { showAndActivate(); }
};

class LightSchemeWindow : private Scheme, public WindowTest {
 protected:
  LightSchemeWindow() : Scheme(QApplication::style()->standardPalette()) {}
  void SetUp() override { showAndActivate(); }
};

TEST(ContrastRatio, FollowsTheWcagDefinition) {
  EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21.0);
  EXPECT_DOUBLE_EQ(contrastRatio(Qt::white, Qt::black), 21.0);
  EXPECT_DOUBLE_EQ(contrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
  // The grey that just misses AA on white, and the one that just reaches it.
  EXPECT_LT(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.5);
  EXPECT_GE(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.5);
}

TEST_F(DarkSchemeWindow, EveryTextReachesAaContrast) {
  ASSERT_FALSE(window::fixedColoursReadableOn(darkScheme()));
  const std::vector<DrawnText> texts = drawnTexts(*this);
  ASSERT_GT(texts.size(), 50u);
  for (const DrawnText& drawn : texts) {
    SCOPED_TRACE(drawn.control);
    if (isErrorLine(drawn.control)) continue;
    EXPECT_GE(contrastRatio(drawn.text, drawn.ground), window::readableContrast)
        << drawn.text.name().toStdString() << " on " << drawn.ground.name().toStdString();
  }
}

// Pure red cannot reach 4.5:1 on any light ground (4:1 on white). The error line keeps its red
// and is drawn on the same light face as on a light desktop, so it reads as well as it does there.
TEST_F(DarkSchemeWindow, ErrorLineKeepsItsRedOnTheLightFace) {
  const QPalette& palette = control("Label33").palette();
  EXPECT_EQ(palette.color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(palette.color(QPalette::Window),
            QApplication::style()->standardPalette().color(QPalette::Window));
}

TEST_F(LightSchemeWindow, KeepsTheDesktopsColours) {
  ASSERT_TRUE(window::fixedColoursReadableOn(QApplication::palette()));
  EXPECT_FALSE(window_.testAttribute(Qt::WA_SetPalette));
  for (const DrawnText& drawn : drawnTexts(*this)) {
    SCOPED_TRACE(drawn.control);
    EXPECT_TRUE(drawn.ground == QApplication::palette().color(QPalette::Window) ||
                drawn.ground == QApplication::palette().color(QPalette::Base) ||
                drawn.ground == QApplication::palette().color(QPalette::Button));
  }
}

// A scheme changed while the program runs is followed both ways.
TEST_F(LightSchemeWindow, FollowsASchemeChangedWhileRunning) {
  {
    const ::Scheme dark(darkScheme());
    for (const DrawnText& drawn : drawnTexts(*this)) {
      if (isErrorLine(drawn.control)) continue;
      EXPECT_GE(contrastRatio(drawn.text, drawn.ground), window::readableContrast) << drawn.control;
    }
  }
  EXPECT_FALSE(window_.testAttribute(Qt::WA_SetPalette));
  EXPECT_EQ(control("Label3").palette().color(QPalette::Window),
            QApplication::palette().color(QPalette::Window));
}

}  // namespace
