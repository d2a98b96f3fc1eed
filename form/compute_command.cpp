#include "form/compute_command.h"

namespace form {

void Button2Click(FormModel& model) {
  if (model.checked(roles::airToppingMode)) runTopUpFlow(model);
  // Tested anew rather than branching once: the flows change no radio button, so exactly one
  // of them runs, and an error in the top-up flow leaves this line unreached.
  if (!model.checked(roles::airToppingMode)) runFillPlanFlow(model);
}

}  // namespace form
