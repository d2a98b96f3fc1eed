#pragma once
// The program's message box for errors: stop icon, a single "OK" button, modal to the whole
// program.
#include <QString>

class QMessageBox;
class QWidget;

namespace app {

// Shows the box and returns when the user has closed it. `owner` (may be null) decides where
// the box is placed; the box blocks input to every window of the program either way.
void showStopBox(const QString& caption, const QString& text, QWidget* owner);

}  // namespace app
