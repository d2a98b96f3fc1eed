/*
 * Flattens one control's layout into an ordered list of named values. The page detail weaves extra
 * entries in between the shared ones, so an entry's position depends on the detail. Absent values
 * stay in the list as null.
 */
#include "form/layout_fields.h"

#include <optional>

#include "form/accessible_names.h"

namespace form {

namespace {

// Tests presence, not the number: a stored 0 stays 0.
LayoutValue orNull(std::optional<int> value) {
  if (value) return *value;
  return nullptr;
}

// Gives the label control's name, not the text it displays.
LayoutValue nameOrNull(std::optional<Control> label) {
  if (label) return std::string(controlName(*label));
  return nullptr;
}

}  // namespace

std::string_view kindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::EditField:
      return "edit";
    case ControlKind::DropDownList:
      return "list";
    case ControlKind::Label:
      return "label";
    case ControlKind::RadioButton:
      return "radio";
    case ControlKind::CheckBox:
      return "check";
    case ControlKind::PushButton:
      return "button";
    case ControlKind::GroupFrame:
      return "frame";
    case ControlKind::Bevel:
      return "bevel";
  }
  // Reached only by a value outside the cases above.
  return "";
}

// Nine fields, or 14 with the page detail.
std::vector<LayoutField> layoutFieldsOf(const ControlLayout& control, LayoutDetail detail) {
  const bool page = detail == LayoutDetail::Page;
  std::vector<LayoutField> fields;
  fields.push_back({"name", std::string(control.name)});
  if (page) fields.push_back({"kind", std::string(kindName(control.kind))});
  fields.push_back({"x", control.x});
  fields.push_back({"y", control.y});
  fields.push_back({"width", orNull(control.width)});
  fields.push_back({"height", orNull(control.height)});
  if (page) fields.push_back({"font", std::string(fontStyle(control.font).name)});
  fields.push_back({"tab", orNull(control.tab)});
  if (page) {
    fields.push_back({"listRowHeight", control.listRowHeight});
    // Not const, so that both strings can be moved out.
    AccessibleText accessible = accessibleTextOf(control.control);
    fields.push_back({"accessibleName", std::move(accessible.name)});
    fields.push_back({"accessibleDescription", std::move(accessible.description)});
  }
  // Null makes all three label fields null.
  const FieldLabels* labels = fieldLabelsOf(control.control);
  // The caption is wrapped because a bare Control and nullopt share no common type.
  fields.push_back({"caption", nameOrNull(labels ? std::optional(labels->caption) : std::nullopt)});
  fields.push_back({"secondCaption", nameOrNull(labels ? labels->secondCaption : std::nullopt)});
  fields.push_back({"unit", nameOrNull(labels ? labels->unit : std::nullopt)});
  return fields;
}

}  // namespace form
