/*
 * Checks what selecting a mode button does to the form model: which button is checked afterwards,
 * which texts are written, in what order, and whether the correction stays on. Expected windows
 * are made by taking the texts before the selection and overlaying only those the new mode writes,
 * so a field that should have been left alone is checked too. Further tests record the order of
 * the writes through an observer, try controls that are not mode buttons, and run a long random
 * sequence against a simple rule for the hint line.
 */
#include "form/mode_handlers.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "form_texts.h"

namespace {

using form::Control;
using form::FormModel;

// Compared character by character, so the blank at the end belongs to the expected text.
const std::string heliairHint = "Eine Eingabe genügt, entweder %O2, %N2 oder %He ";
const std::string airToppingHint = "Gemischzusammensetzung nach dem Auftoppen";

// One selection and its effect. Texts missing from `changed` must keep their value. The window
// starts with the correction on, so a false correctionAfter means that the selection switched it
// off.
struct ModeChange {
  Control from;
  Control to;
  std::map<Control, std::string> changed;  // texts that the selection writes
  bool correctionAfter;
};

// A window in mode `from` whose fields the user has since filled with own values.
FormModel windowInMode(Control from) {
  FormModel model(",");
  // The mode comes before the values: selecting Heliair or air-topping afterwards would overwrite
  // some of them, such as Edit1 to Edit3. For RadioButton1 the call does nothing, as a new model
  // already has it selected.
  form::selectRadioButton(model, from);
  form::testing::setTexts(model, {{Control::Edit1, "18"},
                                  {Control::Edit2, "50"},
                                  {Control::Edit3, "32"},
                                  {Control::Edit4, "30"},
                                  {Control::Edit5, "70"},
                                  {Control::Edit6, "0"},
                                  {Control::ComboBox4, "100"},
                                  {Control::Edit7, "98,6"}});
  // Set after the mode for the same reason: selecting RadioButton3 switches the correction off,
  // and the starting window needs it on in all three modes.
  model.setChecked(Control::CheckBox1, true);
  return model;
}

TEST(SelectRadioButton, PreparesTheFieldsForTheNewMode) {
  // Air-topping empties the first three fields and presets the next three with shares that add up
  // to 100: 10, 40 and 50.
  const std::map<Control, std::string> toppingFields{{Control::Label34, airToppingHint},
                                                     {Control::Edit1, ""},
                                                     {Control::Edit2, ""},
                                                     {Control::Edit3, ""},
                                                     {Control::Edit4, "10"},
                                                     {Control::Edit5, "40"},
                                                     {Control::Edit6, "50"},
                                                     {Control::ComboBox4, "60"}};
  const std::map<Control, std::string> heliairFields{{Control::Label34, heliairHint},
                                                     {Control::Edit1, ""},
                                                     {Control::Edit2, ""},
                                                     {Control::Edit3, ""}};
  // All nine pairs of old and new button. The effect depends on the new button alone, except that
  // choosing the same one again has none.
  const ModeChange changes[] = {
      {Control::RadioButton2, Control::RadioButton1, {{Control::Label34, ""}}, true},
      {Control::RadioButton3, Control::RadioButton1, {{Control::Label34, ""}}, true},
      {Control::RadioButton1, Control::RadioButton2, heliairFields, true},
      {Control::RadioButton3, Control::RadioButton2, heliairFields, true},
      {Control::RadioButton1, Control::RadioButton3, toppingFields, false},
      {Control::RadioButton2, Control::RadioButton3, toppingFields, false},
      // The selected button again: no handler runs, nothing changes.
      {Control::RadioButton1, Control::RadioButton1, {}, true},
      {Control::RadioButton2, Control::RadioButton2, {}, true},
      {Control::RadioButton3, Control::RadioButton3, {}, true},
  };
  for (const ModeChange& change : changes) {
    SCOPED_TRACE(std::string(form::controlName(change.from)) + " -> " +
                 std::string(form::controlName(change.to)));
    FormModel model = windowInMode(change.from);
    // Taken before the selection and then overlaid. From RadioButton2 to RadioButton1, for
    // example, only Label34 changes from the Heliair hint to empty, while Edit1 keeps its "18" and
    // Edit4 its "30".
    form::testing::Texts expected = form::testing::textsOf(model);
    for (const auto& [control, text] : change.changed)
      expected[std::string(form::controlName(control))] = text;

    form::selectRadioButton(model, change.to);

    EXPECT_EQ(form::testing::textsOf(model), expected);
    for (const Control button :
         {Control::RadioButton1, Control::RadioButton2, Control::RadioButton3})
      EXPECT_EQ(model.checked(button), button == change.to) << form::controlName(button);
    EXPECT_EQ(model.checked(Control::CheckBox1), change.correctionAfter);
  }
}

// The handler runs after the selection has moved, and writes its fields in its own order.
TEST(SelectRadioButton, AirToppingWritesInOrder) {
  FormModel model(",");
  // Switched on before the observer is set, so this change is not recorded. Without it the
  // handler's switching off would change nothing, and the last expected entry would be missing.
  model.setChecked(Control::CheckBox1, true);
  std::vector<std::string> changes;
  model.setObserver(
      [&](Control control, form::Change) { changes.emplace_back(form::controlName(control)); });
  form::selectRadioButton(model, Control::RadioButton3);
  // Only real changes are reported, so the list is complete just because every initial text
  // differs from the one written, for instance 21 against 10 in Edit4. The old button is released
  // before the new one is checked.
  const std::vector<std::string> expected{"RadioButton1", "RadioButton3", "Label34",  "Edit1",
                                          "Edit2",        "Edit3",        "Edit4",    "Edit5",
                                          "Edit6",        "ComboBox4",    "CheckBox1"};
  EXPECT_EQ(changes, expected);
}

// CheckBox1 can be checked but is no mode button, so it is refused like the field and the label.
// The checks afterwards show that the mode and the texts survive the exception.
TEST(SelectRadioButton, RejectsOtherControls) {
  FormModel model(",");
  for (const Control control : {Control::CheckBox1, Control::Edit1, Control::Label34})
    EXPECT_THROW(form::selectRadioButton(model, control), std::logic_error)
        << form::controlName(control);
  EXPECT_EQ(form::testing::textsOf(model), form::testing::textsOf(FormModel(",")));
  EXPECT_TRUE(model.checked(Control::RadioButton1));
  EXPECT_FALSE(model.checked(Control::CheckBox1));
}

// Property over random sequences: exactly the last selected button is selected, and its
// handler has run only when the selection moved to it.
TEST(SelectRadioButton, RandomSequencesKeepOneModeAndRunHandlersOnlyOnChange) {
  const Control buttons[] = {Control::RadioButton1, Control::RadioButton2, Control::RadioButton3};
  // Shares its index with buttons: hints[i] is the hint line after a change to buttons[i].
  const std::string hints[] = {"", heliairHint, airToppingHint};
  // The fixed seed repeats the same sequence on every run with the same library, so the step
  // number in a failure can be reproduced.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> pick(0, 2);
  FormModel model(",");
  int current = 0;
  for (int step = 0; step < 300; ++step) {
    const int next = pick(random);
    // Stands for whatever the hint line holds after other commands, e.g. a Compute.
    model.setText(Control::Label34, "zuvor");
    form::selectRadioButton(model, buttons[next]);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(model.checked(buttons[i]), i == next) << step;
    // From 0 to 1 the Heliair hint replaces "zuvor"; another 1 leaves "zuvor" standing, as no
    // handler runs; back to 0 empties the line. An ASSERT ends the test at the first mismatch,
    // since later steps build on this one.
    ASSERT_EQ(model.text(Control::Label34), next == current ? "zuvor" : hints[next]) << step;
    current = next;
  }
}

}  // namespace
