// A Compute that fails ends at the failing read or operation; nothing is rolled back. For each
// kind of failing field and each floating-point fault, in each flow: the error's message,
// exactly which texts changed, and whether the drop-down lists were left selected.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "blend/errors.h"
#include "form/compute_command.h"
#include "form/mode_handlers.h"
#include "form_texts.h"

namespace {

using form::Control;
using form::FormModel;

// Runs Compute on form models that each hold one input it cannot read or calculate with, and
// compares every text of the form afterwards with a prediction. A table gives the mode, the
// inputs, the error message and the texts already written when the command stopped. The
// parameterized test fills the form, predicts the outcome from the table, runs the command and
// compares. A last test checks that a failed run does not influence the one after it.
constexpr const char* divisionByZero = "Gleitkommadivision durch Null";
constexpr const char* invalidOperation = "Ungültige Gleitkommaoperation";
constexpr const char* overflow = "Gleitkommaüberlauf";

std::string notANumber(const std::string& text) {
  return "'" + text + "' ist kein gültiger Gleitkommawert";
}

// The pair of changed and listsSelected shows how far the command got. In these cases a bad Edit
// field stops it with the lists unselected, while a bad ComboBox or an arithmetic fault leaves all
// three selected, so the selection happens between the two groups of reads. A change to the order
// of reads therefore has to be reflected here.
struct FailureCase {
  const char* what;
  Control mode;
  std::map<Control, std::string> inputs;
  std::string message;
  std::map<Control, std::string> changed;  // every text the failed command has written
  bool listsSelected;
};

// The smallest change in the table: both lines are emptied before the first number is read, so
// even a bad nitrox percentage leaves them blank.
const std::map<Control, std::string> linesCleared{{Control::Label33, ""}, {Control::Label34, ""}};

// Takes the base by value, so the shared constants stay untouched; an entry in more replaces one
// for the same control.
std::map<Control, std::string> with(std::map<Control, std::string> base,
                                    const std::map<Control, std::string>& more) {
  for (const auto& [control, text] : more) base[control] = text;
  return base;
}

const std::map<Control, std::string> mixtureRowCleared =
    with(linesCleared, {{Control::Edit1, ""}, {Control::Edit2, ""}, {Control::Edit3, ""}});

// What a window shows after earlier commands: results, an error line and a hint line that the
// failed command must clear or leave as they are.
const std::map<Control, std::string> earlierTexts{
    {Control::Edit7, "alt 7"},          {Control::Edit8, "alt 8"},
    {Control::Edit9, "alt 9"},          {Control::Edit11, "alt 11"},
    {Control::Edit12, "alt 12"},        {Control::Edit13, "alt 13"},
    {Control::Edit14, "alt 14"},        {Control::Label28, "alt O2"},
    {Control::Label29, "alt Nitrox"},   {Control::Label30, "alt He"},
    {Control::Label33, "alter Fehler"}, {Control::Label34, "alter Hinweis"}};

// Inputs not named keep their initial text. A nonzero amount over zero gives the division error,
// as with nitrox of 100% oxygen, which has no nitrogen; zero over zero gives the invalid
// operation, as when no nitrogen is needed either. For the overflow, 1e4000 bar times 1e4000
// litres is 1e8000, though each factor can be read. In the last case 1e4923 percent is a share of
// 1e4921; divided by 1e-10 it is 1e4931, which an 80-bit number still holds, but times 100 it
// passes the limit of about 1.19e4932.
const FailureCase failures[] = {
    // Nitrox/Trimix
    {"nitrox percentage",
     Control::RadioButton1,
     {{Control::Edit10, "abc"}},
     notANumber("abc"),
     linesCleared,
     false},
    {"nitrox percentage with a full stop",
     Control::RadioButton1,
     {{Control::Edit10, "20.8"}},
     notANumber("20.8"),
     linesCleared,
     false},
    {"target oxygen",
     Control::RadioButton1,
     {{Control::Edit1, "vierzig"}},
     notANumber("vierzig"),
     linesCleared,
     false},
    {"target helium of blanks is not empty",
     Control::RadioButton1,
     {{Control::Edit3, " "}},
     notANumber(" "),
     linesCleared,
     false},
    {"empty residual oxygen",
     Control::RadioButton1,
     {{Control::Edit4, ""}},
     notANumber(""),
     linesCleared,
     false},
    {"residual nitrogen with a percent sign",
     Control::RadioButton1,
     {{Control::Edit5, "79%"}},
     notANumber("79%"),
     linesCleared,
     false},
    {"residual helium with a thousands blank",
     Control::RadioButton1,
     {{Control::Edit6, "1 000"}},
     notANumber("1 000"),
     linesCleared,
     false},
    {"fill pressure",
     Control::RadioButton1,
     {{Control::ComboBox1, "abc"}},
     notANumber("abc"),
     linesCleared,
     true},
    {"empty residual pressure",
     Control::RadioButton1,
     {{Control::ComboBox4, ""}},
     notANumber(""),
     linesCleared,
     true},
    {"volume with a unit",
     Control::RadioButton1,
     {{Control::ComboBox3, "10 l"}},
     notANumber("10 l"),
     linesCleared,
     true},
    {"pure oxygen as nitrox component",
     Control::RadioButton1,
     {{Control::Edit10, "100"}},
     divisionByZero,
     linesCleared,
     true},
    {"pure oxygen with no nitrogen to add",
     Control::RadioButton1,
     {{Control::Edit10, "100"},
      {Control::Edit1, "100"},
      {Control::Edit2, "0"},
      {Control::Edit4, "100"},
      {Control::Edit5, "0"}},
     invalidOperation,
     linesCleared,
     true},
    {"litres beyond the range",
     Control::RadioButton1,
     {{Control::ComboBox1, "1e4000"}, {Control::ComboBox3, "1e4000"}},
     overflow,
     linesCleared,
     true},
    // Heliair: the completion comes after every read, and its texts stay when the plan fails.
    {"heliair nitrox percentage",
     Control::RadioButton2,
     {{Control::Edit2, "60"}, {Control::Edit10, "abc"}},
     notANumber("abc"),
     linesCleared,
     false},
    {"heliair volume",
     Control::RadioButton2,
     {{Control::Edit2, "60"}, {Control::ComboBox3, "x"}},
     notANumber("x"),
     linesCleared,
     true},
    {"heliair with pure oxygen",
     Control::RadioButton2,
     {{Control::Edit2, "60"}, {Control::Edit10, "100"}},
     divisionByZero,
     with(linesCleared, {{Control::Edit1, "15,8"}, {Control::Edit3, "24,2"}}),
     true},
    // Air-topping: the mixture row is emptied after the nitrox percentage is read.
    {"top-up nitrox percentage",
     Control::RadioButton3,
     {{Control::Edit10, "abc"}},
     notANumber("abc"),
     linesCleared,
     false},
    {"top-up residual oxygen",
     Control::RadioButton3,
     {{Control::Edit4, "abc"}},
     notANumber("abc"),
     mixtureRowCleared,
     false},
    {"top-up empty residual helium",
     Control::RadioButton3,
     {{Control::Edit6, ""}},
     notANumber(""),
     mixtureRowCleared,
     false},
    {"top-up residual pressure",
     Control::RadioButton3,
     {{Control::ComboBox4, "x"}},
     notANumber("x"),
     mixtureRowCleared,
     true},
    {"top-up to zero bar",
     Control::RadioButton3,
     {{Control::ComboBox1, "0"}},
     divisionByZero,
     mixtureRowCleared,
     true},
    {"top-up from and to zero bar",
     Control::RadioButton3,
     {{Control::ComboBox1, "0"}, {Control::ComboBox4, "0"}},
     invalidOperation,
     mixtureRowCleared,
     true},
    {"top-up with pure oxygen",
     Control::RadioButton3,
     {{Control::Edit10, "100"}},
     divisionByZero,
     mixtureRowCleared,
     true},
    // Fill 1e-10 bar over 1 bar of a gas with absurd nitrogen: the oxygen share is written,
    // the nitrogen share overflows when it is turned into a percentage.
    {"top-up overflow between two writes",
     Control::RadioButton3,
     {{Control::ComboBox1, "1e-10"}, {Control::ComboBox4, "1"}, {Control::Edit5, "1e4923"}},
     overflow,
     with(mixtureRowCleared, {{Control::Edit1, "-107999999979,2"}}),
     true},
};

class FailedCompute : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailedCompute, KeepsWhatWasWrittenBeforeTheFailure) {
  const FailureCase& failure = GetParam();
  FormModel model(",");
  form::selectRadioButton(model, failure.mode);
  form::testing::setTexts(model, earlierTexts);
  // In this mode the mixture row is output, and old texts there show whether the failed command
  // had already emptied it. In the other modes the row is input, where "alt 1" would itself be the
  // first unreadable number.
  if (failure.mode == Control::RadioButton3)
    form::testing::setTexts(
        model, {{Control::Edit1, "alt 1"}, {Control::Edit2, "alt 2"}, {Control::Edit3, "alt 3"}});
  // Set last, so that the inputs of the case win over the earlier texts and over whatever
  // selecting the mode left behind.
  form::testing::setTexts(model, failure.inputs);
  // Taken after all inputs are in place. Only the entries of changed are then replaced, so a write
  // to a field the table does not name fails the comparison too.
  form::testing::Texts expected = form::testing::textsOf(model);
  for (const auto& [control, text] : failure.changed)
    expected[std::string(form::controlName(control))] = text;

  // Caught by hand because EXPECT_THROW would not show the message. Both unreadable numbers and
  // arithmetic faults must arrive as blend::Error; an exception of another type leaves the test
  // body and fails the test.
  try {
    form::Button2Click(model);
    ADD_FAILURE() << "the command did not fail";
  } catch (const blend::Error& error) {
    EXPECT_EQ(std::string(error.what()), failure.message);
  }

  EXPECT_EQ(form::testing::textsOf(model), expected);
  // The three lists are selected together or not at all: a failure at ComboBox1, for example,
  // still finds the other two selected.
  for (const Control list : {Control::ComboBox1, Control::ComboBox4, Control::ComboBox3})
    EXPECT_EQ(model.wholeTextSelected(list), failure.listsSelected) << form::controlName(list);
  for (const Control button : {Control::RadioButton1, Control::RadioButton2, Control::RadioButton3})
    EXPECT_EQ(model.checked(button), button == failure.mode);
}

INSTANTIATE_TEST_SUITE_P(Fields, FailedCompute, ::testing::ValuesIn(failures),
                         [](const ::testing::TestParamInfo<FailureCase>& param) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and requires them to be unique. Two descriptions that differ
                           // only in punctuation or blanks would collide, so a new case needs
                           // different words.
                           std::string name = param.param.what;
                           // The cast is needed because isalnum is undefined for negative values
                           // other than EOF, which a plain char can hold.
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// After a fault the next Compute with sound inputs gives what a fresh window gives.
TEST(FailedCompute, LeavesNoTraceInTheNextCompute) {
  // One value for each way to fail: "100" is read and then divides by zero, "abc" already fails
  // while being read.
  for (const char* bad : {"100", "abc"}) {
    SCOPED_TRACE(bad);
    FormModel fresh(",");
    form::Button2Click(fresh);

    FormModel model(",");
    model.setText(Control::Edit10, bad);
    EXPECT_THROW(form::Button2Click(model), blend::Error);
    // Restores the initial text of the field, so both models hold the same inputs and any
    // difference comes from the failed run.
    model.setText(Control::Edit10, "20,8");
    form::Button2Click(model);
    EXPECT_EQ(form::testing::textsOf(model), form::testing::textsOf(fresh));
  }
}

}  // namespace
