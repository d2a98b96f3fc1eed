/*
 * Asks the C++ runtime for the type of the exception being handled and demangles its name.
 */
#include "app/exception_kind.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace app {

std::string currentExceptionKind() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (type == nullptr) return "unknown";
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
  // If demangling fails, the mangled name is returned instead.
  return status == 0 && readable ? std::string(readable.get()) : std::string(type->name());
}

}  // namespace app
