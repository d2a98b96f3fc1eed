/*
 * Switches the form between its three modes by writing to the model alone. selectRadioButton moves
 * the exclusive selection first and then runs the handler of the chosen mode. Each handler sets
 * the hint line, and two of them also clear the target row.
 */
#include "form/mode_handlers.h"

#include <stdexcept>
#include <string>

#include "form/compute_fields.h"
#include "form/form_messages.h"

namespace form {

void RadioButton1Click(FormModel& model) {
  model.setText(roles::hintLine, "");
}

void RadioButton2Click(FormModel& model) {
  model.setText(roles::hintLine, heliairHint);
  compute::clearTargetRow(model);
}

void RadioButton3Click(FormModel& model) {
  model.setText(roles::hintLine, airToppingHint);
  compute::clearTargetRow(model);
  model.setText(roles::residualOxygen, "10");
  model.setText(roles::residualNitrogen, "40");
  model.setText(roles::residualHelium, "50");
  model.setText(roles::residualPressure, "60");
  model.setChecked(roles::realGasCorrection, false);
}

void selectRadioButton(FormModel& model, Control radioButton) {
  // Checked before anything is written, so a wrong control leaves the model as it was.
  if (kindOf(radioButton) != ControlKind::RadioButton)
    throw std::logic_error("form: " + std::string(controlName(radioButton)) +
                           " is not a mode radio button");
  // Without this, choosing the selected air-topping button again would overwrite residual values
  // the user has typed with 10, 40, 50 and 60.
  if (model.checked(radioButton)) return;
  // The selection changes first, as with the toolkit's own buttons: the handler sees its button
  // selected and the other two not.
  for (const Control button : modeButtons) model.setChecked(button, button == radioButton);
  switch (radioButton) {
    case roles::nitroxTrimixMode:
      RadioButton1Click(model);
      break;
    case roles::heliairMode:
      RadioButton2Click(model);
      break;
    default:
      RadioButton3Click(model);
      break;
  }
}

}  // namespace form
