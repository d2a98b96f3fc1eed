#pragma once
// Watches for modal message boxes (the toolkit's, or the program's own for long messages) while a
// test runs code that may open one: every box that opens is recorded (Ctrl+C pressed on it, as a
// user copies a box's text) and closed with its first button, so a test never blocks on a box.
#include <QMessageBox>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace shelltest {

struct SeenBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon;
  QStringList buttons;
  Qt::WindowModality modality;
  Qt::TextFormat textFormat;
  QWidget* owner;
  QRect frame;     // the box on the screen, its frame included
  QRect screen;    // the available area of the box's screen
  QRect okButton;  // the first button, in screen coordinates
  bool okVisible;
  QString shownText;  // what the box shows of its message, as its label or text area holds it
  bool clipped;       // a line of the message is cut at an edge of its label or text area
  bool scrolls;       // the message is shown in the program's own box, in a text area
  QString copied;     // what Ctrl+C put on the clipboard
  // What the stop icon and the icon on the first button are drawn from (their cache keys; 0 for
  // no icon): the toolkit keeps what it draws under these keys for the whole run.
  qint64 iconKey;
  qint64 buttonIconKey;
};

class BoxProbe {
 public:
  BoxProbe();
  const std::vector<SeenBox>& boxes() const { return boxes_; }

 private:
  void inspect();

  QTimer timer_;
  std::vector<SeenBox> boxes_;
};

}  // namespace shelltest
