// Built only into the tests of the 64-bit-halves path: they would prove nothing if the
// compiler's unsigned __int128 were still chosen.
#include "arithmetic/wide_integer.h"

static_assert(!blend::wide::hasNativeInt128);
