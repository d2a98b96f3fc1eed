#pragma once
// The program's message box for errors: caption, stop icon, the message as plain text and a
// single "OK" button, modal to the whole program.
//
// A message quotes what the user typed, which may be of any length. A box that would not fit on
// its screen shows the message in a read-only, selectable text area that scrolls instead, so
// that the box stays within the screen's available area with "OK" in reach, and every character
// of the message can still be read. A message that fits is shown as the toolkit's message box
// shows any text.
//
// Ctrl+C copies caption, message and button as a Windows message box does, on every system.
#include <QMargins>
#include <QMessageBox>
#include <QString>

class QTextEdit;

namespace app {

class StopBox : public QMessageBox {
 public:
  StopBox(const QString& caption, const QString& text, QWidget* owner);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString copyText() const;
  void fitIntoScreen();
  void keepOnScreen();
  QMargins frameRoom() const;
  void placeWithin(const QRect& area);
  int heightOfMessage(int width) const;
  void showMessageScrolled();

  // The text area that shows the message when it does not fit, and the width the toolkit chose
  // for the message; null while the box shows the message as the toolkit does.
  QTextEdit* scrolledText_ = nullptr;
  int scrolledWidth_ = 0;
  // How often the box has moved itself back onto the screen since it was shown.
  int corrections_ = 0;
};

}  // namespace app
