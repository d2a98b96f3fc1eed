// A program that loses memory on purpose, from our own code: run under the leak sanitizer with
// the project's suppressions, it must still fail. If it passes, the suppressions hide our leaks.
#include <cstdio>

namespace {

// Not inlined, so that the allocation stands in a frame of its own with this name; printing the
// address keeps the compiler from eliding the allocation, and nothing keeps the pointer.
[[gnu::noinline]] void leakOnPurpose() {
  int* lost = new int[64]{42};
  std::printf("lost %d at %p\n", lost[0], static_cast<void*>(lost));
}

}  // namespace

int main() {
  leakOnPurpose();
  return 0;
}
