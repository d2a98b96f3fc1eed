#pragma once
// The Qt widget for each kind of control in the layout description.
#include "form/window_layout.h"

class QWidget;

namespace window {

// Creates the widget for `layout` as a child of `parent`: named after the control, at its place
// and size (labels take the size of their text), in its font. Captions and texts are set later.
QWidget* createControl(const form::ControlLayout& layout, QWidget& parent);

}  // namespace window
