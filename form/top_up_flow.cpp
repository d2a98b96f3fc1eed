// The Compute command in the air-topping mode: the target row shows the mixture that topping up
// gives, and the plan fields show only the nitrox stage.
#include "blend/blend.h"
#include "blend/checked.h"
#include "form/compute_command.h"
#include "form/compute_fields.h"
#include "form/form_messages.h"

namespace form {

namespace {

void writeMixture(FormModel& model, const blend::GasMix& mixture) {
  model.setText(Control::Edit1, compute::oneDecimalText(model, compute::percentOf(mixture.o2)));
  model.setText(Control::Edit2, compute::oneDecimalText(model, compute::percentOf(mixture.n2)));
  model.setText(Control::Edit3, compute::oneDecimalText(model, compute::percentOf(mixture.he)));
}

// The oxygen and helium stages are shown as "0": topping up fills the nitrox stage only.
void writeNitroxStage(FormModel& model, const blend::FillPlan& plan,
                      blend::Extended residualPressure, blend::Extended nitroxO2) {
  compute::writeLitresLinesAndNitroxO2(model, plan, nitroxO2);
  model.setText(Control::Edit12, "0");
  model.setText(Control::Edit13, compute::noDecimalsText(model, plan.nitroxAdd));
  model.setText(Control::Edit14, "0");
  model.setText(Control::Edit7, "0");
  model.setText(Control::Edit9, "0");
  const blend::Checked nitroxStageEnd = blend::Checked(residualPressure) + plan.nitroxAdd;
  model.setText(Control::Edit8, compute::noDecimalsText(model, nitroxStageEnd.value()));
}

}  // namespace

void runTopUpFlow(FormModel& model) {
  compute::clearMessageLines(model);
  const blend::Extended nitroxPercent = compute::readNumber(model, Control::Edit10);
  compute::clearTargetRow(model);
  const compute::Percentages residual = compute::readResidualPercentages(model);
  const compute::ListReadings lists = compute::readDropDownLists(model);

  // The target and the helium correction play no part in topping up.
  blend::FillPlanRequest request;
  request.nitroxO2 = compute::fractionOf(nitroxPercent);
  request.residual = compute::fractionsOf(residual);
  request.fillPressure = lists.fillPressure;
  request.residualPressure = lists.residualPressure;
  request.cylinderVolume = lists.cylinderVolume;
  const blend::TopUpResult topUp = blend::computeTopUp(request);

  // Shown even when the residual gas is rejected below.
  writeMixture(model, topUp.mixture);
  if (blend::mixSumValid(request.residual))
    writeNitroxStage(model, blend::computeFillLitres(topUp.plan, request.cylinderVolume),
                     request.residualPressure, request.nitroxO2);
  else
    model.setText(Control::Label33, residualGasMessage);
}

}  // namespace form
