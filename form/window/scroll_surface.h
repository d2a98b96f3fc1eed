#pragma once
// The window's one scrollable surface. The controls lie at fixed places on its content, which
// is as large as the visible controls reach; a control that grows or moves changes the ranges.
//
// The surface keeps its own scroll offsets. Whenever the visible area or a range changes, each
// offset is clamped to 0 .. max(0, range - visible extent); clamping never raises an offset
// again, so a window that opens large and is then made smaller stays scrolled to the top. While
// the surface is not shown, nothing is clamped: the offsets it was given hold until it is.
#include <QPoint>
#include <QScrollArea>

namespace window {

class ScrollSurface : public QScrollArea {
  Q_OBJECT

 public:
  ScrollSurface(QPoint initialOffset, QWidget* parent = nullptr);

  // The widget the controls are placed on, in content coordinates.
  QWidget* content() const { return widget(); }
  // Makes the content follow the bounds of `control`, a child of content().
  void track(QWidget& control);

  QPoint storedOffset() const { return stored_; }

  // Scrolls just far enough that the whole of `control` (a child of content()) is visible, as
  // far as the visible area allows.
  void showControl(const QWidget& control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void updateExtent();
  bool rangesSettled() const;
  void clampOffsets();
  void follow(Qt::Orientation orientation, int value);
  void focusChanged(QWidget* now);

  QPoint stored_;
  bool syncing_ = false;
};

}  // namespace window
