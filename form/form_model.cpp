#include "form/form_model.h"

#include <stdexcept>
#include <utility>

namespace form {

namespace {

const std::array<std::string, 5> fillPressureItems{"150", "200", "230", "250", "300"};
const std::array<std::string, 9> volumeItems{"4", "6", "7", "8", "10", "12", "15", "20", "30"};
const std::array<std::string, 7> residualPressureItems{"1", "10", "20", "40", "60", "80", "100"};

[[noreturn]] void wrongKind(Control control, std::string_view operation) {
  throw std::logic_error("form: " + std::string(operation) + " is not defined for " +
                         std::string(controlName(control)));
}

// Every operation is for a control the model holds, of the kinds the operation names.
void requireKind(Control control, bool fits, std::string_view operation) {
  if (!holdsData(control) || !fits) wrongKind(control, operation);
}

}  // namespace

FormModel::FormModel(std::string decimalSeparator)
    : decimalSeparator_(std::move(decimalSeparator)) {
  // The initial texts are literal, whatever the separator: with a full stop as the separator
  // the nitrox default "20,8" is not a number until the user corrects it.
  constexpr std::pair<Control, std::string_view> initialTexts[] = {
      {Control::Edit1, "40"},      {Control::Edit2, "60"},    {Control::Edit3, "0"},
      {Control::ComboBox1, "200"}, {Control::Edit10, "20,8"}, {Control::ComboBox3, "10"},
      {Control::Edit4, "21"},      {Control::Edit5, "79"},    {Control::Edit6, "0"},
      {Control::ComboBox4, "50"},  {Control::Edit11, "20,8"},
  };
  // Built as new strings rather than assigned from the literals, which at -O3 sets off
  // GCC 12's false -Wrestrict warning about std::string's copy.
  for (const auto& [control, text] : initialTexts) state(control).text = std::string(text);
  state(Control::RadioButton1).checked = true;
}

const std::string& FormModel::text(Control control) const {
  requireKind(control, holdsText(kindOf(control)), "text");
  return state(control).text;
}

void FormModel::setText(Control control, std::string_view text) {
  requireKind(control, holdsText(kindOf(control)), "setText");
  State& s = state(control);
  if (s.text == text) return;
  s.text = text;
  // A new text ends the selection in the window as well, so only the text is reported:
  // Change::Selection always means that the whole text has been selected.
  s.wholeTextSelected = false;
  notify(control, Change::Text);
}

std::span<const std::string> FormModel::items(Control list) const {
  switch (list) {
    case Control::ComboBox1:
      return fillPressureItems;
    case Control::ComboBox3:
      return volumeItems;
    case Control::ComboBox4:
      return residualPressureItems;
    default:
      wrongKind(list, "items");
  }
}

void FormModel::selectAll(Control list) {
  requireKind(list, kindOf(list) == ControlKind::DropDownList, "selectAll");
  state(list).wholeTextSelected = true;
  // Reported even when the model already holds the selection: the user may have moved the
  // cursor in the window since, without the model being told.
  notify(list, Change::Selection);
}

bool FormModel::wholeTextSelected(Control list) const {
  requireKind(list, kindOf(list) == ControlKind::DropDownList, "wholeTextSelected");
  return state(list).wholeTextSelected;
}

std::string FormModel::selectedText(Control list) const {
  requireKind(list, kindOf(list) == ControlKind::DropDownList, "selectedText");
  const State& s = state(list);
  return s.wholeTextSelected ? s.text : std::string();
}

bool FormModel::checked(Control control) const {
  requireKind(control, holdsCheckedState(kindOf(control)), "checked");
  return state(control).checked;
}

void FormModel::setChecked(Control control, bool checked) {
  requireKind(control, holdsCheckedState(kindOf(control)), "setChecked");
  State& s = state(control);
  if (s.checked == checked) return;
  s.checked = checked;
  notify(control, Change::Checked);
}

}  // namespace form
