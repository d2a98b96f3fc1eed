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

// What a kind of control is, for the model, the window, the page and the tools alike.

// The model holds its text: what the user types or the commands write.
constexpr bool holdsText(ControlKind kind) {
  return kind == ControlKind::EditField || kind == ControlKind::DropDownList ||
         kind == ControlKind::Label;
}

// The model holds whether it is checked.
constexpr bool holdsCheckedState(ControlKind kind) {
  return kind == ControlKind::RadioButton || kind == ControlKind::CheckBox;
}

// The user types into it: a field, or the line of a drop-down list.
constexpr bool takesTyping(ControlKind kind) {
  return kind == ControlKind::EditField || kind == ControlKind::DropDownList;
}

// A window of its own: it lies above labels and bevels and can take the focus.
constexpr bool isWindowed(ControlKind kind) {
  return kind != ControlKind::Label && kind != ControlKind::Bevel;
}

}  // namespace form
