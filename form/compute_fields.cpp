/*
 * Moves values between the form model and the blend arithmetic: field texts are parsed into
 * extended numbers, percentages are scaled to fractions, and computed results go back as formatted
 * texts. Nothing is kept here between calls; the FormModel passed in holds the texts and
 * selections, and its decimal separator serves both parsing and formatting. No function catches an
 * error, so a failing step passes it to the caller and leaves the earlier changes to the model in
 * place.
 */
#include "form/compute_fields.h"

#include "arithmetic/checked.h"
#include "numbers/number_text.h"

namespace form::compute {

namespace {

// The fractions that name the nitrox component air.
constexpr blend::Extended airO2Lowest = blend::decimal(208, 3);
// Made by the single division 21 / 100, the same one fractionOf performs on a typed 21, so both
// agree to the last bit and the inclusive comparison accepts it.
constexpr blend::Extended airO2Highest = blend::decimal(21, 2);

std::string litresLine(const FormModel& model, std::string_view prefix, blend::Extended litres) {
  const std::string amount = numbers::formatLitres(litres, model.decimalSeparator());
  constexpr std::string_view unit = " Liter";
  // Built in place: one allocation, not one for each part.
  std::string line;
  line.reserve(prefix.size() + amount.size() + unit.size());
  line.append(prefix).append(amount).append(unit);
  return line;
}

}  // namespace

void clearMessageLines(FormModel& model) {
  model.setText(roles::errorLine, "");
  model.setText(roles::hintLine, "");
}

void clearTargetRow(FormModel& model) {
  model.setText(roles::targetOxygen, "");
  model.setText(roles::targetNitrogen, "");
  model.setText(roles::targetHelium, "");
}

blend::Extended readNumber(const FormModel& model, Control field) {
  return numbers::parseNumber(model.text(field), model.decimalSeparator());
}

// Separate statements fix the order of the reads, which function arguments would not: when the
// oxygen field fails, nitrogen and helium are not read.
Percentages readPercentages(const FormModel& model, Control o2, Control n2, Control he,
                            FieldReader read) {
  Percentages row;
  row.o2 = read(model, o2);
  row.n2 = read(model, n2);
  row.he = read(model, he);
  return row;
}

Percentages readResidualPercentages(const FormModel& model) {
  return readPercentages(model, roles::residualOxygen, roles::residualNitrogen,
                         roles::residualHelium, readNumber);
}

// All three selections come before the first parse, because parsing can throw: with a bad fill
// pressure the other two lists still end up selected. Each selection must also precede its own
// selectedText.
ListReadings readDropDownLists(FormModel& model) {
  model.selectAll(roles::fillPressure);
  model.selectAll(roles::residualPressure);
  model.selectAll(roles::vesselVolume);
  const std::string& separator = model.decimalSeparator();
  ListReadings readings;
  readings.fillPressure = numbers::parseNumber(model.selectedText(roles::fillPressure), separator);
  readings.residualPressure =
      numbers::parseNumber(model.selectedText(roles::residualPressure), separator);
  readings.cylinderVolume =
      numbers::parseNumber(model.selectedText(roles::vesselVolume), separator);
  return readings;
}

// A typed 20.8 was already rounded when parsed and is rounded again here, whereas decimal(208, 3)
// rounds once; hence the two can differ in the last place.
blend::Extended fractionOf(blend::Extended percentage) {
  return (blend::Checked(percentage) / blend::kWholePercent).value();
}

blend::Extended percentOf(blend::Extended fraction) {
  return (blend::Checked(fraction) * blend::kWholePercent).value();
}

blend::GasMix fractionsOf(const Percentages& percentages) {
  blend::GasMix mix;
  mix.o2 = fractionOf(percentages.o2);
  mix.n2 = fractionOf(percentages.n2);
  mix.he = fractionOf(percentages.he);
  return mix;
}

std::string_view nitroxLinePrefix(blend::Extended nitroxO2) {
  // Judged on the fraction, not on the percentage as typed: "20,8" / 100 lies one unit in the
  // last place below 0.208 and is named nitrox, "21" / 100 is exactly 0.21 and is air. A NaN
  // fails both comparisons and is named nitrox.
  if (nitroxO2 >= airO2Lowest && nitroxO2 <= airO2Highest) return "Luft , entspricht ";
  return "Nitrox, entspricht ";
}

// Each text is complete before its setText runs, so an error while building one leaves that
// control as it was and the ones before it already rewritten.
void writeLitresLinesAndNitroxO2(FormModel& model, const blend::FillPlan& plan,
                                 blend::Extended nitroxO2) {
  model.setText(roles::oxygenLitres, litresLine(model, "O2    , entspricht ", plan.o2Litres));
  model.setText(roles::nitroxLitres,
                litresLine(model, nitroxLinePrefix(nitroxO2), plan.nitroxLitres));
  model.setText(roles::heliumLitres, litresLine(model, "He    , entspricht ", plan.heLitres));
  model.setText(roles::nitroxOxygenShown, oneDecimalText(model, percentOf(nitroxO2)));
}

std::string oneDecimalText(const FormModel& model, blend::Extended value) {
  return numbers::formatOneDecimal(value, model.decimalSeparator());
}

std::string noDecimalsText(const FormModel& model, blend::Extended value) {
  return numbers::formatNoDecimals(value, model.decimalSeparator());
}

}  // namespace form::compute
