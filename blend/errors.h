#pragma once
// Every error that can end a command of the calculator, with its German message.
//
//   Error              raised by                      message
//   ------------------ ------------------------------ -------------------------------------------
//   ConversionError    numbers::parseNumber           "'%s' ist kein gültiger Gleitkommawert"
//                      (numbers/number_text.h)        (%s: the field's text exactly as read)
//   FloatingPointError an arithmetic operation that
//     InvalidOperation   is invalid (0/0, inf-inf,    "Ungültige Gleitkommaoperation"
//                        0*inf, a NaN operand)
//     DivisionByZero     divides a finite non-zero    "Gleitkommadivision durch Null"
//                        number by zero
//     Overflow           leaves the extended range    "Gleitkommaüberlauf"
//
// Underflow, denormal operands and inexact results are not errors. The messages carry no full
// stop; the error report of the shell adds it (form::errorBoxText).
#include "arithmetic/faults.h"
