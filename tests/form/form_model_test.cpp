/*
 * Exercises the form model on its own: its starting contents, the items of its lists, the lookup
 * between controls and names, the reports to an observer and the refusal of calls that do not fit
 * a control. Nearly all tests begin with a fresh model using a comma as separator and compare
 * against literal values, or against another fresh model. textsOf flattens a model into a map, so
 * one comparison covers every text. The observer tests share a fixture that logs reports in the
 * order they arrive, which makes a missing, extra or misplaced report fail alike.
 */
#include "form/form_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "form_texts.h"

namespace {

using form::Change;
using form::Control;
using form::FormModel;

// Map equality compares the keys as well as the texts. A new edit field, list or label among the
// data controls therefore fails here until it is added to the table, even if it starts empty.
TEST(FormModelStart, HoldsTheInitialContentsOfTheWindow) {
  const form::testing::Texts expected{
      {"Edit1", "40"},     {"Edit2", "60"},    {"Edit3", "0"},       {"Edit4", "21"},
      {"Edit5", "79"},     {"Edit6", "0"},     {"Edit7", ""},        {"Edit8", ""},
      {"Edit9", ""},       {"Edit10", "20,8"}, {"Edit11", "20,8"},   {"Edit12", ""},
      {"Edit13", ""},      {"Edit14", ""},     {"ComboBox1", "200"}, {"ComboBox3", "10"},
      {"ComboBox4", "50"}, {"Label28", ""},    {"Label29", ""},      {"Label30", ""},
      {"Label33", ""},     {"Label34", ""}};
  // The texts are the same whatever the separator: they are not numbers written by the
  // program, so a full stop as separator leaves "20,8" for the user to correct.
  for (const char* separator : {",", "."}) {
    SCOPED_TRACE(separator);
    const FormModel model(separator);
    EXPECT_EQ(form::testing::textsOf(model), expected);
    EXPECT_EQ(model.decimalSeparator(), separator);
    EXPECT_TRUE(model.checked(Control::RadioButton1));
    EXPECT_FALSE(model.checked(Control::RadioButton2));
    EXPECT_FALSE(model.checked(Control::RadioButton3));
    EXPECT_FALSE(model.checked(Control::CheckBox1));
    // Having a text does not mean that it is selected: the lists start with 200, 10 and 50 in
    // their lines and none of them highlighted.
    for (const Control list : {Control::ComboBox1, Control::ComboBox3, Control::ComboBox4})
      EXPECT_FALSE(model.wholeTextSelected(list));
  }
}

// A list's text need not be one of its items: ComboBox4 starts with 50, which its items skip
// between 40 and 60.
TEST(FormModelStart, ListsOfferTheirItemsInOrder) {
  const FormModel model(",");
  const std::vector<std::pair<Control, std::vector<std::string>>> lists{
      {Control::ComboBox1, {"150", "200", "230", "250", "300"}},
      {Control::ComboBox3, {"4", "6", "7", "8", "10", "12", "15", "20", "30"}},
      {Control::ComboBox4, {"1", "10", "20", "40", "60", "80", "100"}},
  };
  for (const auto& [list, items] : lists) {
    // Copied into a vector of strings so that count, order and spelling are compared at once,
    // whatever range type items returns.
    const auto actual = model.items(list);
    EXPECT_EQ(std::vector<std::string>(actual.begin(), actual.end()), items)
        << form::controlName(list);
  }
}

// Going through every index also proves the names distinct: if two controls shared one, the lookup
// could return only one of them and the other would fail the round trip.
TEST(ControlNames, RoundTripAndRejectStrangers) {
  for (std::size_t i = 0; i < form::controlCount; ++i) {
    const auto control = static_cast<Control>(i);
    EXPECT_EQ(form::controlByName(form::controlName(control)), control);
  }
  // Near misses in case, number or a trailing blank: the lookup matches exactly and answers an
  // unknown name with nullopt instead of throwing.
  for (const char* stranger : {"", "edit1", "Edit0", "Edit15", "Button3", "Label1", "Edit1 "})
    EXPECT_EQ(form::controlByName(stranger), std::nullopt) << stranger;
  EXPECT_EQ(form::kindOf(Control::ComboBox4), form::ControlKind::DropDownList);
  EXPECT_EQ(form::kindOf(Control::Label34), form::ControlKind::Label);
  EXPECT_EQ(form::kindOf(Control::CheckBox1), form::ControlKind::CheckBox);
}

// Logs what the model reports. The observer is set in the constructor's body, when both members
// exist, so it can append to seen although seen is declared after model.
class ObservedModel : public ::testing::Test {
 protected:
  ObservedModel() {
    model.setObserver(
        [this](Control control, Change change) { seen.emplace_back(control, change); });
  }
  FormModel model{","};
  std::vector<std::pair<Control, Change>> seen;
};

// Each value written here equals the initial one. Because such a write is silent, an observer may
// write a reported value back into the model without causing a second report.
TEST_F(ObservedModel, WritingTheSameTextChangesNothing) {
  model.setText(Control::Edit1, "40");
  model.setText(Control::Label33, "");
  model.setChecked(Control::RadioButton1, true);
  model.setChecked(Control::CheckBox1, false);
  EXPECT_TRUE(seen.empty());
}

// A report carries the control and the kind of change but not the new value, which has to be read
// from the model.
TEST_F(ObservedModel, ReportsEachChange) {
  model.setText(Control::Edit1, "41");
  model.setChecked(Control::CheckBox1, true);
  model.setText(Control::Label34, "Hinweis");
  const std::vector<std::pair<Control, Change>> expected{
      {Control::Edit1, Change::Text},
      {Control::CheckBox1, Change::Checked},
      {Control::Label34, Change::Text},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(model.text(Control::Edit1), "41");
  EXPECT_TRUE(model.checked(Control::CheckBox1));
}

TEST_F(ObservedModel, SelectionOfAListLastsUntilItsTextChanges) {
  EXPECT_EQ(model.selectedText(Control::ComboBox4), "");
  model.selectAll(Control::ComboBox4);
  EXPECT_TRUE(model.wholeTextSelected(Control::ComboBox4));
  EXPECT_EQ(model.selectedText(Control::ComboBox4), "50");
  model.setText(Control::ComboBox4, "50");  // the same text: the selection stays
  EXPECT_TRUE(model.wholeTextSelected(Control::ComboBox4));
  model.setText(Control::ComboBox4, "60");
  EXPECT_FALSE(model.wholeTextSelected(Control::ComboBox4));
  EXPECT_EQ(model.selectedText(Control::ComboBox4), "");
  // Two reports for four writing calls: repeating "50" is silent, and the selection lost with "60"
  // is covered by the Text report, without a Selection report of its own.
  const std::vector<std::pair<Control, Change>> expected{
      {Control::ComboBox4, Change::Selection},
      {Control::ComboBox4, Change::Text},
  };
  EXPECT_EQ(seen, expected);
}

// Asking a control for what it does not have is a programming error, reported as such rather
// than answered with some default.
TEST(FormModelMisuse, IsALogicError) {
  FormModel model(",");
  // The calls run later, in the loop, on one shared model. Label2 and Label31 are valid controls
  // whose text the model still refuses, unlike Label33 or Label34. The value controlCount is the
  // first one past the valid range.
  const std::vector<std::pair<const char*, std::function<void()>>> misuses{
      {"items of an edit field", [&] { (void)model.items(Control::Edit1); }},
      {"items of a label", [&] { (void)model.items(Control::Label28); }},
      {"checked of a label", [&] { (void)model.checked(Control::Label33); }},
      {"checked of an edit field", [&] { (void)model.checked(Control::Edit10); }},
      {"setChecked of a list", [&] { model.setChecked(Control::ComboBox1, true); }},
      {"text of a radio button", [&] { (void)model.text(Control::RadioButton1); }},
      {"setText of the check box", [&] { model.setText(Control::CheckBox1, "x"); }},
      {"selectAll of an edit field", [&] { model.selectAll(Control::Edit1); }},
      {"wholeTextSelected of a label", [&] { (void)model.wholeTextSelected(Control::Label29); }},
      {"selectedText of an edit field", [&] { (void)model.selectedText(Control::Edit4); }},
      {"text of a caption", [&] { (void)model.text(Control::Label2); }},
      {"setText of a caption", [&] { model.setText(Control::Label31, "x"); }},
      {"a control out of range", [&] { (void)form::kindOf(static_cast<Control>(200)); }},
      {"the name of a control out of range",
       [&] { (void)form::controlName(static_cast<Control>(form::controlCount)); }},
  };
  for (const auto& [what, misuse] : misuses) EXPECT_THROW(misuse(), std::logic_error) << what;
  // A refused call must leave no trace: the setText and setChecked calls above have to throw
  // before they alter any text.
  EXPECT_EQ(form::testing::textsOf(model), form::testing::textsOf(FormModel(",")));
}

}  // namespace
