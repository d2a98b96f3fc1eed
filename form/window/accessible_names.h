#pragma once
// Names for screen readers. A field has no text of its own that says what it holds; sighted
// users read that from the captions around it ("Restgas:" and "%He" label the residual helium
// field). Each data field gets those captions as its accessible name, and the unit or remark
// beside it as its description. Labels, buttons, radio buttons and the check box are read by
// their own texts and need nothing.
#include <QString>
#include <functional>

#include "form/controls.h"

class QWidget;

namespace window {

struct AccessibleText {
  QString name;
  QString description;  // empty when nothing stands beside the field
};

// The accessible name and description of a data field, built from the captions the window's
// first activation gives the labels around it; both empty for any other control.
AccessibleText accessibleTextOf(form::Control control);

// Gives every data field of the window its accessible name and description.
void nameFieldsForScreenReaders(const std::function<QWidget*(form::Control control)>& controlOf);

}  // namespace window
