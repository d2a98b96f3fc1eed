#include "blend/errors.h"

#include <cfenv>

#include "blend/checked.h"

namespace blend {

const char* floatingPointFaultMessage(FloatingPointFault fault) {
  switch (fault) {
    case FloatingPointFault::InvalidOperation:
      return "Ungültige Gleitkommaoperation";
    case FloatingPointFault::DivisionByZero:
      return "Gleitkommadivision durch Null";
    case FloatingPointFault::Overflow:
      return "Gleitkommaüberlauf";
  }
  // Reached only by a value outside the enumerators, which still needs a valid string.
  return "Ungültige Gleitkommaoperation";
}

void raiseFloatingPointFault(FloatingPointFault fault) {
  // The faulting operation has left its sticky flag behind; clear every flag so that the next
  // calculation, and anyone testing the status word afterwards, starts from a clean state.
  std::feclearexcept(FE_ALL_EXCEPT);
  throw FloatingPointError(fault);
}

}  // namespace blend
