#include "box_probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

namespace shelltest {

BoxProbe::BoxProbe() {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] { inspect(); });
  timer_.start();
}

namespace {

// The message as the box shows it: in the message box's own label, or in a text area where the
// label is hidden.
void readShownText(const QMessageBox& box, SeenBox& seen) {
  for (const QTextEdit* area : box.findChildren<QTextEdit*>()) {
    if (!area->isVisible()) continue;
    seen.shownText = area->toPlainText();
    seen.scrolls = true;
    return;
  }
  const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr || !label->isVisible()) return;
  seen.shownText = label->text();
  const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                       : label->sizeHint().height();
  seen.clipped = needed > label->height() || (!label->wordWrap() &&
                                               label->sizeHint().width() > label->width());
}

QString copiedWithCtrlC(QMessageBox& box) {
  QGuiApplication::clipboard()->clear();
  QWidget* focus = box.focusWidget() != nullptr ? box.focusWidget() : &box;
  QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
  return QGuiApplication::clipboard()->text();
}

}  // namespace

void BoxProbe::inspect() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  SeenBox seen{box->windowTitle(),    box->text(),       box->icon(),         {},
               box->windowModality(), box->textFormat(), box->parentWidget(), box->frameGeometry(),
               box->screen()->availableGeometry(), {}, false, {}, false, false, {}};
  for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
  if (!box->buttons().isEmpty()) {
    const QAbstractButton& first = *box->buttons().front();
    seen.okButton = QRect(first.mapToGlobal(QPoint(0, 0)), first.size());
    seen.okVisible = first.isVisible();
  }
  readShownText(*box, seen);
  seen.copied = copiedWithCtrlC(*box);
  boxes_.push_back(seen);
  if (!box->buttons().isEmpty()) box->buttons().front()->click();
}

}  // namespace shelltest
