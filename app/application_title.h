#pragma once
// The application title: the name under which the desktop lists the program and the caption of
// every error box. The main window keeps its own title.
#include <QString>

namespace app {

// Derived from the path of the program file: the file name after the last "/", cut at its
// first ".", its first character unchanged and every following character in lower case.
// "FILLPLAN.EXE" gives "Fillplan", "fill.old.exe" gives "fill".
QString applicationTitle(const QString& programFile);

}  // namespace app
