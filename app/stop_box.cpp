#include "app/stop_box.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "form/stop_box_text.h"
#include "platform/desktop.h"

namespace app {
namespace {

// Room for the frame the desktop draws around the box, reckoned as the toolkit reckons it when
// it places a dialog: a title bar of up to 40 pixels and sides of up to 10 (see frameRoom).
constexpr int frameTop = 40;
constexpr int frameSide = 10;

}  // namespace

StopBox::StopBox(const QString& caption, const QString& text, QWidget* owner)
    : QMessageBox(QMessageBox::Critical, caption, QString(), QMessageBox::NoButton, owner) {
  // Messages quote what the user typed; "<b>" in a field must not turn into bold text.
  setTextFormat(Qt::PlainText);
  setText(text);
  setWindowModality(Qt::ApplicationModal);
  // Set the caption ourselves: a platform theme may label the standard button differently.
  addButton(QMessageBox::Ok)
      ->setText(QString::fromUtf8(form::stopBoxButton.data(),
                                  static_cast<qsizetype>(form::stopBoxButton.size())));
}

QString StopBox::copyText() const {
  std::vector<std::string> captions;
  for (const QAbstractButton* button : buttons()) captions.push_back(button->text().toStdString());
  return QString::fromStdString(
      form::stopBoxCopyText(windowTitle().toStdString(), text().toStdString(), captions));
}

bool StopBox::event(QEvent* event) {
  const bool handled = QMessageBox::event(event);
  // The message box sizes itself for its label anew whenever its layout changes.
  if (event->type() == QEvent::LayoutRequest && isVisible()) fitIntoScreen();
  // The desktop may still place a box that fills the screen's height after the box placed
  // itself (a busy window manager has been seen to map it at the screen's corner, its title bar
  // above the screen). The box looks again whenever it moves and once the desktop has made it
  // the active window, by which time the desktop has framed it.
  if ((event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) && isVisible() &&
      scrolledText_ != nullptr)
    keepOnScreen();
  return handled;
}

void StopBox::showEvent(QShowEvent* event) {
  // The window exists now and is not yet on the screen: an empty title must not reach the
  // desktop as the toolkit's stand-in, the program file's name.
  if (windowTitle().isEmpty()) platform::showWithoutCaption(winId());
  corrections_ = 0;
  QMessageBox::showEvent(event);  // sizes the box for its message and places it
  fitIntoScreen();
}

void StopBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(copyText());
    event->accept();
    return;
  }
  QMessageBox::keyPressEvent(event);
}

void StopBox::fitIntoScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QSize room = area.marginsRemoved(frameRoom()).size();
  const QSize before = size();
  if (scrolledText_ == nullptr) {
    if (width() <= room.width() && height() <= room.height()) return;
    showMessageScrolled();
    if (scrolledText_ == nullptr) return;
  }
  // The box without its text: margins, icon and the button row.
  scrolledText_->setFixedSize(0, 0);
  layout()->activate();
  const QSize bare = layout()->totalMinimumSize();
  const int boxWidth = std::min(scrolledWidth_, room.width());
  const int textWidth = boxWidth - bare.width();

  // The text area grows with the message up to the room the screen has, and scrolls beyond.
  int textHeight = std::min(heightOfMessage(textWidth), room.height());
  scrolledText_->setFixedSize(textWidth, textHeight);
  layout()->activate();
  int boxHeight = layout()->totalMinimumSize().height();
  if (boxHeight > room.height()) {
    textHeight -= boxHeight - room.height();
    scrolledText_->setFixedHeight(textHeight);
    boxHeight = room.height();
  }
  setFixedSize(boxWidth, boxHeight);
  // Sized for good: the layout requests this caused would only size the box for its label.
  QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
  if (size() != before || !area.contains(geometry().marginsAdded(frameRoom()))) placeWithin(area);
}

void StopBox::keepOnScreen() {
  // A few times at most, so that the box never fights a desktop that insists, nor a user who
  // drags it partly off the screen.
  constexpr int mostCorrections = 3;
  if (corrections_ >= mostCorrections || screen() == nullptr ||
      screen()->availableGeometry().contains(geometry().marginsAdded(frameRoom())))
    return;
  const QRect before = geometry();
  fitIntoScreen();
  if (geometry() != before) ++corrections_;
}

QMargins StopBox::frameRoom() const {
  // The room the toolkit leaves for a frame when it places a dialog, or the frame the desktop
  // drew where that is larger. Until the desktop has framed the box, the toolkit knows no frame.
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  return QMargins(std::max(frameSide, client.left() - frame.left()),
                  std::max(frameTop, client.top() - frame.top()),
                  std::max(frameSide, frame.right() - client.right()),
                  std::max(frameSide, frame.bottom() - client.bottom()));
}

void StopBox::placeWithin(const QRect& area) {
  // Centred on the window it reports for, as the toolkit places a dialog, with room for the
  // frame on every side. The client area is placed, not the frame: the desktop may not have
  // drawn the frame yet.
  const QWidget* over = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  QRect client(QPoint(0, 0), size());
  client.moveCenter(over != nullptr ? over->geometry().center() : area.center());
  const QRect within = area.marginsRemoved(frameRoom());
  const int left =
      std::clamp(client.left(), within.left(), within.left() + within.width() - width());
  const int top = std::clamp(client.top(), within.top(), within.top() + within.height() - height());
  setGeometry(left, top, width(), height());
}

int StopBox::heightOfMessage(int width) const {
  // Laid out apart from the text area, which lays a long text out bit by bit while it is shown.
  QTextDocument document;
  document.setDefaultFont(scrolledText_->font());
  document.setDocumentMargin(scrolledText_->document()->documentMargin());
  document.setDefaultTextOption(scrolledText_->document()->defaultTextOption());
  document.setPlainText(text());
  const int frame = 2 * scrolledText_->frameWidth();
  document.setTextWidth(width - frame);
  return static_cast<int>(std::ceil(document.size().height())) + frame;
}

void StopBox::showMessageScrolled() {
  auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr) return;
  // As wide as the toolkit made the box for the message, where the screen allows.
  scrolledWidth_ = width();
  scrolledText_ = new QTextEdit(this);
  scrolledText_->setPlainText(text());
  scrolledText_->setReadOnly(true);
  scrolledText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Lines break wherever the text allows, and a run too long for a line anywhere.
  scrolledText_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // It stands where the label stood and looks like it: no frame, the box's own background.
  scrolledText_->setFrameShape(QFrame::NoFrame);
  scrolledText_->viewport()->setAutoFillBackground(false);
  scrolledText_->setFont(label->font());
  // The layout hands the label's item back to its caller.
  delete layout()->replaceWidget(label, scrolledText_);
  label->hide();
  // Now, not when the layout would show it later: the box is sized with it right away.
  scrolledText_->show();
  // "OK" keeps the focus: Return closes the box, Ctrl+C copies the whole message.
  if (QAbstractButton* ok = button(QMessageBox::Ok)) ok->setFocus();
}

}  // namespace app
