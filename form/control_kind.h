#pragma once
// The kinds of the window's controls, shared by the form model and the layout description.
#include <cstdint>

namespace form {

enum class ControlKind : std::uint8_t {
  // The kinds that hold data in the form model.
  EditField,     // single-line text field
  DropDownList,  // editable line with a list of items
  Label,         // one line, auto-sized to its text
  RadioButton,
  CheckBox,
  // The kinds that only stand in the window.
  PushButton,
  GroupFrame,  // etched frame without caption or items
  Bevel,       // lowered one-pixel frame, takes no input
};

}  // namespace form
