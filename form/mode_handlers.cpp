#include "form/mode_handlers.h"

#include <stdexcept>
#include <string>

#include "form/compute_fields.h"
#include "form/form_messages.h"

namespace form {

void RadioButton1Click(FormModel& model) {
  model.setText(Control::Label34, "");
}

void RadioButton2Click(FormModel& model) {
  model.setText(Control::Label34, heliairHint);
  compute::clearTargetRow(model);
}

void RadioButton3Click(FormModel& model) {
  model.setText(Control::Label34, airToppingHint);
  compute::clearTargetRow(model);
  model.setText(Control::Edit4, "10");
  model.setText(Control::Edit5, "40");
  model.setText(Control::Edit6, "50");
  model.setText(Control::ComboBox4, "60");
  model.setChecked(Control::CheckBox1, false);
}

void selectRadioButton(FormModel& model, Control radioButton) {
  if (kindOf(radioButton) != ControlKind::RadioButton)
    throw std::logic_error("form: " + std::string(controlName(radioButton)) +
                           " is not a mode radio button");
  if (model.checked(radioButton)) return;
  // The selection changes first, as with the toolkit's own buttons: the handler sees its button
  // selected and the other two not.
  for (const Control button : modeButtons) model.setChecked(button, button == radioButton);
  switch (radioButton) {
    case Control::RadioButton1:
      RadioButton1Click(model);
      break;
    case Control::RadioButton2:
      RadioButton2Click(model);
      break;
    default:
      RadioButton3Click(model);
      break;
  }
}

}  // namespace form
