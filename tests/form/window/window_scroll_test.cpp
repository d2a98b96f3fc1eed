// Scrolling on a screen high enough for the whole content (the default offscreen screen,
// 800 by 800), and the restored window.
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "form/window/scroll_surface.h"
#include "window_fixture.h"

namespace {

// Before it is shown, the window holds the offsets it opens at, as far as its screen allows:
// 168 down and none across.
TEST_F(WindowTest, StoresItsOpeningOffsetsAtLoad) {
  EXPECT_EQ(surface().storedOffset(), QPoint(0, 168));
}

class WindowScroll : public WindowTest {
 protected:
  void SetUp() override { showAndActivate(); }
};

TEST_F(WindowScroll, MaximizedOnAHighScreenShowsTheHeadingWithoutVerticalBar) {
  ASSERT_GE(surface().viewport()->height(), 545);
  EXPECT_EQ(surface().storedOffset(), QPoint(0, 0));
  EXPECT_FALSE(surface().verticalScrollBar()->isVisible());
  EXPECT_EQ(shownTopOf("label1"), 16);
}

TEST_F(WindowScroll, RestoredWindowHasItsBoundsAndBothBarsWithoutScrollingDown) {
  window_.showNormal();
  ASSERT_TRUE(QTest::qWaitFor([this] { return window_.frameGeometry().size() == QSize(770, 420); }))
      << "outer size " << window_.frameGeometry().width() << "x"
      << window_.frameGeometry().height();
  EXPECT_EQ(window_.frameGeometry().topLeft(), QPoint(196, 146));
  EXPECT_TRUE(surface().verticalScrollBar()->isVisible());
  EXPECT_TRUE(surface().horizontalScrollBar()->isVisible());
  // The window opened at the top; growing ranges never scroll it down again.
  EXPECT_EQ(surface().storedOffset(), QPoint(0, 0));
  EXPECT_EQ(shownTopOf("label1"), 16);

  // Scrolled to the bottom, the focus entering the first field scrolls up just to its top.
  QScrollBar& vertical = *surface().verticalScrollBar();
  vertical.setValue(vertical.maximum());
  ASSERT_GT(vertical.value(), 136);
  control("Button2").setFocus(Qt::TabFocusReason);  // fully visible: nothing moves
  ASSERT_EQ(vertical.value(), vertical.maximum());
  control("Edit1").setFocus(Qt::TabFocusReason);
  EXPECT_EQ(vertical.value(), 136);
}

}  // namespace
