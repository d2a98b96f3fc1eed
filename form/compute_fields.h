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
  long double o2 = 0.0L;
  long double n2 = 0.0L;
  long double he = 0.0L;
};

// The three drop-down lists, read as numbers.
struct ListReadings {
  long double fillPressure = 0.0L;
  long double residualPressure = 0.0L;
  long double cylinderVolume = 0.0L;
};

// Empties the error line and the hint line.
void clearMessageLines(FormModel& model);

// Empties Edit1, Edit2 and Edit3: the target row, which is the result row of the air-topping
// mode.
void clearTargetRow(FormModel& model);

// The text of an edit field as a number; numbers::ConversionError when it is not one.
long double readNumber(const FormModel& model, Control field);

// Reads the oxygen, nitrogen and helium fields of one row, in this order, with `read`.
using FieldReader = long double (*)(const FormModel& model, Control field);
Percentages readPercentages(const FormModel& model, Control o2, Control n2, Control he,
                            FieldReader read);

// The residual gas, Edit4, Edit5, Edit6 in this order.
Percentages readResidualPercentages(const FormModel& model);

// Selects the whole text of ComboBox1, ComboBox4 and ComboBox3, then reads the three selected
// texts in the same order. The selection stays, also when a read fails.
ListReadings readDropDownLists(FormModel& model);

// Percent to fraction and back, each one checked 80-bit operation.
long double fractionOf(long double percent);
long double percentOf(long double fraction);
// Oxygen, nitrogen, helium divided by 100, in this order.
blend::GasMix fractionsOf(const Percentages& percentages);

// Writes Label28, Label29 and Label30 from a plan whose litres are computed, then Edit11 with
// the nitrox component's oxygen percentage.
void writeLitresLinesAndNitroxO2(FormModel& model, const blend::FillPlan& plan,
                                 long double nitroxO2);

// The prefix of the nitrox litres line: air for an oxygen fraction from 0.208 to 0.21.
std::string_view nitroxLinePrefix(long double nitroxO2);

std::string oneDecimalText(const FormModel& model, long double value);
std::string noDecimalsText(const FormModel& model, long double value);

}  // namespace form::compute
