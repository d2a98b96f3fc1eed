#pragma once
// A lowered rectangular frame one pixel wide: top and left edges in the shadow colour, bottom
// and right edges in the highlight colour. Transparent inside; takes no input.
#include <QWidget>

namespace window {

class Bevel : public QWidget {
  Q_OBJECT

 public:
  explicit Bevel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace window
