#include "form/window/scroll_surface.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <algorithm>

namespace window {
namespace {

// The offset that shows the span [first, first + length) in a visible extent of `visible`,
// moving `offset` as little as possible; the start wins when the span is larger.
int offsetShowing(int offset, int first, int length, int visible) {
  if (first + length > offset + visible) offset = first + length - visible;
  return std::min(offset, first);
}

}  // namespace

ScrollSurface::ScrollSurface(QPoint initialOffset, QWidget* parent)
    : QScrollArea(parent), stored_(initialOffset) {
  setObjectName(QStringLiteral("scrollSurface"));
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* surface = new QWidget;
  surface->setObjectName(QStringLiteral("content"));
  surface->setFocusPolicy(Qt::NoFocus);
  surface->resize(0, 0);
  setWidget(surface);
  viewport()->setFocusPolicy(Qt::NoFocus);

  for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
    QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, [this] { clampOffsets(); });
    connect(bar, &QScrollBar::valueChanged, this,
            [this, orientation](int value) { follow(orientation, value); });
  }
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget* /*old*/, QWidget* now) { focusChanged(now); });
}

void ScrollSurface::track(QWidget& control) {
  control.installEventFilter(this);
  updateExtent();
}

bool ScrollSurface::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      updateExtent();
      break;
    default:
      break;
  }
  return QScrollArea::eventFilter(watched, event);
}

void ScrollSurface::updateExtent() {
  // Called for every move and resize of every control, so it walks the content's own child list
  // rather than building one (findChildren); the list holds null while the content deletes its
  // children.
  QSize extent(0, 0);
  for (const QObject* child : content()->children()) {
    if (child == nullptr || !child->isWidgetType()) continue;
    const auto* control = static_cast<const QWidget*>(child);
    if (control->isHidden()) continue;
    const QRect bounds = control->geometry();
    extent = extent.expandedTo(QSize(bounds.x() + bounds.width(), bounds.y() + bounds.height()));
  }
  if (extent != content()->size()) content()->resize(extent);
}

void ScrollSurface::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  clampOffsets();
}

void ScrollSurface::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  clampOffsets();
}

bool ScrollSurface::rangesSettled() const {
  // The bars' ranges follow the content and the visible area only once the surface has laid
  // itself out; a clamp before that would clamp against a range of 0.
  const QSize overhang = content()->size() - viewport()->size();
  return horizontalScrollBar()->maximum() == std::max(0, overhang.width()) &&
         verticalScrollBar()->maximum() == std::max(0, overhang.height());
}

void ScrollSurface::clampOffsets() {
  if (!isVisible() || !rangesSettled()) return;
  stored_.rx() = std::clamp(stored_.x(), 0, std::max(0, horizontalScrollBar()->maximum()));
  stored_.ry() = std::clamp(stored_.y(), 0, std::max(0, verticalScrollBar()->maximum()));
  syncing_ = true;
  horizontalScrollBar()->setValue(stored_.x());
  verticalScrollBar()->setValue(stored_.y());
  syncing_ = false;
}

void ScrollSurface::follow(Qt::Orientation orientation, int value) {
  // While hidden, the bars clamp to whatever size the surface has before it is laid out.
  if (syncing_ || !isVisible()) return;
  (orientation == Qt::Horizontal ? stored_.rx() : stored_.ry()) = value;
}

void ScrollSurface::showControl(const QWidget& control) {
  const QRect bounds(control.mapTo(content(), QPoint(0, 0)), control.size());
  const QSize visible = viewport()->size();
  horizontalScrollBar()->setValue(
      offsetShowing(horizontalScrollBar()->value(), bounds.x(), bounds.width(), visible.width()));
  verticalScrollBar()->setValue(
      offsetShowing(verticalScrollBar()->value(), bounds.y(), bounds.height(), visible.height()));
}

void ScrollSurface::focusChanged(QWidget* now) {
  if (now == nullptr || !content()->isAncestorOf(now)) return;
  // The control is the child of the content that holds the focus widget (a list's edit line
  // belongs to its list).
  const QWidget* control = now;
  while (control->parentWidget() != content()) control = control->parentWidget();
  showControl(*control);
}

}  // namespace window
