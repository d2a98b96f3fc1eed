// A whole computation in each mode with the keyboard alone: Tab from stop to stop, typing over
// the selected text, the arrow keys to choose the mode, Space on the check box and on
// "Berechnen". The window must end up showing what the same inputs give when they are handed to
// the form model directly.
#include <QApplication>
#include <QTest>
#include <array>
#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "form/compute_command.h"
#include "form/mode_handlers.h"
#include "window_fixture.h"

namespace {

using form::Control;

// The tab stops from the first field to "Berechnen", in the order Tab visits them.
const std::vector<std::string> fieldStops{"Edit1",  "Edit2",  "Edit3",   "ComboBox1", "ComboBox3",
                                          "Edit4",  "Edit5",  "Edit6",   "ComboBox4", "Edit7",
                                          "Edit8",  "Edit9",  "Edit10",  "Edit11",    "Edit12",
                                          "Edit13", "Edit14", "Button1", "Button2"};

struct KeyboardCase {
  const char* name;
  int downPresses;  // arrow presses from the selected mode button: 0 Nitrox/Trimix, 1 Heliair,
                    // 2 air-topping
  bool heliumCorrection;
  std::map<std::string, std::string> typed;  // what is typed into a stop on the way
};

const KeyboardCase cases[] = {
    {"trimix with helium correction",
     0,
     true,
     {{"Edit1", "21"},
      {"Edit2", "35"},
      {"Edit3", "44"},
      {"ComboBox1", "230"},
      {"ComboBox3", "12"},
      {"Edit4", "18"},
      {"Edit5", "45"},
      {"Edit6", "37"},
      {"ComboBox4", "40"},
      {"Edit10", "32"}}},
    {"heliair from the helium share",
     1,
     false,
     {{"Edit3", "30"}, {"ComboBox1", "200"}, {"ComboBox4", "20"}, {"Edit10", "20,9"}}},
    {"air-topping a trimix residue with nitrox",
     2,
     false,
     {{"ComboBox1", "220"},
      {"Edit4", "15"},
      {"Edit5", "45"},
      {"Edit6", "40"},
      {"ComboBox4", "70"},
      {"Edit10", "32"}}},
};

void PrintTo(const KeyboardCase& input, std::ostream* out) {
  *out << input.name;
}

class KeyboardOnly : public WindowTest, public ::testing::WithParamInterface<KeyboardCase> {
 protected:
  void SetUp() override { showAndActivate(); }

  void expectFocusOn(const std::string& stop) { ASSERT_EQ(focusedControl().toStdString(), stop); }
  void type(const std::string& text) {
    QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(text));
  }
  void pressWith(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
};

TEST_P(KeyboardOnly, ComputesAsTheModelDoes) {
  const KeyboardCase& input = GetParam();
  const Control modeButton =
      std::array{Control::RadioButton1, Control::RadioButton2,
                 Control::RadioButton3}[static_cast<std::size_t>(input.downPresses)];
  const std::string modeName(form::controlName(modeButton));

  // Backwards from the first field to the stops behind "Berechnen": the check box, then the
  // selected mode button.
  ASSERT_NO_FATAL_FAILURE(expectFocusOn("Edit1"));
  pressWith(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_NO_FATAL_FAILURE(expectFocusOn("CheckBox1"));
  pressWith(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_NO_FATAL_FAILURE(expectFocusOn("RadioButton1"));
  for (int press = 0; press < input.downPresses; ++press) this->press(Qt::Key_Down);
  ASSERT_NO_FATAL_FAILURE(expectFocusOn(modeName));
  ASSERT_TRUE(model_.checked(modeButton));

  // The selected mode button comes before the check box, except for air-topping's, which comes
  // after it.
  if (modeButton != Control::RadioButton3) {
    press(Qt::Key_Tab);
    ASSERT_NO_FATAL_FAILURE(expectFocusOn("CheckBox1"));
    if (input.heliumCorrection) press(Qt::Key_Space);
  }
  press(Qt::Key_Tab);
  ASSERT_NO_FATAL_FAILURE(expectFocusOn("Edit1"));

  for (const std::string& stop : fieldStops) {
    ASSERT_NO_FATAL_FAILURE(expectFocusOn(stop));
    if (const auto typed = input.typed.find(stop); typed != input.typed.end()) type(typed->second);
    if (stop != "Button2") press(Qt::Key_Tab);
  }
  press(Qt::Key_Space);
  EXPECT_EQ(errors_, std::vector<std::string>{});

  // The same inputs, handed to the model directly.
  form::FormModel reference(",");
  form::selectRadioButton(reference, modeButton);
  if (input.heliumCorrection) reference.setChecked(Control::CheckBox1, true);
  for (const auto& [stop, text] : input.typed) reference.setText(*form::controlByName(stop), text);
  form::Button2Click(reference);

  EXPECT_EQ(model_.checked(Control::CheckBox1), input.heliumCorrection);
  expectWindowShows(reference);
  // The command ran: the nitrox stage is filled to the fill pressure in every mode.
  EXPECT_EQ(shownText(control("Edit8")), reference.text(Control::Edit8));
  EXPECT_FALSE(reference.text(Control::Edit8).empty());
}

INSTANTIATE_TEST_SUITE_P(EachMode, KeyboardOnly, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<KeyboardCase>& param) {
                           std::string name = param.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
