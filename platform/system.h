#pragma once
// What the program needs from the operating system and what differs between the systems it runs
// on. Each system has its own implementation of this interface (linux/, windows/), and the
// build picks one; nothing outside this folder asks which system it runs on.
//
// system.h is the part without the toolkit: the program file, how the program was asked to show
// its window, the standard streams and the system's own error box. desktop.h is the part that
// needs the toolkit's application object: the regional settings and the system's announcements.
#include <string>
#include <string_view>

namespace platform {

// ---- The program file -----------------------------------------------------------------------
// The full path of the running program file, as the system names it; empty when the system
// does not tell.
std::string programFilePath();

// The characters that separate folders in such a path.
extern const std::string_view folderSeparators;

// ---- The start request ----------------------------------------------------------------------
// How whoever started the program asked it to show its window.
enum class StartRequest {
  normal,     // as the program would
  minimized,  // minimized, without taking the focus from the window that has it
  maximized,
};

// Windows: the show command of the start-up information, which a shortcut set to run minimized
// or maximized, `start /min` or `start /max` hand the new process; the minimizing commands
// (SW_SHOWMINNOACTIVE, SW_SHOWMINIMIZED, SW_MINIMIZE) all count as minimized.
// Linux: normal; there launchers have no common way to ask.
StartRequest startRequest();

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
