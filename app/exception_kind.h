#pragma once
// The kind of an exception as a reader of a report knows it: its C++ type name.
#include <string>

namespace app {

// The readable type name of the exception being handled ("blend::FloatingPointError",
// "std::bad_alloc"). Call only inside a catch block.
std::string currentExceptionKind();

}  // namespace app
