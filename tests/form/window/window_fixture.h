#pragma once
// A fresh form model with a comma as decimal separator and its window, for every test. Commands
// run through a runner that records the messages of the errors they raise.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "form/form_model.h"
#include "form/window/scroll_surface.h"
#include "form/window/tqz1_f.h"

class QLabel;

class WindowTest : public ::testing::Test {
 public:
  WindowTest();

  // Shows the window maximized, as the application does, and waits for its first activation.
  void showAndActivate();

  QWidget& control(const char* name) const;
  template <class Widget>
  Widget& as(const char* name) const {
    auto* widget = qobject_cast<Widget*>(&control(name));
    if (widget == nullptr) throw std::logic_error(std::string(name) + " is of another class");
    return *widget;
  }
  QWidget& content() const;
  window::ScrollSurface& surface() const { return window_.surface(); }
  // Where the top of a control is shown, in the visible area's coordinates.
  int shownTopOf(const char* name) const;

  // The name of the control that holds the focus (a list, not its edit line), or "".
  QString focusedControl() const;
  void click(const char* name);
  void press(Qt::Key key);

  // Every data-holding control of the window shows what `reference` holds.
  void expectWindowShows(const form::FormModel& reference) const;

  form::FormModel model_{","};
  // Messages of the errors the commands raised, in order.
  std::vector<std::string> errors_;
  Tqz1_f window_{model_, [this](const std::function<void()>& command) { run(command); }};

 private:
  void run(const std::function<void()>& command);
};

// A model holding the texts and states of `model`, not observed by any window.
form::FormModel copyOf(const form::FormModel& model);

// The text a widget shows as the user reads it.
std::string shownText(const QWidget& widget);
