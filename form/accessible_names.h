#pragma once
// Names for screen readers. A field has no text of its own that says what it holds; sighted
// users read that from the captions around it ("Restgas:" and "%He" label the residual helium
// field). Each data field gets those captions as its accessible name, and the unit or remark
// beside it as its description. Labels, buttons, radio buttons and the check box are read by
// their own texts and need nothing.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "form/controls.h"

namespace form {

// The captions that label one field, left to right as they stand on screen.
struct FieldLabels {
  Control control;
  Control caption;                       // the label naming the field
  std::optional<Control> secondCaption;  // the column's label, where the field has one
  std::string_view gas;                  // the row's gas, for the columns under one heading
  std::optional<Control> unit;           // the unit label right of the field
};

// Every data field that is named by the captions around it.
std::span<const FieldLabels> namedFields();

// The captions of one data field; null for a control that is read by its own text.
const FieldLabels* fieldLabelsOf(Control control);

struct AccessibleText {
  std::string name;         // UTF-8
  std::string description;  // empty when nothing stands beside the field
};

// The accessible name and description of a data field, built from the captions the window's
// first activation gives the labels around it; both empty for any other control.
AccessibleText accessibleTextOf(Control control);

}  // namespace form
