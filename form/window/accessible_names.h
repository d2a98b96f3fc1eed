#pragma once
// Names for screen readers: each data field of the window gets the accessible name and
// description the form gives it (form/accessible_names.h).
#include <functional>

#include "form/controls.h"

class QWidget;

namespace window {

// Gives every data field of the window its accessible name and description.
void nameFieldsForScreenReaders(const std::function<QWidget*(form::Control control)>& controlOf);

}  // namespace window
