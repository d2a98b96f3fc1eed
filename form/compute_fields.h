#pragma once
// The reads and writes that both flows of the Compute command share. Each function is one step
// of a flow and performs its reads and writes in the order the flows rely on for what stands in
// the window when a step fails.
#include <string>

#include "blend/blend.h"
#include "form/form_model.h"

namespace form::compute {

// Percentages as the user typed them (21 means 21 %), oxygen, nitrogen, helium.
struct Percentages {
  blend::Extended o2{};
  blend::Extended n2{};
  blend::Extended he{};
};

// The three drop-down lists, read as numbers.
struct ListReadings {
  blend::Extended fillPressure{};
  blend::Extended residualPressure{};
  blend::Extended cylinderVolume{};
};

// Empties the error line and the hint line.
void clearMessageLines(FormModel& model);

// Empties Edit1, Edit2 and Edit3: the target row, which is the result row of the air-topping
// mode.
void clearTargetRow(FormModel& model);

// The text of an edit field as a number; numbers::ConversionError when it is not one.
blend::Extended readNumber(const FormModel& model, Control field);

// Reads the oxygen, nitrogen and helium fields of one row, in this order, with `read`.
using FieldReader = blend::Extended (*)(const FormModel& model, Control field);
Percentages readPercentages(const FormModel& model, Control o2, Control n2, Control he,
                            FieldReader read);

// The residual gas, Edit4, Edit5, Edit6 in this order.
Percentages readResidualPercentages(const FormModel& model);

// Selects the whole text of ComboBox1, ComboBox4 and ComboBox3, then reads the three selected
// texts in the same order. The selection stays, also when a read fails.
ListReadings readDropDownLists(FormModel& model);

// Percent to fraction and back, each one checked 80-bit operation.
blend::Extended fractionOf(blend::Extended percentage);
blend::Extended percentOf(blend::Extended fraction);
// Oxygen, nitrogen, helium divided by 100, in this order.
blend::GasMix fractionsOf(const Percentages& percentages);

// Writes Label28, Label29 and Label30 from a plan whose litres are computed, then Edit11 with
// the nitrox component's oxygen percentage.
void writeLitresLinesAndNitroxO2(FormModel& model, const blend::FillPlan& plan,
                                 blend::Extended nitroxO2);

// The prefix of the nitrox litres line: air for an oxygen fraction from 0.208 to 0.21.
std::string_view nitroxLinePrefix(blend::Extended nitroxO2);

std::string oneDecimalText(const FormModel& model, blend::Extended value);
std::string noDecimalsText(const FormModel& model, blend::Extended value);

}  // namespace form::compute
