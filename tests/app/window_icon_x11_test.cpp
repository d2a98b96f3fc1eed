// The program on an X display (the test runs under xvfb-run): the window manager finds the
// program icon on the main window when the window is first mapped, not later.
#include <gtest/gtest.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "app/program_identity.h"
#include "app/run_program.h"
#include "form/form_model.h"

namespace {

xcb_connection_t* connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t netWmIcon() {
  const char name[] = "_NET_WM_ICON";
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection(), xcb_intern_atom(connection(), 0, sizeof name - 1, name), nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// The widths of the images in a window's _NET_WM_ICON, as the window manager reads them.
std::vector<int> iconWidths(xcb_window_t window, xcb_atom_t icon) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection(),
      xcb_get_property(connection(), 0, window, icon, XCB_ATOM_CARDINAL, 0, UINT32_MAX / 4),
      nullptr);
  std::vector<int> widths;
  if (reply != nullptr && reply->format == 32) {
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    const std::size_t length = static_cast<std::size_t>(xcb_get_property_value_length(reply)) / 4;
    // Each image: width, height, then width * height pixels.
    for (std::size_t at = 0; at + 2 <= length; at += 2 + std::size_t{data[at]} * data[at + 1])
      widths.push_back(static_cast<int>(data[at]));
  }
  std::free(reply);
  return widths;
}

// Watches the X events of the program's own connection in the order the server sent them: which
// windows were given an icon, and what the main window carried when it was first mapped. Qt asks
// for property changes on every window it creates, so no icon escapes it.
class FirstMapWatch : public QAbstractNativeEventFilter {
 public:
  explicit FirstMapWatch(QWidget& mainWindow) : mainWindow_(mainWindow), icon_(netWmIcon()) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || mapped_) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
      case XCB_PROPERTY_NOTIFY: {
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->atom == icon_ && change->state == XCB_PROPERTY_NEW_VALUE)
          withIcon_.insert(change->window);
        break;
      }
      case XCB_MAP_NOTIFY: {
        const auto* map = static_cast<const xcb_map_notify_event_t*>(message);
        if (map->window != mainWindow_.winId()) break;
        mapped_ = true;
        iconBeforeMap_ = withIcon_.contains(map->window);
        widths_ = iconWidths(map->window, icon_);
        QTimer::singleShot(0, &mainWindow_, &QWidget::close);
        break;
      }
      default:
        break;
    }
    return false;
  }

  bool mapped() const { return mapped_; }
  bool iconBeforeMap() const { return iconBeforeMap_; }
  const std::vector<int>& widths() const { return widths_; }

 private:
  QWidget& mainWindow_;
  const xcb_atom_t icon_;
  std::set<xcb_window_t> withIcon_;
  bool mapped_ = false;
  bool iconBeforeMap_ = false;
  std::vector<int> widths_;
};

TEST(ProgramOnX11, TheMainWindowCarriesTheIconWhenItIsFirstMapped) {
  std::unique_ptr<FirstMapWatch> watch;
  const int exitCode =
      app::runProgram("shell_x11_tests", [&watch](form::FormModel&, form::CommandRunner) {
        auto window = std::make_unique<QWidget>();
        watch = std::make_unique<FirstMapWatch>(*window);
        QCoreApplication::instance()->installNativeEventFilter(watch.get());
        return window;
      });
  EXPECT_EQ(exitCode, 0);
  ASSERT_TRUE(watch != nullptr && watch->mapped());
  EXPECT_TRUE(watch->iconBeforeMap());
  EXPECT_EQ(watch->widths(),
            std::vector<int>(app::mainIconSizes.begin(), app::mainIconSizes.end()));
}

}  // namespace
