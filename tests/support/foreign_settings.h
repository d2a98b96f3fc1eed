#pragma once
// Floating-point settings a foreign library loaded into the process (an input method, a screen
// reader's hook) may leave behind: the tests show that no answer of the program depends on them.
// One implementation per processor, picked by the build: what each processor can be set to.
namespace foreign {

enum class Setting {
  doublePrecision,  // results rounded as doubles, where the processor has such a mode
  roundingUpward,
  towardZeroInDoublePrecision  // the precision again only where the processor has the mode
};

// Puts the calling thread's floating-point units into `setting` and raises every exception flag;
// the exceptions stay masked, so nothing traps. The caller restores its environment (fesetenv).
void leaveUnitsIn(Setting setting);

}  // namespace foreign
