/*
 * Throws a checked operation's fault as a FloatingPointError, whose constructor takes its what()
 * text from the switch here.
 */
#include "arithmetic/faults.h"

#include "arithmetic/checked.h"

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
  // Reached only by a value that is no enumerator, since each case above returns.
  return "Ungültige Gleitkommaoperation";
}

void raiseFloatingPointFault(FloatingPointFault fault) {
  throw FloatingPointError(fault);
}

}  // namespace blend
