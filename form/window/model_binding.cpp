#include "form/window/model_binding.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <stdexcept>
#include <string>

#include "form/mode_handlers.h"
#include "form/window/auto_size_label.h"
#include "form/window/qt_text.h"

namespace window {
namespace {

using form::Change;
using form::Control;
using form::ControlKind;

// Shows `text` in the line of `list`, with the item of that text as the current one, if any.
void showListText(QComboBox& list, const QString& text) {
  if (list.currentText() == text) return;
  list.setCurrentIndex(list.findText(text, Qt::MatchExactly));
  if (list.currentText() != text) list.setEditText(text);
}

// Of the mode radio buttons only the selected one is a tab stop; the others still take the
// focus by a click or the arrow keys.
void markTabStop(QAbstractButton& button) {
  button.setFocusPolicy(button.isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

ModelBinding::ModelBinding(form::FormModel& model, const WidgetLookup& widgetOf,
                           form::CommandRunner runner, QObject* parent)
    : QObject(parent), model_(model), runner_(std::move(runner)) {
  for (std::size_t index = 0; index < form::dataControlCount; ++index) {
    const auto control = static_cast<Control>(index);
    QWidget* widget = widgetOf(control);
    if (widget == nullptr)
      throw std::logic_error("the window has no control " +
                             std::string(form::controlName(control)));
    bind(control, *widget);
  }
  for (std::size_t index = 0; index < form::dataControlCount; ++index) {
    const auto control = static_cast<Control>(index);
    show(control, form::holdsCheckedState(form::kindOf(control)) ? Change::Checked : Change::Text);
  }
  model_.setObserver([this](Control control, Change change) { show(control, change); });
}

ModelBinding::~ModelBinding() {
  model_.setObserver({});
}

ModelBinding::Widgets& ModelBinding::widgets(Control control) {
  return widgets_.at(static_cast<std::size_t>(control));
}

void ModelBinding::bind(Control control, QWidget& widget) {
  Widgets& bound = widgets(control);
  switch (form::kindOf(control)) {
    case ControlKind::EditField:
      bound.edit = qobject_cast<QLineEdit*>(&widget);
      break;
    case ControlKind::DropDownList:
      bound.list = qobject_cast<QComboBox*>(&widget);
      break;
    case ControlKind::Label:
      bound.label = qobject_cast<AutoSizeLabel*>(&widget);
      break;
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
      bound.button = qobject_cast<QAbstractButton*>(&widget);
      break;
    case ControlKind::PushButton:
    case ControlKind::GroupFrame:
    case ControlKind::Bevel:
      break;  // no model control is of these kinds
  }
  if (bound.edit == nullptr && bound.list == nullptr && bound.label == nullptr &&
      bound.button == nullptr)
    throw std::logic_error("the control " + std::string(form::controlName(control)) +
                           " is not of its kind");

  if (bound.list != nullptr)
    for (const std::string& item : model_.items(control)) bound.list->addItem(qt(item));

  if (bound.edit != nullptr)
    connect(bound.edit, &QLineEdit::textChanged, this,
            [this, control](const QString& text) { takeText(control, text); });
  if (bound.list != nullptr)
    connect(bound.list, &QComboBox::editTextChanged, this,
            [this, control](const QString& text) { takeText(control, text); });
  if (form::kindOf(control) == ControlKind::RadioButton)
    connect(bound.button, &QAbstractButton::toggled, this, [this, control](bool checked) {
      if (checked) selectMode(control);
    });
  if (form::kindOf(control) == ControlKind::CheckBox)
    connect(bound.button, &QAbstractButton::toggled, this, [this, control](bool checked) {
      if (!showing_) model_.setChecked(control, checked);
    });
}

void ModelBinding::show(Control control, Change change) {
  const bool wasShowing = showing_;
  showing_ = true;
  Widgets& bound = widgets(control);
  switch (change) {
    case Change::Text:
      showText(control);
      break;
    case Change::Checked:
      if (form::kindOf(control) == ControlKind::RadioButton)
        showModeSelection();
      else
        bound.button->setChecked(model_.checked(control));
      break;
    case Change::Selection:
      // As in a desktop's edit controls, the highlight shows only where the focus is; a control
      // without it shows its text plain, and entering it by Tab selects the whole text again.
      if (bound.list != nullptr && bound.list->hasFocus()) bound.list->lineEdit()->selectAll();
      if (bound.edit != nullptr && bound.edit->hasFocus()) bound.edit->selectAll();
      break;
  }
  showing_ = wasShowing;
}

void ModelBinding::showText(Control control) {
  Widgets& bound = widgets(control);
  const QString text = qt(model_.text(control));
  if (bound.edit != nullptr && bound.edit->text() != text) bound.edit->setText(text);
  if (bound.list != nullptr) showListText(*bound.list, text);
  if (bound.label != nullptr) bound.label->setCaption(text);
}

void ModelBinding::showModeSelection() {
  // The buttons are exclusive among themselves; lifting that for a moment lets them show any
  // state of the model, even one with no button selected.
  for (const Control control : form::modeButtons) widgets(control).button->setAutoExclusive(false);
  for (const Control control : form::modeButtons)
    widgets(control).button->setChecked(model_.checked(control));
  for (const Control control : form::modeButtons) {
    widgets(control).button->setAutoExclusive(true);
    markTabStop(*widgets(control).button);
  }
}

void ModelBinding::takeText(Control control, const QString& text) {
  if (showing_) return;
  model_.setText(control, text.toStdString());
}

void ModelBinding::selectMode(Control radioButton) {
  if (showing_) return;
  runner_([this, radioButton] { form::selectRadioButton(model_, radioButton); });
  // Whatever the command did, or if it never ran, the buttons show the model's selection.
  const bool wasShowing = showing_;
  showing_ = true;
  showModeSelection();
  showing_ = wasShowing;
}

}  // namespace window
