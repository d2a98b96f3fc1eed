#include "form/window/tqz1_f.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <span>

#include "form/compute_command.h"
#include "form/window/accessible_names.h"
#include "form/window/auto_size_label.h"
#include "form/window/control_widgets.h"
#include "form/window/model_binding.h"
#include "form/window/qt_text.h"
#include "form/window/readable_colours.h"
#include "form/window/scroll_surface.h"
#include "form/window/window_fonts.h"
#include "form/window_layout.h"
#include "form/window_texts.h"

namespace {

using window::qt;

const QSize restoredOuterSize(form::windowProperties.restoredWidth,
                              form::windowProperties.restoredHeight);

// Assistive technology lists and announces windows by their role; a plain widget would be a
// "filler" to it. The window's accessible name is its title.
QAccessibleInterface* mainWindowAccessible(const QString& className, QObject* object) {
  if (className != QLatin1StringView(Tqz1_f::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

void announceAsWindow() {
  static const bool installed = [] {
    QAccessible::installFactory(mainWindowAccessible);
    return true;
  }();
  (void)installed;
}

}  // namespace

Tqz1_f::Tqz1_f(form::FormModel& model, form::CommandRunner runner, QWidget* parent)
    : QWidget(parent),
      model_(model),
      runner_(std::move(runner)),
      surface_(new window::ScrollSurface(
          QPoint(form::windowProperties.initialScrollX, form::windowProperties.initialScrollY))) {
  announceAsWindow();
  setObjectName(QStringLiteral("qz1_f"));
  setWindowTitle(qt(form::windowTitle));
  setFont(window::qtFont(form::fontStyle(form::windowProperties.font)));

  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->addWidget(surface_);

  createControls();
  // A desktop may withhold the activation that assigns the captions (focus-stealing prevention);
  // the window is never shown without them.
  assignCaptions();
  showReadableColours();
  window::nameFieldsForScreenReaders([this](form::Control c) { return control(c); });
  chainTabStops();
  binding_ = new window::ModelBinding(
      model_, [this](form::Control c) { return control(c); }, runner_, this);

  connect(qobject_cast<QPushButton*>(control(form::roles::cancelButton)), &QPushButton::clicked,
          this, &Tqz1_f::Button1Click);
  connect(qobject_cast<QPushButton*>(control(form::roles::computeButton)), &QPushButton::clicked,
          this, &Tqz1_f::Button2Click);

  // The frame is not known before the window is shown; the first restore fits it in.
  move(form::windowProperties.restoredLeft, form::windowProperties.restoredTop);
  resize(restoredOuterSize);
}

Tqz1_f::~Tqz1_f() {
  // The binding stops observing the model before the widgets it shows go away.
  delete binding_;
}

void Tqz1_f::createControls() {
  QWidget& content = *surface_->content();
  for (const form::ControlLayout& layout : form::windowControls()) {
    QWidget* widget = window::createControl(layout, content);
    controls_[static_cast<std::size_t>(layout.control)] = widget;
    surface_->track(*widget);
  }
}

void Tqz1_f::chainTabStops() {
  const std::span<const form::Control> stops = form::tabStops();
  for (std::size_t index = 1; index < stops.size(); ++index)
    setTabOrder(control(stops[index - 1]), control(stops[index]));
  if (!stops.empty()) firstStop_ = control(stops.front());
}

QWidget* Tqz1_f::control(form::Control control) const {
  return controls_.at(static_cast<std::size_t>(control));
}

void Tqz1_f::assignCaptions() {
  for (const form::Caption& caption : form::activationCaptions()) {
    QWidget* widget = control(caption.control);
    if (auto* label = qobject_cast<window::AutoSizeLabel*>(widget))
      label->setCaption(qt(caption.text));
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
      button->setText(qt(caption.text));
  }
}

void Tqz1_f::showReadableColours() {
  // The window keeps no palette of its own where the desktop's colours serve, so it follows
  // them as they change. (Setting even an empty one is passed on to every control.)
  if (!window::fixedColoursReadableOn(QApplication::palette()))
    setPalette(style()->standardPalette());
  else if (testAttribute(Qt::WA_SetPalette))
    setPalette(QPalette());
}

void Tqz1_f::FormActivate() {
  assignCaptions();
  if (!isMaximized())
    setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) |
                   Qt::WindowMaximized);
}

void Tqz1_f::Button1Click() {
  close();
}

void Tqz1_f::Button2Click() {
  runner_([this] { form::Button2Click(model_); });
}

bool Tqz1_f::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::ApplicationPaletteChange) showReadableColours();
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    FormActivate();
    focusFirstStop();
  }
  return handled;
}

void Tqz1_f::focusFirstStop() {
  // Entering the first field as by Tab selects its text, ready to be typed over.
  if (focusWidget() == nullptr || !surface_->content()->isAncestorOf(focusWidget()))
    if (firstStop_ != nullptr) firstStop_->setFocus(Qt::TabFocusReason);
}

void Tqz1_f::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitRestoredBoundsToFrame();
}

bool Tqz1_f::isRestored() const {
  return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void Tqz1_f::fitRestoredBoundsToFrame() {
  if (restoredBoundsFitted_ || !isRestored() || !isVisible()) return;
  const QSize frameSize = frameGeometry().size() - geometry().size();
  if (frameSize.isNull()) return;  // no frame known yet
  restoredBoundsFitted_ = true;
  // Only the designed bounds are fitted; a size the user gave the window stays.
  if (size() == restoredOuterSize) resize(restoredOuterSize - frameSize);
}
