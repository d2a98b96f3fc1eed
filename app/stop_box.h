#pragma once
// The program's message boxes for errors: caption, stop icon, the message as plain text and a
// single "OK" button, modal to the whole program. Ctrl+C copies caption, message and button as a
// Windows message box does, on every system.
//
// A message that the toolkit's message box shows whole (reckonStopBox, app/stop_box_fit.h) is
// shown in it: StopBox. A message that does not fit, for it quotes a long field, is shown in a
// box of the program's own, ScrollingStopBox: the same parts, with the message in a read-only,
// selectable text area that scrolls, so that the box stays within the screen's available area
// with "OK" in reach and every character of the message can still be read.
#include <QDialog>
#include <QMargins>
#include <QMessageBox>
#include <QString>

#include "app/stop_box_fit.h"

class QPlainTextEdit;
class QPushButton;

namespace app {

// What Ctrl+C copies from a box: caption, message and buttons between ruled lines.
QString copiedBoxText(const QString& caption, const QString& text, const QStringList& buttons);

class StopBox : public QMessageBox {
 public:
  StopBox(const QString& caption, const QString& text, QWidget* owner);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

class ScrollingStopBox : public QDialog {
 public:
  // `fit`: the toolkit's reckoning for the message, whose width and font the box takes.
  ScrollingStopBox(const QString& caption, const QString& text, const StopBoxFit& fit,
                   QWidget* owner);

  const QString& text() const { return text_; }
  QPushButton* okButton() const { return ok_; }
  QPlainTextEdit* textArea() const { return textArea_; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int heightOfMessage(int most) const;
  int boxHeight(int textHeight) const;
  void fitIntoScreen();
  void keepOnScreen();
  QMargins frameRoom() const;
  void placeWithin(const QRect& area);

  QString text_;
  QPlainTextEdit* textArea_;
  QWidget* icon_;
  QPushButton* ok_;
  // How often the box has moved itself back onto the screen since it was shown.
  int corrections_ = 0;
};

}  // namespace app
