#include "app/error_box.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "form/error_box_text.h"
#include "platform/desktop.h"

namespace app {

namespace {

// The one button's caption, set by us in both boxes: a platform theme may label a standard
// button differently.
QString buttonCaption() {
  return QString::fromUtf8(form::errorBoxButton.data(),
                           static_cast<qsizetype>(form::errorBoxButton.size()));
}

bool copyRequested(QKeyEvent* event, const QString& caption, const QString& text) {
  if (!event->matches(QKeySequence::Copy)) return false;
  QGuiApplication::clipboard()->setText(ErrorBox::copyText(caption, text));
  event->accept();
  return true;
}

// The characters of the longest run without a blank in `text`.
qsizetype longestRun(const QString& text) {
  qsizetype longest = 0;
  qsizetype run = 0;
  for (const QChar character : text) {
    run = character.isSpace() ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

constexpr qsizetype longestRunBrokenAtBlanks = 2'000;

// The toolkit keeps the pixmaps of each icon it draws in its pixmap cache, under that icon's own
// key, until the cache holds 10 MB: a box that made its stop icon and the icon of its "OK" afresh
// left both behind, 2 kB a box, for thousands of boxes. Every box takes its icons from this
// style, which makes each once and otherwise is the desktop's own.
class BoxIconStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (option != nullptr) return QProxyStyle::standardIcon(icon, option, widget);
    auto made = icons_.find(icon);
    if (made == icons_.end())
      made = icons_.emplace(icon, QProxyStyle::standardIcon(icon, nullptr, widget)).first;
    return made->second;
  }

 private:
  mutable std::map<StandardPixmap, QIcon> icons_;
};

// Goes with the application object, and the icons with it.
QStyle& boxStyle() {
  static QPointer<BoxIconStyle> style;
  if (style.isNull()) {
    style = new BoxIconStyle;
    style->setParent(QCoreApplication::instance());
  }
  return *style;
}

}  // namespace

void ErrorBox::show(const QString& caption, const QString& text, QWidget* owner) {
  const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  const Fit fit = screen != nullptr ? reckon(caption, text, *screen) : Fit{};
  if (fit.fits || screen == nullptr) {
    Toolkit box(caption, text, owner);
    box.exec();
  } else {
    Scrolling box(caption, text, fit, owner);
    box.exec();
  }
}

QString ErrorBox::copyText(const QString& caption, const QString& text) {
  const std::string buttons[] = {std::string(form::errorBoxButton)};
  return QString::fromStdString(
      form::errorBoxCopyText(caption.toStdString(), text.toStdString(), buttons));
}

ErrorBox::Toolkit::Toolkit(const QString& caption, const QString& text, QWidget* owner)
    : QMessageBox(QMessageBox::NoIcon, caption, QString(), QMessageBox::NoButton, owner) {
  // The box's own style gives its stop icon; its buttons draw in the application's.
  setStyle(&boxStyle());
  setIcon(QMessageBox::Critical);
  // Messages quote what the user typed; "<b>" in a field must not turn into bold text.
  setTextFormat(Qt::PlainText);
  setText(text);
  setWindowModality(Qt::ApplicationModal);
  QPushButton* ok = addButton(QMessageBox::Ok);
  ok->setText(buttonCaption());
  // Where the desktop puts an icon on "OK", it is the one every box shows, taken before the
  // button is first drawn.
  if (!ok->icon().isNull())
    ok->setIcon(boxStyle().standardIcon(QStyle::SP_DialogOkButton, nullptr, ok));
}

void ErrorBox::Toolkit::showEvent(QShowEvent* event) {
  // The window exists now and is not yet on the screen: an empty title must not reach the
  // desktop as the toolkit's stand-in, the program file's name.
  if (windowTitle().isEmpty()) platform::showWithoutCaption(winId());
  QMessageBox::showEvent(event);
}

void ErrorBox::Toolkit::keyPressEvent(QKeyEvent* event) {
  if (!copyRequested(event, windowTitle(), text())) QMessageBox::keyPressEvent(event);
}

ErrorBox::Scrolling::Scrolling(const QString& caption, const QString& text, const Fit& fit,
                               QWidget* owner)
    : QDialog(owner, Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      text_(text) {
  setWindowTitle(caption);
  setWindowModality(Qt::ApplicationModal);

  auto* icon = new QLabel(this);
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(boxStyle()
                      .standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                      .pixmap(QSize(iconSize, iconSize), devicePixelRatio()));
  icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  icon_ = icon;

  textArea_ = new QPlainTextEdit(this);
  textArea_->setReadOnly(true);
  textArea_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Lines break at blanks, and a run too long for a line anywhere. The toolkit seeks a blank
  // to the end of a run for every line it breaks inside the run, which grows with the square of
  // the run's length (seconds for 10,000 letters); a message with a run longer than a few lines
  // is broken anywhere instead, at the cost of words broken at the line's end.
  textArea_->setWordWrapMode(longestRun(text) > longestRunBrokenAtBlanks
                                 ? QTextOption::WrapAnywhere
                                 : QTextOption::WrapAtWordBoundaryOrAnywhere);
  textArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A message longer than a screenful scrolls for certain: the scroll bar stands from the
  // start, so that its coming does not narrow the lines and lay the text out again.
  if (fit.overflowsScreen) textArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // It looks like the toolkit's box's message: no frame, the box's own background.
  textArea_->setFrameShape(QFrame::NoFrame);
  textArea_->viewport()->setAutoFillBackground(false);
  textArea_->setFont(fit.font);

  auto* buttons = new QDialogButtonBox(Qt::Horizontal, this);
  ok_ = buttons->addButton(buttonCaption(), QDialogButtonBox::AcceptRole);
  ok_->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* message = new QHBoxLayout;
  message->addWidget(icon, 0, Qt::AlignTop);
  message->addWidget(textArea_, 1);
  auto* box = new QVBoxLayout(this);
  box->addLayout(message);
  box->addWidget(buttons);

  // The width is fixed before the text goes in, so that the text is laid out once, at its
  // width; the text follows when the box is shown (showEvent).
  const QMargins margins = box->contentsMargins();
  const int textWidth = fit.boxWidth - margins.left() - margins.right() - icon->sizeHint().width() -
                        std::max(0, message->spacing());
  textArea_->setFixedWidth(std::max(textWidth, 4 * textArea_->fontMetrics().averageCharWidth()));
  setFixedWidth(std::max(fit.boxWidth, box->minimumSize().width()));
  // "OK" keeps the focus: Return closes the box, Ctrl+C copies the whole message.
  ok_->setFocus();
}

bool ErrorBox::Scrolling::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  // The desktop may still place a box that fills the screen's height after the box placed
  // itself (a busy window manager has been seen to map it at the screen's corner, its title bar
  // above the screen). The box looks again whenever it moves and once the desktop has made it
  // the active window, by which time the desktop has framed it.
  if ((event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) && isVisible())
    keepOnScreen();
  return handled;
}

void ErrorBox::Scrolling::showEvent(QShowEvent* event) {
  if (windowTitle().isEmpty()) platform::showWithoutCaption(winId());
  corrections_ = 0;
  QDialog::showEvent(event);
  // The text area has its width now, and the box is not yet on the screen.
  if (textArea_->document()->isEmpty() && !text_.isEmpty()) textArea_->setPlainText(text_);
  fitIntoScreen();
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void ErrorBox::Scrolling::keyPressEvent(QKeyEvent* event) {
  if (!copyRequested(event, windowTitle(), text_)) QDialog::keyPressEvent(event);
}

int ErrorBox::Scrolling::heightOfMessage(int most) const {
  // Block by block, as far as the room goes: the text area lays out what is measured here, at
  // its own width, and keeps it for showing.
  const QTextDocument& document = *textArea_->document();
  const QAbstractTextDocumentLayout& layout = *document.documentLayout();
  qreal height = 2 * document.documentMargin() + 2 * textArea_->frameWidth();
  for (QTextBlock block = document.begin(); block.isValid() && height <= most; block = block.next())
    height += layout.blockBoundingRect(block).height();
  return static_cast<int>(std::ceil(height));
}

int ErrorBox::Scrolling::boxHeight(int textHeight) const {
  const QMargins margins = layout()->contentsMargins();
  const QLayoutItem& buttons = *layout()->itemAt(1);
  return margins.top() + std::max(icon_->sizeHint().height(), textHeight) +
         std::max(0, layout()->spacing()) + buttons.sizeHint().height() + margins.bottom();
}

void ErrorBox::Scrolling::fitIntoScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const int room = area.marginsRemoved(frameRoom()).height();
  const QSize before = size();
  // The text area grows with the message up to the room the screen has, and scrolls beyond.
  const int mostText = std::max(0, room - boxHeight(0));
  const int textHeight = std::min(heightOfMessage(mostText), mostText);
  textArea_->setFixedHeight(textHeight);
  setFixedHeight(std::min(boxHeight(textHeight), room));
  if (size() != before || !area.contains(geometry().marginsAdded(frameRoom()))) placeWithin(area);
}

void ErrorBox::Scrolling::keepOnScreen() {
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

QMargins ErrorBox::Scrolling::frameRoom() const {
  // The room the toolkit leaves for a frame when it places a dialog, or the frame the desktop
  // drew where that is larger. Until the desktop has framed the box, the toolkit knows no frame.
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  return QMargins(std::max(frameSide, client.left() - frame.left()),
                  std::max(frameTop, client.top() - frame.top()),
                  std::max(frameSide, frame.right() - client.right()),
                  std::max(frameSide, frame.bottom() - client.bottom()));
}

void ErrorBox::Scrolling::placeWithin(const QRect& area) {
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

}  // namespace app
