#pragma once
// Watches for modal message boxes while a test runs code that may open one: every box that
// opens is recorded and closed with its first button, so a test never blocks on a box.
#include <QMessageBox>
#include <QRect>
#include <QStringList>
#include <QTimer>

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
