# quozmar_warnings: the warning set every target of the project compiles with.
add_library(quozmar_warnings INTERFACE)
target_compile_options(quozmar_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
  -Wnon-virtual-dtor -Woverloaded-virtual -Wnull-dereference -Wdouble-promotion
  -Wfloat-conversion -Wimplicit-fallthrough)
if(QUOZMAR_WERROR)
  target_compile_options(quozmar_warnings INTERFACE -Werror)
endif()
# Fault detection relies on IEEE semantics of NaN and infinity: never let a flag such as
# -ffast-math or -ffinite-math-only reach the arithmetic.
target_compile_options(quozmar_warnings INTERFACE -fno-fast-math -fno-finite-math-only)
