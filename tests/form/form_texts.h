#pragma once
// Every text of a form model by control name, so that a test can compare a whole window at
// once and a failure names the fields that differ.
#include <map>
#include <string>

#include "form/form_model.h"

namespace form::testing {

using Texts = std::map<std::string, std::string>;

inline bool holdsText(Control control) {
  return form::holdsText(kindOf(control));
}

inline Texts textsOf(const FormModel& model) {
  Texts texts;
  for (std::size_t i = 0; i < dataControlCount; ++i) {
    const auto control = static_cast<Control>(i);
    if (holdsText(control)) texts[std::string(controlName(control))] = model.text(control);
  }
  return texts;
}

inline void setTexts(FormModel& model, const std::map<Control, std::string>& texts) {
  for (const auto& [control, text] : texts) model.setText(control, text);
}

}  // namespace form::testing
