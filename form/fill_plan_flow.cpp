// The Compute command in the Nitrox/Trimix and Heliair modes.
#include "arithmetic/checked.h"
#include "blend/blend.h"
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
  return compute::readPercentages(model, roles::targetOxygen, roles::targetNitrogen,
                                  roles::targetHelium, readTargetPercentage);
}

Control targetField(blend::Gas gas) {
  switch (gas) {
    case blend::Gas::O2:
      return roles::targetOxygen;
    case blend::Gas::N2:
      return roles::targetNitrogen;
    case blend::Gas::He:
      return roles::targetHelium;
  }
  return roles::targetOxygen;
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
  model.setText(roles::oxygenAdded, compute::oneDecimalText(model, plan.o2Add));
  model.setText(roles::nitroxAdded, compute::oneDecimalText(model, plan.nitroxAdd));
  model.setText(roles::heliumAdded, compute::oneDecimalText(model, plan.heAdd));
  const blend::Checked oxygenStageEnd = blend::Checked(residualPressure) + plan.o2Add;
  model.setText(roles::oxygenStageEnd, compute::oneDecimalText(model, oxygenStageEnd.value()));
  const blend::Checked heliumStageEnd = oxygenStageEnd + plan.heAdd;
  model.setText(roles::heliumStageEnd, compute::oneDecimalText(model, heliumStageEnd.value()));
  const blend::Checked nitroxStageEnd = (oxygenStageEnd + plan.nitroxAdd) + plan.heAdd;
  model.setText(roles::nitroxStageEnd, compute::oneDecimalText(model, nitroxStageEnd.value()));
}

}  // namespace

void runFillPlanFlow(FormModel& model) {
  compute::clearMessageLines(model);
  const blend::Extended nitroxPercent = compute::readNumber(model, roles::nitroxOxygen);
  Percentages target = readTargetPercentages(model);
  const Percentages residual = compute::readResidualPercentages(model);
  const compute::ListReadings lists = compute::readDropDownLists(model);

  const bool heliair = model.checked(roles::heliairMode);
  if (heliair) target = completeHeliair(model, target);

  blend::FillPlanRequest request;
  request.nitroxO2 = compute::fractionOf(nitroxPercent);
  request.target = compute::fractionsOf(target);
  request.residual = compute::fractionsOf(residual);
  request.fillPressure = lists.fillPressure;
  request.residualPressure = lists.residualPressure;
  request.cylinderVolume = lists.cylinderVolume;
  request.realGasCorrection = model.checked(roles::realGasCorrection);
  const blend::FillPlan plan = blend::computeFillPlan(request);

  const bool targetValid = blend::mixSumValid(request.target);
  const bool residualValid = blend::mixSumValid(request.residual);
  if (targetValid && residualValid)
    writePlan(model, blend::computeFillLitres(plan, request.cylinderVolume),
              request.residualPressure, request.nitroxO2);
  if (!targetValid) model.setText(roles::errorLine, targetMixMessage);
  if (heliair) model.setText(roles::hintLine, heliairHint);
  // Written last, so that when both mixtures fail the residual gas is the one reported.
  if (!residualValid) model.setText(roles::errorLine, residualGasMessage);
}

}  // namespace form
