// The Compute command in the Nitrox/Trimix and Heliair modes.
#include "blend/blend.h"
#include "blend/checked.h"
#include "form/compute_command.h"
#include "form/compute_fields.h"
#include "form/form_messages.h"

namespace form {

namespace {

using compute::Percentages;

// An empty target field means 0, so that Heliair needs only one of the three.
blend::Extended readTargetPercentage(const FormModel& model, Control field) {
  if (model.text(field).empty()) return {};
  return compute::readNumber(model, field);
}

Percentages readTargetPercentages(const FormModel& model) {
  return compute::readPercentages(model, Control::Edit1, Control::Edit2, Control::Edit3,
                                  readTargetPercentage);
}

Control targetField(blend::Gas gas) {
  switch (gas) {
    case blend::Gas::O2:
      return Control::Edit1;
    case blend::Gas::N2:
      return Control::Edit2;
    case blend::Gas::He:
      return Control::Edit3;
  }
  return Control::Edit1;
}

blend::Extended percentageOf(const blend::HeliairCompletion& completion, blend::Gas gas) {
  switch (gas) {
    case blend::Gas::O2:
      return completion.o2;
    case blend::Gas::N2:
      return completion.n2;
    case blend::Gas::He:
      return completion.he;
  }
  return completion.o2;
}

// Completes the target from its leading percentage and shows the two completed ones; the plan
// goes on with them at full precision, not with the one-decimal texts.
Percentages completeHeliair(FormModel& model, const Percentages& target) {
  const blend::HeliairCompletion completion =
      blend::completeHeliairTarget(target.o2, target.n2, target.he);
  if (!completion.completed) return target;
  for (const blend::Gas gas : completion.written)
    model.setText(targetField(gas), compute::oneDecimalText(model, percentageOf(completion, gas)));
  return Percentages{completion.o2, completion.n2, completion.he};
}

// Stage pressures are summed from the residual pressure as read, never from a rounded text.
void writePlan(FormModel& model, const blend::FillPlan& plan, blend::Extended residualPressure,
               blend::Extended nitroxO2) {
  compute::writeLitresLinesAndNitroxO2(model, plan, nitroxO2);
  model.setText(Control::Edit12, compute::oneDecimalText(model, plan.o2Add));
  model.setText(Control::Edit13, compute::oneDecimalText(model, plan.nitroxAdd));
  model.setText(Control::Edit14, compute::oneDecimalText(model, plan.heAdd));
  const blend::Checked oxygenStageEnd = blend::Checked(residualPressure) + plan.o2Add;
  model.setText(Control::Edit7, compute::oneDecimalText(model, oxygenStageEnd.value()));
  const blend::Checked heliumStageEnd = oxygenStageEnd + plan.heAdd;
  model.setText(Control::Edit9, compute::oneDecimalText(model, heliumStageEnd.value()));
  const blend::Checked nitroxStageEnd = (oxygenStageEnd + plan.nitroxAdd) + plan.heAdd;
  model.setText(Control::Edit8, compute::oneDecimalText(model, nitroxStageEnd.value()));
}

}  // namespace

void runFillPlanFlow(FormModel& model) {
  compute::clearMessageLines(model);
  const blend::Extended nitroxPercent = compute::readNumber(model, Control::Edit10);
  Percentages target = readTargetPercentages(model);
  const Percentages residual = compute::readResidualPercentages(model);
  const compute::ListReadings lists = compute::readDropDownLists(model);

  const bool heliair = model.checked(Control::RadioButton2);
  if (heliair) target = completeHeliair(model, target);

  blend::FillPlanRequest request;
  request.nitroxO2 = compute::fractionOf(nitroxPercent);
  request.target = compute::fractionsOf(target);
  request.residual = compute::fractionsOf(residual);
  request.fillPressure = lists.fillPressure;
  request.residualPressure = lists.residualPressure;
  request.cylinderVolume = lists.cylinderVolume;
  request.realGasCorrection = model.checked(Control::CheckBox1);
  const blend::FillPlan plan = blend::computeFillPlan(request);

  const bool targetValid = blend::mixSumValid(request.target);
  const bool residualValid = blend::mixSumValid(request.residual);
  if (targetValid && residualValid)
    writePlan(model, blend::computeFillLitres(plan, request.cylinderVolume),
              request.residualPressure, request.nitroxO2);
  if (!targetValid) model.setText(Control::Label33, targetMixMessage);
  if (heliair) model.setText(Control::Label34, heliairHint);
  // Written last, so that when both mixtures fail the residual gas is the one reported.
  if (!residualValid) model.setText(Control::Label33, residualGasMessage);
}

}  // namespace form
