#include "box_probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>

namespace shelltest {

BoxProbe::BoxProbe() {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] { inspect(); });
  timer_.start();
}

void BoxProbe::inspect() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  SeenBox seen{box->windowTitle(),    box->text(),       box->icon(),         {},
               box->windowModality(), box->textFormat(), box->parentWidget(), box->frameGeometry(),
               box->screen()->availableGeometry(), {}};
  for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
  if (!box->buttons().isEmpty()) {
    const QAbstractButton& first = *box->buttons().front();
    seen.okButton = QRect(first.mapToGlobal(QPoint(0, 0)), first.size());
  }
  boxes_.push_back(seen);
  if (!box->buttons().isEmpty()) box->buttons().front()->click();
}

}  // namespace shelltest
