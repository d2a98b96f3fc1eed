// Scrolling on a screen whose maximized client area is 500 pixels high and wide enough for the
// content: the program runs on an offscreen screen of 1000 by 500 pixels without frames.
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "form/window/scroll_surface.h"
#include "window_fixture.h"

namespace {

class SmallScreenScroll : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(QApplication::primaryScreen()->availableGeometry().height(), 500)
        << "run with the 1000 by 500 offscreen screen";
    showAndActivate();
    ASSERT_EQ(surface().viewport()->height(), 500);
  }
};

TEST_F(SmallScreenScroll, OpensScrolledByTheOverhangWithAVerticalBar) {
  // 545 high content in 500 pixels: scrolled by 45, not by the stored 168.
  EXPECT_EQ(surface().storedOffset(), QPoint(0, 45));
  EXPECT_EQ(surface().verticalScrollBar()->value(), 45);
  EXPECT_TRUE(surface().verticalScrollBar()->isVisible());
  EXPECT_FALSE(surface().horizontalScrollBar()->isVisible());
  EXPECT_EQ(shownTopOf("label1"), 16 - 45);

  surface().verticalScrollBar()->setValue(0);
  EXPECT_EQ(shownTopOf("label1"), 16);
  EXPECT_EQ(surface().storedOffset(), QPoint(0, 0));
}

TEST_F(SmallScreenScroll, ALargerWindowNeverScrollsFurtherDown) {
  window_.showNormal();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !window_.isMaximized(); }));
  QApplication::processEvents();
  EXPECT_EQ(surface().storedOffset().y(), 45);
  EXPECT_EQ(surface().verticalScrollBar()->value(), 45);
}

TEST_F(SmallScreenScroll, AFocusedControlIsScrolledJustIntoView) {
  const struct {
    int offset;
    const char* focus;
    int expected;
  } cases[] = {
      {0, "Edit8", 534 - 500},                       // lower edge 534 brought to the bottom
      {20, "Edit13", 536 - 500}, {0, "Button2", 0},  // 296..393 visible already
      {45, "Edit1", 45},         {10, "CheckBox1", 10},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.focus);
    surface().verticalScrollBar()->setValue(step.offset);
    control("Edit12").setFocus(Qt::TabFocusReason);  // 432..456: visible at every offset here
    surface().verticalScrollBar()->setValue(step.offset);
    control(step.focus).setFocus(Qt::TabFocusReason);
    EXPECT_EQ(surface().verticalScrollBar()->value(), step.expected);
  }
  // Tab does the same, without a margin.
  surface().verticalScrollBar()->setValue(0);
  control("Edit9").setFocus(Qt::TabFocusReason);
  press(Qt::Key_Tab);
  EXPECT_EQ(focusedControl(), QStringLiteral("Edit10"));
  press(Qt::Key_Tab);
  EXPECT_EQ(focusedControl(), QStringLiteral("Edit11"));
  EXPECT_EQ(surface().verticalScrollBar()->value(), 536 - 500);
}

}  // namespace
