// The answers depend on no setting of the processor's floating-point units: a click computes
// the same texts, and ends with the same error, whatever precision and rounding the x87 unit
// and SSE were left in (a foreign library may change them) and whatever flags are pending.
#include <gtest/gtest.h>

#include <cfenv>
#include <map>
#include <string>

#include "blend/errors.h"
#include "form/compute_command.h"
#include "form/mode_handlers.h"
#include "form_texts.h"
#include "tests/support/foreign_settings.h"

namespace {

using form::Control;
using form::FormModel;

enum class Mode { NitroxTrimix, Heliair, AirTopping };

struct Click {
  const char* what;
  Mode mode;
  std::map<Control, std::string> inputs;
  bool correction = false;
};

// The texts after the click, or the error's message in their place.
form::testing::Texts clickResult(const Click& click) {
  FormModel model(",");
  if (click.mode == Mode::Heliair) form::RadioButton2Click(model);
  if (click.mode == Mode::AirTopping) form::RadioButton3Click(model);
  form::testing::setTexts(model, click.inputs);
  model.setChecked(Control::CheckBox1, click.correction);
  try {
    form::Button2Click(model);
  } catch (const blend::Error& error) {
    return {{"error", error.what()}};
  }
  return form::testing::textsOf(model);
}

// Each test leaves the floating-point environment as it found it.
class SpoiltFloatingPointUnit : public ::testing::Test {
 protected:
  void SetUp() override { std::fegetenv(&saved_); }
  void TearDown() override { std::fesetenv(&saved_); }

 private:
  std::fenv_t saved_{};
};

const Click clicks[] = {
    {"initial nitrox", Mode::NitroxTrimix, {}},
    {"trimix corrected",
     Mode::NitroxTrimix,
     {{Control::Edit1, "21"},
      {Control::Edit2, "35"},
      {Control::Edit3, "44"},
      {Control::Edit10, "21"},
      {Control::ComboBox4, "0"}},
     true},
    {"target at the sum's lower bound",
     Mode::NitroxTrimix,
     {{Control::Edit1, "21"}, {Control::Edit2, "78,99"}, {Control::Edit3, "0"}}},
    {"awkward digits",
     Mode::NitroxTrimix,
     {{Control::Edit1, "33,3333333333333333333"},
      {Control::Edit2, "66,6666666666666666667"},
      {Control::Edit10, "20,9999999999999999"},
      {Control::ComboBox1, "232,45e0"},
      {Control::ComboBox3, "11,1"},
      {Control::ComboBox4, "1e-3"}}},
    {"heliair from helium",
     Mode::Heliair,
     {{Control::Edit1, ""}, {Control::Edit2, ""}, {Control::Edit3, "37,3"}}},
    {"air topping", Mode::AirTopping, {}},
    {"pure oxygen nitrox", Mode::NitroxTrimix, {{Control::Edit10, "100"}}},
    {"overflow", Mode::NitroxTrimix, {{Control::ComboBox1, "1e4931"}, {Control::Edit2, "1e4931"}}},
};

TEST_F(SpoiltFloatingPointUnit, ChangesNoTextAndNoError) {
  std::map<std::string, form::testing::Texts> expected;
  for (const Click& click : clicks) expected[click.what] = clickResult(click);

  const struct {
    const char* what;
    foreign::Setting setting;
  } settings[] = {
      {"double precision", foreign::Setting::doublePrecision},
      {"rounding upward", foreign::Setting::roundingUpward},
      {"rounding toward zero, double precision", foreign::Setting::towardZeroInDoublePrecision},
  };
  for (const auto& setting : settings) {
    foreign::leaveUnitsIn(setting.setting);
    for (const Click& click : clicks)
      EXPECT_EQ(clickResult(click), expected[click.what]) << click.what << ", " << setting.what;
  }
}

}  // namespace
