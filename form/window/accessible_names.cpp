#include "form/window/accessible_names.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>

#include "form/window/qt_text.h"
#include "form/window_texts.h"

namespace window {
namespace {

using form::Control;

// The captions that label one field, left to right as they stand on screen.
struct FieldLabels {
  Control control;
  Control caption;                       // the label naming the field
  std::optional<Control> secondCaption;  // the column's label, where the field has one
  std::string_view gas;                  // the row's gas, for the columns under one heading
  std::optional<Control> unit;           // the unit label right of the field
};

using enum Control;
constexpr std::optional<Control> none;

constexpr std::array fields{
    FieldLabels{Edit1, Label3, Label4, "", none},
    FieldLabels{Edit2, Label3, Label5, "", none},
    FieldLabels{Edit3, Label3, Label6, "", none},
    FieldLabels{ComboBox1, Label7, none, "", Label8},
    FieldLabels{Edit10, Label9, none, "", none},
    FieldLabels{ComboBox3, Label10, none, "", Label11},
    FieldLabels{Edit4, Label12, Label13, "", none},
    FieldLabels{Edit5, Label12, Label14, "", none},
    FieldLabels{Edit6, Label12, Label15, "", none},
    FieldLabels{ComboBox4, Label16, none, "", Label23},
    FieldLabels{Edit7, Label20, none, "", Label17},
    FieldLabels{Edit9, Label22, none, "", Label18},
    FieldLabels{Edit11, Label21, none, "", none},
    FieldLabels{Edit8, Label21, Label24, "", Label19},
    // The added pressures stand in one column under a heading, each in its gas's row.
    FieldLabels{Edit12, Label32, none, "O2", Label25},
    FieldLabels{Edit14, Label32, none, "He", Label27},
    FieldLabels{Edit13, Label32, none, "Nitrox", Label26},
};

QString captionOf(Control label) {
  return qt(form::activationCaption(label).value_or(""));
}

// A caption as part of a name: without the colon and blanks that end it on screen, and without
// a closing remark in parentheses, which is handed back in `remark`.
QString nameFromCaption(QString caption, QString& remark) {
  const qsizetype open = caption.lastIndexOf(QStringLiteral(" ("));
  if (open >= 0 && caption.endsWith(QLatin1Char(')'))) {
    remark = caption.mid(open + 2, caption.size() - open - 3);
    caption.truncate(open);
  }
  while (caption.endsWith(QLatin1Char(' ')) || caption.endsWith(QLatin1Char(':'))) caption.chop(1);
  return caption;
}

}  // namespace

AccessibleText accessibleTextOf(Control control) {
  const auto* found = std::ranges::find(fields, control, &FieldLabels::control);
  if (found == fields.end()) return {};
  QStringList parts;
  QStringList beside;
  for (const std::optional<Control> label : {std::optional(found->caption), found->secondCaption}) {
    if (!label) continue;
    QString remark;
    parts << nameFromCaption(captionOf(*label), remark);
    if (!remark.isEmpty()) beside << remark;
  }
  if (!found->gas.empty()) parts << qt(found->gas);
  if (found->unit) beside << captionOf(*found->unit);
  return {parts.join(QLatin1Char(' ')), beside.join(QStringLiteral(", "))};
}

void nameFieldsForScreenReaders(const std::function<QWidget*(Control control)>& controlOf) {
  for (const FieldLabels& field : fields) {
    QWidget* widget = controlOf(field.control);
    if (widget == nullptr) continue;
    const AccessibleText text = accessibleTextOf(field.control);
    widget->setAccessibleName(text.name);
    widget->setAccessibleDescription(text.description);
    // On Linux a drop-down list is announced by its current text and by the label that labels
    // it; its line, which takes the typing, carries the name.
    if (auto* list = qobject_cast<QComboBox*>(widget); list != nullptr && list->lineEdit()) {
      list->lineEdit()->setAccessibleName(text.name);
      list->lineEdit()->setAccessibleDescription(text.description);
      if (auto* label = qobject_cast<QLabel*>(controlOf(field.caption))) label->setBuddy(list);
    }
  }
}

}  // namespace window
