// The captions are there from the window's first frame: a desktop may withhold the activation
// that assigns them (focus-stealing prevention, a start from a terminal).
#include <QApplication>
#include <QTest>

#include "form/window_texts.h"
#include "window_fixture.h"

namespace {

struct Shown {
  std::string text;
  QRect geometry;
  friend bool operator==(const Shown&, const Shown&) = default;
};

class WindowCaptions : public WindowTest {
 protected:
  std::map<std::string, Shown> shownCaptions() const {
    std::map<std::string, Shown> shown;
    for (const form::Caption& caption : form::activationCaptions()) {
      const std::string name(form::controlName(caption.control));
      shown[name] = {shownText(control(name.c_str())), control(name.c_str()).geometry()};
    }
    return shown;
  }
};

TEST_F(WindowCaptions, ShownButNeverActivatedTheWindowHasEveryCaption) {
  // Shown, and its first frame drawn, before any event reaches it: the activation a desktop
  // would send has not arrived.
  window_.setAttribute(Qt::WA_ShowWithoutActivating);
  window_.show();
  ASSERT_TRUE(window_.isVisible());
  ASSERT_FALSE(window_.isActiveWindow());
  ASSERT_FALSE(window_.grab().isNull());
  ASSERT_FALSE(window_.isMaximized()) << "FormActivate ran";

  const std::map<std::string, Shown> beforeActivation = shownCaptions();
  for (const form::Caption& caption : form::activationCaptions()) {
    const Shown& shown = beforeActivation.at(std::string(form::controlName(caption.control)));
    EXPECT_EQ(shown.text, caption.text) << form::controlName(caption.control);
    // A label already has the size of its text.
    EXPECT_GT(shown.geometry.width(), 0) << form::controlName(caption.control);
  }

  // The activation assigns the same texts: nothing changes, neither text nor size.
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  ASSERT_TRUE(QTest::qWaitFor([this] { return window_.isMaximized(); })) << "FormActivate ran";
  EXPECT_EQ(shownCaptions(), beforeActivation);
}

}  // namespace
