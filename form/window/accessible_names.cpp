#include "form/window/accessible_names.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "form/accessible_names.h"
#include "form/window/qt_text.h"

namespace window {

void nameFieldsForScreenReaders(const std::function<QWidget*(form::Control control)>& controlOf) {
  for (const form::FieldLabels& field : form::namedFields()) {
    QWidget* widget = controlOf(field.control);
    if (widget == nullptr) continue;
    const form::AccessibleText text = form::accessibleTextOf(field.control);
    const QString name = qt(text.name);
    const QString description = qt(text.description);
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
    // On Linux a drop-down list is announced by its current text and by the label that labels
    // it; its line, which takes the typing, carries the name.
    if (auto* list = qobject_cast<QComboBox*>(widget); list != nullptr && list->lineEdit()) {
      list->lineEdit()->setAccessibleName(name);
      list->lineEdit()->setAccessibleDescription(description);
      if (auto* label = qobject_cast<QLabel*>(controlOf(field.caption))) label->setBuddy(list);
    }
  }
}

}  // namespace window
