// The processor's registers that no system library reads as they are: the same instructions on
// every x86-64 system.
#include "platform/system.h"

namespace platform {

unsigned short x87StatusWord() {
  unsigned short word = 0;
  __asm__ __volatile__("fnstsw %0" : "=m"(word));
  return word;
}

unsigned int sseControlStatus() {
  unsigned int word = 0;
  __asm__ __volatile__("stmxcsr %0" : "=m"(word));
  return word;
}

}  // namespace platform
