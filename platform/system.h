#pragma once
// What the program needs from the operating system and what differs between the systems it runs
// on. Each system has its own implementation of this interface (linux/, windows/), and the
// build picks one; nothing outside this folder asks which system it runs on.
//
// system.h is the part without the toolkit: the floating-point unit, the program file, the
// standard streams and the system's own error box. desktop.h is the part that needs the
// toolkit's application object: the regional settings and the system's announcements.
#include <string>
#include <string_view>

namespace platform {

// ---- The x87 floating-point unit ------------------------------------------------------------
// The control word of the calling thread: precision, rounding and which exceptions are masked.
unsigned short x87ControlWord();
void setX87ControlWord(unsigned short word);
// The x87 status word (its low six bits are the exception flags) and the SSE unit's MXCSR
// register (flags, masks and rounding), as the processor holds them.
unsigned short x87StatusWord();
unsigned int sseControlStatus();

// The fields of the control word, the same on every system (they are the processor's).
namespace x87 {
inline constexpr unsigned short precisionField = 0x0300;
inline constexpr unsigned short precision64Bits = 0x0300;  // 80-bit extended values
inline constexpr unsigned short precision53Bits = 0x0200;  // rounded as doubles
inline constexpr unsigned short roundingField = 0x0C00;
inline constexpr unsigned short roundToNearest = 0x0000;
inline constexpr unsigned short roundUpward = 0x0800;
inline constexpr unsigned short roundTowardZero = 0x0C00;
// The six exception masks: invalid operation, denormal operand, division by zero, overflow,
// underflow, inexact result. A set bit masks the exception.
inline constexpr unsigned short maskInvalid = 0x0001;
inline constexpr unsigned short maskDenormal = 0x0002;
inline constexpr unsigned short maskZeroDivide = 0x0004;
inline constexpr unsigned short maskOverflow = 0x0008;
inline constexpr unsigned short maskUnderflow = 0x0010;
inline constexpr unsigned short maskInexact = 0x0020;
inline constexpr unsigned short allExceptionsMasked = 0x003F;
// Bit 6 is reserved and reads as one.
inline constexpr unsigned short reservedBit = 0x0040;
}  // namespace x87

// ---- The program file -----------------------------------------------------------------------
// The full path of the running program file, as the system names it; empty when the system
// does not tell.
std::string programFilePath();

// The characters that separate folders in such a path.
extern const std::string_view folderSeparators;

// ---- Standard streams -----------------------------------------------------------------------
// Makes standard input, output and error pass their bytes unchanged: no line end becomes "\r\n"
// and no byte ends the input early. The tools' output is compared byte for byte across systems.
void keepStandardStreamBytes();

// ---- The last-resort error box --------------------------------------------------------------
// For an error that ends the program before the toolkit can show a box of its own (it cannot
// load its platform, or its application object does not exist). Shows `text` (UTF-8, lines
// separated by "\n") in the system's own message box: caption `caption`, the error icon, a
// single "OK" button, no owner, modal to the whole program; returns when the user has closed
// it. Where the system has no such box (Linux: a program started from a terminal reports on
// standard error, which the caller has written), it shows nothing and returns at once.
void showSystemErrorBox(std::string_view caption, std::string_view text);

}  // namespace platform
