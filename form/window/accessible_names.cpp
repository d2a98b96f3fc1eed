#include "form/window/accessible_names.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <array>

#include "form/window/qt_text.h"
#include "form/window_texts.h"

namespace window {
namespace {

// The captions that label one field, left to right as they stand on screen.
struct FieldLabels {
  std::string_view control;
  std::array<std::string_view, 2> captions;  // labels naming the field; the second may be ""
  std::string_view gas;                      // the row's gas, for the columns under one heading
  std::string_view unit;                     // the unit label right of the field, or ""
};

constexpr std::array fields{
    FieldLabels{"Edit1", {"Label3", "Label4"}, "", ""},
    FieldLabels{"Edit2", {"Label3", "Label5"}, "", ""},
    FieldLabels{"Edit3", {"Label3", "Label6"}, "", ""},
    FieldLabels{"ComboBox1", {"Label7", ""}, "", "Label8"},
    FieldLabels{"Edit10", {"Label9", ""}, "", ""},
    FieldLabels{"ComboBox3", {"Label10", ""}, "", "Label11"},
    FieldLabels{"Edit4", {"Label12", "Label13"}, "", ""},
    FieldLabels{"Edit5", {"Label12", "Label14"}, "", ""},
    FieldLabels{"Edit6", {"Label12", "Label15"}, "", ""},
    FieldLabels{"ComboBox4", {"Label16", ""}, "", "Label23"},
    FieldLabels{"Edit7", {"Label20", ""}, "", "Label17"},
    FieldLabels{"Edit9", {"Label22", ""}, "", "Label18"},
    FieldLabels{"Edit11", {"Label21", ""}, "", ""},
    FieldLabels{"Edit8", {"Label21", "Label24"}, "", "Label19"},
    // The added pressures stand in one column under a heading, each in its gas's row.
    FieldLabels{"Edit12", {"Label32", ""}, "O2", "Label25"},
    FieldLabels{"Edit14", {"Label32", ""}, "He", "Label27"},
    FieldLabels{"Edit13", {"Label32", ""}, "Nitrox", "Label26"},
};

QString captionOf(std::string_view label) {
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

AccessibleText accessibleTextOf(std::string_view control) {
  const auto* found = std::ranges::find(fields, control, &FieldLabels::control);
  if (found == fields.end()) return {};
  QStringList parts;
  QStringList beside;
  for (const std::string_view label : found->captions) {
    if (label.empty()) continue;
    QString remark;
    parts << nameFromCaption(captionOf(label), remark);
    if (!remark.isEmpty()) beside << remark;
  }
  if (!found->gas.empty()) parts << qt(found->gas);
  if (!found->unit.empty()) beside << captionOf(found->unit);
  return {parts.join(QLatin1Char(' ')), beside.join(QStringLiteral(", "))};
}

void nameFieldsForScreenReaders(
    const std::function<QWidget*(std::string_view name)>& controlNamed) {
  for (const FieldLabels& field : fields) {
    QWidget* widget = controlNamed(field.control);
    if (widget == nullptr) continue;
    const AccessibleText text = accessibleTextOf(field.control);
    widget->setAccessibleName(text.name);
    widget->setAccessibleDescription(text.description);
    // On Linux a drop-down list is announced by its current text and by the label that labels
    // it; its line, which takes the typing, carries the name.
    if (auto* list = qobject_cast<QComboBox*>(widget); list != nullptr && list->lineEdit()) {
      list->lineEdit()->setAccessibleName(text.name);
      list->lineEdit()->setAccessibleDescription(text.description);
      if (auto* label = qobject_cast<QLabel*>(controlNamed(field.captions.front())))
        label->setBuddy(list);
    }
  }
}

}  // namespace window
