#pragma once
// The faults of the extended arithmetic that end a calculation, as errors with their German
// message: the base of every error that ends a command, and the floating-point fault that a
// checked operation (arithmetic/checked.h) raises. The table of all the errors is in
// blend/errors.h.
#include <stdexcept>
#include <string>

namespace blend {

// Base of all errors that end a command. what() is the German message, UTF-8.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class FloatingPointFault { InvalidOperation, DivisionByZero, Overflow };

const char* floatingPointFaultMessage(FloatingPointFault fault);

class FloatingPointError : public Error {
 public:
  explicit FloatingPointError(FloatingPointFault fault)
      : Error(floatingPointFaultMessage(fault)), fault_(fault) {}
  FloatingPointFault fault() const noexcept { return fault_; }

 private:
  FloatingPointFault fault_;
};

}  // namespace blend
