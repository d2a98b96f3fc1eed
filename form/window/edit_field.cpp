/*
 * Lets the reason for a focus change decide whether a field selects its text.
 */
#include "form/window/edit_field.h"

#include <QFocusEvent>

namespace window {

bool selectsAllOnFocus(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      return false;
    default:
      return true;
  }
}

EditField::EditField(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(unlimitedTextLength);
}

void EditField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Comes after the base class has handled the event, so that its own focus handling cannot
  // replace this selection.
  if (selectsAllOnFocus(event->reason())) selectAll();
}

}  // namespace window
