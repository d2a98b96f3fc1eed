#include "box_probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

#include "app/error_box.h"

namespace shelltest {

BoxProbe::BoxProbe() {
  timer_.setInterval(5);
  // The connection ends with timer_, a member, so the lambda never runs on a destroyed probe.
  QObject::connect(&timer_, &QTimer::timeout, [this] { inspect(); });
  timer_.start();
}

namespace {

// The message as the toolkit's box shows it in its label.
void readShownText(const QMessageBox& box, SeenBox& seen) {
  const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr || !label->isVisible()) return;
  seen.shownText = label->text();
  const int needed =
      label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
  // A run that the label cannot break overflows it at its right edge.
  const QFontMetrics metrics(label->font());
  int widestRun = 0;
  for (const QString& run : label->text().split(QRegularExpression(QStringLiteral("\\s+"))))
    widestRun = std::max(widestRun, metrics.horizontalAdvance(run));
  seen.clipped = needed > label->height() ||
                 widestRun > label->contentsRect().width() - std::max(0, label->indent()) ||
                 (!label->wordWrap() && label->sizeHint().width() > label->width());
}

// The message as the program's own box shows it: every line of its text area's layout within
// the area's width.
void readShownText(const app::ErrorBox::Scrolling& box, SeenBox& seen) {
  const QPlainTextEdit& area = *box.textArea();
  if (!area.isVisible()) return;
  seen.shownText = area.toPlainText();
  seen.scrolls = true;
  const qreal margin = area.document()->documentMargin();
  const qreal width = area.viewport()->width() - 2 * margin;
  for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
    area.document()->documentLayout()->blockBoundingRect(block);  // laid out where it was not
    const QTextLayout& layout = *block.layout();
    for (int i = 0; i < layout.lineCount(); ++i)
      if (layout.lineAt(i).naturalTextWidth() > width + 0.5) seen.clipped = true;
  }
}

// Clearing first keeps the text of an earlier box from passing as this one's copy.
QString copiedWithCtrlC(QWidget& box) {
  QGuiApplication::clipboard()->clear();
  QWidget* focus = box.focusWidget() != nullptr ? box.focusWidget() : &box;
  QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
  return QGuiApplication::clipboard()->text();
}

void seeButton(const QAbstractButton& first, SeenBox& seen) {
  seen.okButton = QRect(first.mapToGlobal(QPoint(0, 0)), first.size());
  seen.okVisible = first.isVisible();
}

}  // namespace

void BoxProbe::inspect() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  SeenBox seen{modal->windowTitle(),
               {},
               QMessageBox::NoIcon,
               {},
               modal->windowModality(),
               Qt::PlainText,
               modal->parentWidget(),
               modal->frameGeometry(),
               modal->screen()->availableGeometry(),
               {},
               false,
               {},
               false,
               false,
               {},
               0,
               0};
  QAbstractButton* first = nullptr;
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    seen.text = box->text();
    seen.icon = box->icon();
    seen.iconKey = box->iconPixmap().cacheKey();
    seen.textFormat = box->textFormat();
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
    if (!box->buttons().isEmpty()) first = box->buttons().front();
    readShownText(*box, seen);
  } else if (auto* own = dynamic_cast<app::ErrorBox::Scrolling*>(modal)) {
    seen.text = own->text();
    // The stop icon, drawn: the box's only picture.
    for (const QLabel* label : own->findChildren<QLabel*>())
      if (!label->pixmap().isNull()) {
        seen.icon = QMessageBox::Critical;
        seen.iconKey = label->pixmap().cacheKey();
      }
    for (QPushButton* button : own->findChildren<QPushButton*>()) seen.buttons << button->text();
    first = own->okButton();
    readShownText(*own, seen);
  } else {
    return;
  }
  if (first != nullptr) {
    seeButton(*first, seen);
    if (!first->icon().isNull()) seen.buttonIconKey = first->icon().cacheKey();
  }
  seen.copied = copiedWithCtrlC(*modal);
  boxes_.push_back(seen);
  if (first != nullptr) first->click();
}

}  // namespace shelltest
