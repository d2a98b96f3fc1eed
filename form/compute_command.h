#pragma once
// The Compute command of the button "Berechnen".
//
// Errors are not caught here: a text that is not a number (numbers::ConversionError) or a
// floating-point fault (blend::FloatingPointError) ends the command at the failing step, and
// nothing is rolled back, so every text written before that step keeps its new value. The caller
// (the window's event handling) reports the error.
#include "form/form_model.h"

namespace form {

// Runs the top-up flow when RadioButton3 is checked and, testing the button again afterwards,
// the fill-plan flow when it is not.
void Button2Click(FormModel& model);

// Nitrox/Trimix and Heliair: the fill plan from the target mixture (fill_plan_flow.cpp).
void runFillPlanFlow(FormModel& model);

// Air-topping: the mixture after topping up the residual gas, and its nitrox stage
// (top_up_flow.cpp).
void runTopUpFlow(FormModel& model);

}  // namespace form
