/*
 * Turns one layout description into a finished Qt widget. createControl has createWidget pick the
 * class by kind, with small helpers for kinds that need extra settings, and then applies what all
 * kinds share: object name, font, position and size. Every widget is created with the parent,
 * which owns and deletes it.
 */
#include "form/window/control_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <stdexcept>

#include "form/window/auto_size_label.h"
#include "form/window/bevel.h"
#include "form/window/edit_field.h"
#include "form/window/window_fonts.h"

namespace window {
namespace {

// Rows of an opened drop-down list, all of one height.
class FixedRowDelegate : public QStyledItemDelegate {
 public:
  FixedRowDelegate(int rowHeight, QObject* parent)
      : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Keeps the width the style asks for and replaces only the height.
    return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_};
  }

 private:
  int rowHeight_;
};

QComboBox* createDropDownList(const form::ControlLayout& layout, QWidget& parent) {
  auto* list = new QComboBox(&parent);
  list->setEditable(true);
  // The line takes any text; Enter neither adds it to the items nor completes it to one.
  list->setInsertPolicy(QComboBox::NoInsert);
  list->setCompleter(nullptr);
  list->lineEdit()->setMaxLength(unlimitedTextLength);
  list->setMaxVisibleItems(form::windowProperties.listVisibleItems);
  // The combo box does not take ownership of a delegate, so the list is also made its parent and
  // deletes it.
  list->setItemDelegate(new FixedRowDelegate(layout.listRowHeight, list));
  return list;
}

QPushButton* createPushButton(QWidget& parent) {
  auto* button = new QPushButton(&parent);
  // Enter and Escape trigger no button.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QGroupBox* createGroupFrame(QWidget& parent) {
  auto* frame = new QGroupBox(&parent);
  frame->setFocusPolicy(Qt::NoFocus);
  return frame;
}

QWidget* createWidget(const form::ControlLayout& layout, QWidget& parent) {
  switch (layout.kind) {
    case form::ControlKind::Label:
      return new AutoSizeLabel(&parent);
    case form::ControlKind::EditField:
      return new EditField(&parent);
    case form::ControlKind::DropDownList:
      return createDropDownList(layout, parent);
    case form::ControlKind::PushButton:
      return createPushButton(parent);
    case form::ControlKind::RadioButton:
      return new QRadioButton(&parent);
    case form::ControlKind::CheckBox:
      return new QCheckBox(&parent);
    case form::ControlKind::GroupFrame:
      return createGroupFrame(parent);
    case form::ControlKind::Bevel:
      return new Bevel(&parent);
  }
  // Reached only by a value outside the cases above. The switch has no default, so a compiler can
  // warn when a new kind is not handled.
  throw std::logic_error("unknown widget kind");
}

}  // namespace

QWidget* createControl(const form::ControlLayout& layout, QWidget& parent) {
  QWidget* widget = createWidget(layout, parent);
  // The length is passed along because a view need not end in a zero byte.
  widget->setObjectName(
      QString::fromUtf8(layout.name.data(), static_cast<qsizetype>(layout.name.size())));
  applyFont(*widget, form::fontStyle(layout.font));
  widget->move(layout.x, layout.y);
  // Applied only when both measures are given; otherwise the widget keeps its own size, as a label
  // does, which refits itself when its font changes.
  if (layout.width && layout.height) widget->resize(*layout.width, *layout.height);
  return widget;
}

}  // namespace window
