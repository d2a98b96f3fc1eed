#pragma once
// The three mode radio buttons: selecting one prepares the input fields for its mode.
#include <array>

#include "form/form_model.h"

namespace form {

// The three mode radio buttons, one exclusive group.
inline constexpr std::array modeButtons{Control::RadioButton1, Control::RadioButton2,
                                        Control::RadioButton3};

// Nitrox/Trimix: empties the hint line; the target fields keep what they hold.
void RadioButton1Click(FormModel& model);
// Heliair: shows the hint that one target percentage is enough and empties the target row.
void RadioButton2Click(FormModel& model);
// Air-topping: the target row becomes the result row, the residual gas row gets an example
// trimix, and the helium correction is switched off (it never applies to a top-up).
void RadioButton3Click(FormModel& model);

// The user selects `radioButton` (by mouse or keyboard): it becomes the only selected one of
// the three, and its handler runs. Selecting the button that is selected already does nothing.
// Any control other than the three radio buttons is a programming error (std::logic_error).
void selectRadioButton(FormModel& model, Control radioButton);

}  // namespace form
