/*
 * Drives the window as a user would and reads it back as text for the window tests. Commands
 * started by the window pass through run, which keeps the message of a raised blend::Error in
 * errors_ for the test to inspect. Names become widgets in control, which the clicking and reading
 * methods share, while press follows the keyboard focus and so needs an active window first.
 */
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "blend/errors.h"
#include "form/window/scroll_surface.h"

WindowTest::WindowTest() = default;

// Only blend::Error is recorded; any other exception passes on to the caller.
void WindowTest::run(const std::function<void()>& command) {
  try {
    command();
  } catch (const blend::Error& error) {
    errors_.emplace_back(error.what());
  }
}

// A failed ASSERT leaves just this function, but when it is called from SetUp, googletest then
// skips the test body too.
void WindowTest::showAndActivate() {
  window_.showMaximized();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  ASSERT_TRUE(QTest::qWaitFor([this] { return window_.isMaximized(); })) << "not maximized";
  // Delivers events still queued after maximizing, so geometry read next is settled.
  QApplication::processEvents();
}

// Throws on an unknown name, so a misspelt one fails with that name in the message.
QWidget& WindowTest::control(const char* name) const {
  const std::optional<form::Control> control = form::controlByName(name);
  if (!control) throw std::logic_error(std::string("no control ") + name);
  return *window_.control(*control);
}

QWidget& WindowTest::content() const {
  return *window_.surface().content();
}

int WindowTest::shownTopOf(const char* name) const {
  return control(name).mapTo(surface().viewport(), QPoint(0, 0)).y();
}

QString WindowTest::focusedControl() const {
  // Climbs to the direct child of the content, so a list's edit line reports the list; focus
  // elsewhere climbs to null and gives "".
  const QWidget* focus = QApplication::focusWidget();
  while (focus != nullptr && focus->parentWidget() != &content()) focus = focus->parentWidget();
  return focus == nullptr ? QString() : focus->objectName();
}

void WindowTest::click(const char* name) {
  QWidget& widget = control(name);
  // Near the left end: on the mark of a radio button or check box, inside any button.
  QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(6, widget.height() / 2));
}

void WindowTest::press(Qt::Key key) {
  QTest::keyClick(QApplication::focusWidget(), key);
}

// Relies on the data-holding controls having the indices from 0 up to dataControlCount.
form::FormModel copyOf(const form::FormModel& model) {
  form::FormModel copy(model.decimalSeparator());
  for (std::size_t index = 0; index < form::dataControlCount; ++index) {
    const auto control = static_cast<form::Control>(index);
    switch (form::kindOf(control)) {
      case form::ControlKind::RadioButton:
      case form::ControlKind::CheckBox:
        copy.setChecked(control, model.checked(control));
        break;
      default:
        copy.setText(control, model.text(control));
        break;
    }
  }
  return copy;
}

std::string shownText(const QWidget& widget) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->text().toStdString();
  if (const auto* list = qobject_cast<const QComboBox*>(&widget))
    return list->currentText().toStdString();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text().toStdString();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
    return button->text().toStdString();
  // Frames and other widgets without a text of their own give an empty string.
  return {};
}

void WindowTest::expectWindowShows(const form::FormModel& reference) const {
  for (std::size_t index = 0; index < form::dataControlCount; ++index) {
    const auto control = static_cast<form::Control>(index);
    const std::string name(form::controlName(control));
    const QWidget& widget = this->control(name.c_str());
    switch (form::kindOf(control)) {
      case form::ControlKind::RadioButton:
      case form::ControlKind::CheckBox:
        EXPECT_EQ(qobject_cast<const QAbstractButton*>(&widget)->isChecked(),
                  reference.checked(control))
            << name;
        break;
      default:
        EXPECT_EQ(shownText(widget), reference.text(control)) << name;
        break;
    }
  }
}
