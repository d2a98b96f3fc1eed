// The Compute command in the air-topping mode: the target row shows the mixture that topping up
// gives, and the plan fields show only the nitrox stage.
#include "arithmetic/checked.h"
#include "blend/blend.h"
#include "form/compute_command.h"
#include "form/compute_fields.h"
#include "form/form_messages.h"

namespace form {

namespace {

void writeMixture(FormModel& model, const blend::GasMix& mixture) {
  model.setText(roles::targetOxygen,
                compute::oneDecimalText(model, compute::percentOf(mixture.o2)));
  model.setText(roles::targetNitrogen,
                compute::oneDecimalText(model, compute::percentOf(mixture.n2)));
  model.setText(roles::targetHelium,
                compute::oneDecimalText(model, compute::percentOf(mixture.he)));
}

// The oxygen and helium stages are shown as "0": topping up fills the nitrox stage only.
void writeNitroxStage(FormModel& model, const blend::FillPlan& plan,
                      blend::Extended residualPressure, blend::Extended nitroxO2) {
  compute::writeLitresLinesAndNitroxO2(model, plan, nitroxO2);
  model.setText(roles::oxygenAdded, "0");
  model.setText(roles::nitroxAdded, compute::noDecimalsText(model, plan.nitroxAdd));
  model.setText(roles::heliumAdded, "0");
  model.setText(roles::oxygenStageEnd, "0");
  model.setText(roles::heliumStageEnd, "0");
  const blend::Checked nitroxStageEnd = blend::Checked(residualPressure) + plan.nitroxAdd;
  model.setText(roles::nitroxStageEnd, compute::noDecimalsText(model, nitroxStageEnd.value()));
}

}  // namespace

void runTopUpFlow(FormModel& model) {
  compute::clearMessageLines(model);
  const blend::Extended nitroxPercent = compute::readNumber(model, roles::nitroxOxygen);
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
    model.setText(roles::errorLine, residualGasMessage);
}

}  // namespace form
