// What a successful Compute writes: the mixture checks and their bounds, the name of the nitrox
// component, the decimal separator, the Heliair completion read back, and properties of the
// plan that hold for any sound input.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "form/compute_command.h"
#include "form/mode_handlers.h"
#include "form_texts.h"
#include "numbers/number_text.h"

namespace {

using form::Control;
using form::FormModel;

// Stands for a target row (Edit1 to Edit3) whose sum is off. It is compared byte for byte,
// including the blank before the exclamation mark.
const std::string targetMessage =
    "Fehler bei der Zusammensetzung des Zielgemisches, Werte ergeben addiert nicht 100% !";
const std::string residualMessage =
    "Fehler bei der Zusammensetzung des Restgases, Werte ergeben addiert nicht 100% !";
// The hint goes to Label34, apart from the errors in Label33, so both can stand at once. The blank
// at its end is part of the expected text.
const std::string heliairHint = "Eine Eingabe genügt, entweder %O2, %N2 oder %He ";

// The plan's outputs, which a rejected mixture leaves as they were.
const Control planFields[] = {Control::Label28, Control::Label29, Control::Label30, Control::Edit11,
                              Control::Edit12,  Control::Edit13,  Control::Edit14,  Control::Edit7,
                              Control::Edit9,   Control::Edit8};

struct SumCase {
  const char* what;
  // Laid over the model's initial texts: a field not named here keeps the value the form starts
  // with, so a case lists just what it changes.
  std::map<Control, std::string> inputs;
  std::string errorLine;  // empty: both mixtures pass and the plan is written
};

// The sum of a mixture may miss 100 by 0,01 either way: 78,99 + 21 = 99,99 and 79,01 + 21 = 100,01
// pass, while 99,98 and 100,02 are refused. When both mixtures fail, the one error line holds the
// residual message. An empty percentage is taken as 0 and raises no conversion error.
TEST(MixtureCheck, BoundsAreInclusiveAndTheResidualMessageWins) {
  const SumCase cases[] = {
      {"target at the lower bound", {{Control::Edit2, "78,99"}, {Control::Edit1, "21"}}, ""},
      {"target at the upper bound", {{Control::Edit2, "79,01"}, {Control::Edit1, "21"}}, ""},
      {"target below", {{Control::Edit2, "78,98"}, {Control::Edit1, "21"}}, targetMessage},
      {"target above", {{Control::Edit2, "79,02"}, {Control::Edit1, "21"}}, targetMessage},
      {"empty target helium counts as 0", {{Control::Edit3, ""}}, ""},
      {"empty target oxygen counts as 0", {{Control::Edit1, ""}}, targetMessage},
      {"residual at the lower bound", {{Control::Edit5, "78,99"}}, ""},
      {"residual at the upper bound", {{Control::Edit5, "79,01"}}, ""},
      {"residual below", {{Control::Edit5, "78,98"}}, residualMessage},
      {"residual with helium on top", {{Control::Edit6, "1"}}, residualMessage},
      {"both fail",
       {{Control::Edit2, "78,98"}, {Control::Edit1, "21"}, {Control::Edit6, "1"}},
       residualMessage},
  };
  for (const SumCase& c : cases) {
    SCOPED_TRACE(c.what);
    FormModel model(",");
    // A marker no plan would contain: after the click it tells a field that was written from one
    // left alone, which an empty start could not do.
    for (const Control field : planFields) model.setText(field, "alt");
    // A leftover error from an earlier click. A passing case must clear it and a failing one must
    // replace it.
    model.setText(Control::Label33, "alter Fehler");
    form::testing::setTexts(model, c.inputs);
    // Taken after the case's inputs are set and before the click, so it holds the texts as typed.
    const form::testing::Texts before = form::testing::textsOf(model);

    form::Button2Click(model);

    EXPECT_EQ(model.text(Control::Label33), c.errorLine);
    EXPECT_EQ(model.text(Control::Label34), "");
    // The plan is all or nothing: either every field loses its marker or every field keeps it. The
    // values written are not looked at here.
    for (const Control field : planFields) {
      if (c.errorLine.empty())
        EXPECT_NE(model.text(field), "alt") << form::controlName(field);
      else
        EXPECT_EQ(model.text(field), "alt") << form::controlName(field);
    }
    // Compute must not reformat what the user typed in this mode: "78,99" stays as it is, and an
    // empty field stays empty instead of turning into "0".
    for (const Control input : {Control::Edit1, Control::Edit2, Control::Edit3, Control::Edit4,
                                Control::Edit5, Control::Edit6, Control::Edit10})
      EXPECT_EQ(model.text(input), before.at(std::string(form::controlName(input))));
  }
}

// With no leading percentage the target row cannot be completed, so its sum fails the check and
// Edit1 stays empty. The hint does not give way to an error: it stays when the residual message
// takes over Label33.
TEST(MixtureCheck, HeliairWithNothingToCompleteShowsBothLines) {
  FormModel model(",");
  form::selectRadioButton(model, Control::RadioButton2);
  form::Button2Click(model);
  EXPECT_EQ(model.text(Control::Label33), targetMessage);
  EXPECT_EQ(model.text(Control::Label34), heliairHint);
  EXPECT_EQ(model.text(Control::Edit1), "");

  // The same model is clicked again, so the error line already holds the target message and has to
  // be overwritten.
  model.setText(Control::Edit6, "1");  // now the residual gas fails as well
  form::Button2Click(model);
  EXPECT_EQ(model.text(Control::Label33), residualMessage);
  EXPECT_EQ(model.text(Control::Label34), heliairHint);
}

struct PrefixCase {
  Control mode;
  const char* nitroxPercent;
  const char* prefix;
};

// Judged on the percentage divided by 100 in 80-bit arithmetic: 20,8 falls just below 0.208.
TEST(NitroxLine, NamesAirOnlyBetweenTheBounds) {
  // The blank before the comma belongs to the expected text; the nitrox prefix has none there.
  const char* air = "Luft , entspricht ";
  const char* nitrox = "Nitrox, entspricht ";
  // The upper bound counts as air and the lower one is decided by rounding: 21 is air and 21,01 is
  // not, 20,81 is air and 20,8 is not. The bounds are tried in the fill plan and in topping up,
  // since both write this line.
  const PrefixCase cases[] = {
      {Control::RadioButton1, "20,9", air},
      {Control::RadioButton1, "21", air},
      {Control::RadioButton1, "20,8", nitrox},
      {Control::RadioButton1, "20,79", nitrox},
      {Control::RadioButton1, "21,01", nitrox},
      {Control::RadioButton1, "32", nitrox},
      {Control::RadioButton1, "20,81", air},
      {Control::RadioButton3, "21", air},
      {Control::RadioButton3, "20,8", nitrox},
      {Control::RadioButton3, "20,9", air},
      {Control::RadioButton3, "36", nitrox},
      // Just above 20,8: a reading whose hundredth is the lower bound itself, air.
      {Control::RadioButton1, "20,8000000000000000019", air},
      {Control::RadioButton3, "20,8000000000000000019", air},
  };
  for (const PrefixCase& c : cases) {
    SCOPED_TRACE(std::string(form::controlName(c.mode)) + " " + c.nitroxPercent);
    FormModel model(",");
    form::selectRadioButton(model, c.mode);
    model.setText(Control::Edit10, c.nitroxPercent);
    form::Button2Click(model);
    const std::string& line = model.text(Control::Label29);
    // Only the start and the unit are checked, because the litres between them differ with mode
    // and percentage.
    EXPECT_TRUE(line.starts_with(c.prefix)) << line;
    EXPECT_TRUE(line.ends_with(" Liter")) << line;
  }
}

struct SeparatorCase {
  const char* separator;
  const char* nitroxPercent;
  const char* oxygenRise;   // Edit12
  const char* oxygenStage;  // Edit7
};

// The separator given to the model serves input and output alike. In each row the oxygen stage
// less the oxygen rise is 50, as in 98,6 - 48,6: the pressure before oxygen goes in. The two-byte
// separator would break code that takes the separator for a single char.
TEST(DecimalSeparator, ReadsAndWritesEveryNumberWithTheOneSeparator) {
  const SeparatorCase cases[] = {
      {",", "20,8", "48,6", "98,6"},
      {".", "20.8", "48.6", "98.6"},
      {"\u066B", "20\u066B8", "48\u066B6", "98\u066B6"},  // a separator of two bytes in UTF-8
  };
  for (const SeparatorCase& c : cases) {
    SCOPED_TRACE(c.separator);
    FormModel model(c.separator);
    // The form starts with "20,8" whatever the separator, so the text has to be replaced before a
    // model with another separator can read it.
    model.setText(Control::Edit10, c.nitroxPercent);
    form::Button2Click(model);
    EXPECT_EQ(model.text(Control::Edit12), c.oxygenRise);
    EXPECT_EQ(model.text(Control::Edit7), c.oxygenStage);
    // The percentage is repeated beside the nitrox stage exactly as it was entered.
    EXPECT_EQ(model.text(Control::Edit11), c.nitroxPercent);
    EXPECT_EQ(model.text(Control::Edit8), std::string("200") + c.separator + "0");
  }
}

TEST(DecimalSeparator, FullStopRejectsTheInitialNitroxText) {
  FormModel model(".");
  // A click that returns normally is reported by ADD_FAILURE; an exception of another type is not
  // caught here and fails the test as well.
  try {
    form::Button2Click(model);
    ADD_FAILURE() << "\"20,8\" was read with a full stop as separator";
  } catch (const numbers::ConversionError& error) {
    EXPECT_EQ(std::string(error.what()), "'20,8' ist kein gültiger Gleitkommawert");
  }
  // The error leaves the click before the oxygen stage is written.
  EXPECT_EQ(model.text(Control::Edit7), "");
}

// The second run reads the oxygen text that the first one wrote, and oxygen now leads.
TEST(HeliairCompletion, RunTwiceLeadsWithTheWrittenOxygen) {
  FormModel model(",");
  form::selectRadioButton(model, Control::RadioButton2);
  // Nitrogen leads the first run. The figures fit air of 20,8 to 79,2: 60 * 20,8 / 79,2 = 15,76,
  // written as 15,8, and helium takes the rest, 24,24. The leading field keeps its text "60"
  // without a decimal.
  model.setText(Control::Edit2, "60");
  form::Button2Click(model);
  EXPECT_EQ(model.text(Control::Edit1), "15,8");
  EXPECT_EQ(model.text(Control::Edit2), "60");
  EXPECT_EQ(model.text(Control::Edit3), "24,2");
  // Now the rounded 15,8 leads: 15,8 * 79,2 / 20,8 = 60,16 gives 60,2, and helium falls to 24,04.
  // The rounding of the first run thus shifts the other two fields.
  form::Button2Click(model);
  EXPECT_EQ(model.text(Control::Edit1), "15,8");
  EXPECT_EQ(model.text(Control::Edit2), "60,2");
  EXPECT_EQ(model.text(Control::Edit3), "24,0");
  // The hint also stands after a successful completion, so Label34 is no sign of failure; Label33
  // is.
  EXPECT_EQ(model.text(Control::Label34), heliairHint);
  EXPECT_EQ(model.text(Control::Label33), "");
}

// Texts the flow does not read cannot change its result: result fields in any mode, the target
// row and the helium correction when topping up.
TEST(IgnoredFields, ChangeNothing) {
  struct Case {
    Control mode;
    std::map<Control, std::string> noise;
    bool tickCorrection;
  };
  // Several of these texts are no numbers at all, so reading one of them would end the click with
  // a conversion error instead of passing unnoticed.
  const Case cases[] = {
      {Control::RadioButton1,
       {{Control::Edit7, "x"},
        {Control::Edit8, "1e9"},
        {Control::Edit11, "99"},
        {Control::Edit12, "?"},
        {Control::Edit13, ""},
        {Control::Edit14, "-1"}},
       false},
      {Control::RadioButton3,
       {{Control::Edit1, "abc"},
        {Control::Edit2, "1e5000"},
        {Control::Edit3, "%"},
        {Control::Edit7, "x"},
        {Control::Edit11, "99"}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(form::controlName(c.mode));
    FormModel plain(",");
    form::selectRadioButton(plain, c.mode);
    form::Button2Click(plain);

    FormModel noisy(",");
    form::selectRadioButton(noisy, c.mode);
    form::testing::setTexts(noisy, c.noise);
    noisy.setChecked(Control::CheckBox1, c.tickCorrection);
    form::Button2Click(noisy);

    // The noisy fields are part of the comparison, so equality also shows that the click overwrote
    // each of them. The tick itself is no text and is not compared.
    EXPECT_EQ(form::testing::textsOf(noisy), form::testing::textsOf(plain));
  }
}

// Whole numbers carry no decimal separator, so these texts suit any model.
std::string integerText(int value) {
  return std::to_string(value);
}

// Property: without the helium correction the three rises add up to the fill pressure, so the
// last stage always ends at the fill pressure, whatever the mixtures.
TEST(FillPlanProperty, LastStageEndsAtTheFillPressure) {
  // A fixed seed repeats the same draws on each run with the same standard library. Another
  // library may draw different values, since the standard leaves the distribution's method open.
  std::mt19937 random(4711);
  const int fills[] = {150, 200, 230, 250, 300};
  const char* nitrox[] = {"20,8", "21", "32", "36", "40", "50"};
  for (int run = 0; run < 200; ++run) {
    const int o2 = std::uniform_int_distribution<int>(5, 100)(random);
    // Helium is drawn from what oxygen leaves, and nitrogen takes the remainder, so no share is
    // negative and each mixture sums to exactly 100.
    const int he = std::uniform_int_distribution<int>(0, 100 - o2)(random);
    const int residualO2 = std::uniform_int_distribution<int>(10, 60)(random);
    const int residualHe = std::uniform_int_distribution<int>(0, 100 - residualO2)(random);
    const int fill = fills[std::uniform_int_distribution<int>(0, 4)(random)];
    // Stays below the fill pressure, so there is always something to fill.
    const int residualPressure = std::uniform_int_distribution<int>(0, fill - 1)(random);
    const char* nitroxText = nitrox[std::uniform_int_distribution<int>(0, 5)(random)];

    FormModel model(",");
    form::testing::setTexts(model, {{Control::Edit1, integerText(o2)},
                                    {Control::Edit2, integerText(100 - o2 - he)},
                                    {Control::Edit3, integerText(he)},
                                    {Control::Edit4, integerText(residualO2)},
                                    {Control::Edit5, integerText(100 - residualO2 - residualHe)},
                                    {Control::Edit6, integerText(residualHe)},
                                    {Control::ComboBox1, integerText(fill)},
                                    {Control::ComboBox4, integerText(residualPressure)},
                                    {Control::Edit10, nitroxText}});
    form::Button2Click(model);
    SCOPED_TRACE(model.text(Control::Edit1) + "/" + model.text(Control::Edit2) + "/" +
                 model.text(Control::Edit3) + " from " + model.text(Control::Edit4) + "/" +
                 model.text(Control::Edit5) + "/" + model.text(Control::Edit6) + " at " +
                 model.text(Control::ComboBox4) + " bar, nitrox " + nitroxText);
    // ASSERT ends the test at the first bad draw, whose inputs the trace above prints.
    ASSERT_EQ(model.text(Control::Label33), "");
    ASSERT_EQ(model.text(Control::Edit8), integerText(fill) + ",0");
  }
}

// Property: air topped up with air stays air, and the whole rise is the nitrox stage.
TEST(TopUpProperty, AirOnAirAddsOnlyAir) {
  std::mt19937 random(1234);
  for (int run = 0; run < 200; ++run) {
    const int fill = std::uniform_int_distribution<int>(1, 400)(random);
    // May equal the fill pressure, in which case the rise is 0 and the texts must still come out
    // as expected.
    const int residualPressure = std::uniform_int_distribution<int>(0, fill)(random);
    const int volume = std::uniform_int_distribution<int>(1, 50)(random);
    FormModel model(",");
    form::selectRadioButton(model, Control::RadioButton3);
    // Residual gas and added gas are both 21 % oxygen, so the mixture must come back unchanged at
    // any pressure.
    form::testing::setTexts(model, {{Control::Edit4, "21"},
                                    {Control::Edit5, "79"},
                                    {Control::Edit6, "0"},
                                    {Control::Edit10, "21"},
                                    {Control::ComboBox1, integerText(fill)},
                                    {Control::ComboBox4, integerText(residualPressure)},
                                    {Control::ComboBox3, integerText(volume)}});
    form::Button2Click(model);
    SCOPED_TRACE(integerText(residualPressure) + " -> " + integerText(fill) + " bar, " +
                 integerText(volume) + " l");
    // The target row is output in this mode: the click writes it with one decimal.
    EXPECT_EQ(model.text(Control::Edit1), "21,0");
    EXPECT_EQ(model.text(Control::Edit2), "79,0");
    EXPECT_EQ(model.text(Control::Edit3), "0,0");
    // Pressures are written here without a decimal, unlike the "200,0" of the fill plan.
    EXPECT_EQ(model.text(Control::Edit13), integerText(fill - residualPressure));
    EXPECT_EQ(model.text(Control::Edit8), integerText(fill));
    EXPECT_EQ(model.text(Control::Label28), "O2    , entspricht 0 Liter");
    // Litres are rise times volume: from 50 to 200 bar in 10 litres gives 150 * 10 = 1500. At 21 %
    // the line must say "Luft".
    EXPECT_EQ(model.text(Control::Label29),
              "Luft , entspricht " + integerText((fill - residualPressure) * volume) + " Liter");
    EXPECT_EQ(model.text(Control::Label30), "He    , entspricht 0 Liter");
    EXPECT_EQ(model.text(Control::Label33), "");
  }
}

}  // namespace
