// The phone's reading order, as a blender at the fill panel reads it, in every mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/phone_layout.h"

namespace {

using blend::BlendMode;
using form::Control;
using enum Control;

struct Placed {
  Control control;
  std::string group;
  bool answer;  // in the answer's part, not the entry's
};

// Every control of the mode's layout in reading order.
std::vector<Placed> readingOrder(BlendMode mode) {
  const form::PhoneLayout layout = form::phoneLayout(mode);
  std::vector<Placed> order;
  for (const bool answer : {false, true})
    for (const form::PhoneGroup* group : answer ? layout.answer : layout.entry)
      for (const form::PhoneLine& line : group->lines)
        for (const Control control : line.controls)
          order.push_back({control, std::string(group->name), answer});
  return order;
}

std::size_t indexOf(const std::vector<Placed>& order, Control control) {
  const auto found = std::find_if(order.begin(), order.end(),
                                  [control](const Placed& p) { return p.control == control; });
  EXPECT_NE(found, order.end()) << form::controlName(control);
  return static_cast<std::size_t>(found - order.begin());
}

class PhoneLayout : public testing::TestWithParam<BlendMode> {};

// The stages in the order the gases go in, each stage's stop, rise and litres line together in
// one group, the nitrox's %O2 in its own stage's group.
TEST_P(PhoneLayout, TheStagesStandInFillOrderWithTheirFiguresTogether) {
  const std::vector<Placed> order = readingOrder(GetParam());
  const std::vector<std::vector<Control>> stages{
      {Edit7, Edit12, Label28}, {Edit9, Edit14, Label30}, {Edit11, Edit8, Edit13, Label29}};
  std::size_t previousEnd = 0;
  for (const std::vector<Control>& stage : stages) {
    const std::string group = order[indexOf(order, stage.front())].group;
    for (const Control control : stage) {
      EXPECT_EQ(order[indexOf(order, control)].group, group) << form::controlName(control);
      EXPECT_GT(indexOf(order, control), previousEnd) << form::controlName(control);
    }
    previousEnd = indexOf(order, stage.back());
  }
}

// The mode before every input, "Berechnen" after the last input and before the plan,
// "Abbruch" last of all.
TEST_P(PhoneLayout, TheModeComesFirstAndAbbruchLast) {
  const std::vector<Placed> order = readingOrder(GetParam());
  const std::size_t correction = indexOf(order, CheckBox1);
  for (const Control mode : {RadioButton1, RadioButton2, RadioButton3})
    EXPECT_LT(indexOf(order, mode), correction);
  EXPECT_EQ(indexOf(order, CheckBox1), indexOf(order, RadioButton1) + 3);
  const std::size_t compute = indexOf(order, Button2);
  for (const Control input : {Edit10, ComboBox1, ComboBox3, Edit4, Edit5, Edit6, ComboBox4}) {
    EXPECT_GT(indexOf(order, input), correction) << form::controlName(input);
    EXPECT_LT(indexOf(order, input), compute) << form::controlName(input);
  }
  EXPECT_FALSE(order[compute].answer);
  EXPECT_TRUE(order[compute + 1].answer);
  EXPECT_LT(compute, indexOf(order, Edit7));
  EXPECT_EQ(order.back().control, Button1);
}

// The hint speaks of the target row: it follows the row's last field and unit at once.
TEST_P(PhoneLayout, TheHintFollowsTheTargetRow) {
  const std::vector<Placed> order = readingOrder(GetParam());
  EXPECT_EQ(indexOf(order, Label34), indexOf(order, Label6) + 1);
  EXPECT_EQ(order[indexOf(order, Label34)].group, order[indexOf(order, Edit1)].group);
}

std::string modeName(const testing::TestParamInfo<BlendMode>& info) {
  switch (info.param) {
    case BlendMode::NitroxTrimix:
      return "NitroxTrimix";
    case BlendMode::Heliair:
      return "Heliair";
    case BlendMode::AirTopping:
      return "AirTopping";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(EveryMode, PhoneLayout,
                         testing::Values(BlendMode::NitroxTrimix, BlendMode::Heliair,
                                         BlendMode::AirTopping),
                         modeName);

// The page builds each control where the layout names it: every mode's layout names each control
// it shows once.
TEST(PhoneLayoutControls, EachStandsOnceInEveryMode) {
  for (const BlendMode mode : {BlendMode::NitroxTrimix, BlendMode::Heliair, BlendMode::AirTopping})
    EXPECT_TRUE(form::showsEveryControlOnce(form::phoneLayout(mode)));
}

// The check the tables are held to refuses a control left out, one named twice, and a frame.
TEST(PhoneLayoutControls, TheCheckRefusesAControlMissingDoubledOrDrawnByTheWindowOnly) {
  std::vector<Control> shown;
  for (const Placed& placed : readingOrder(BlendMode::NitroxTrimix))
    shown.push_back(placed.control);
  // The same controls in one line of one group.
  const auto holds = [](const std::vector<Control>& controls) {
    const form::PhoneLine line{form::PhoneLineKind::Text, controls};
    const form::PhoneGroup group{"all", std::span(&line, 1)};
    const form::PhoneGroup* const groups[] = {&group};
    return form::showsEveryControlOnce({groups, {}});
  };
  EXPECT_TRUE(holds(shown));
  // Edit1 is the first control of all, where the count starts.
  for (const Control left : {Edit1, shown.front(), shown.back(), Edit8, Button2}) {
    std::vector<Control> without = shown;
    std::erase(without, left);
    EXPECT_FALSE(holds(without)) << form::controlName(left);
    without.push_back(left);
    EXPECT_TRUE(holds(without)) << form::controlName(left);
    without.push_back(left);
    EXPECT_FALSE(holds(without)) << form::controlName(left);
  }
  for (const Control drawnByTheWindowOnly : {Bevel1, RadioGroup1}) {
    std::vector<Control> framed = shown;
    framed.push_back(drawnByTheWindowOnly);
    EXPECT_FALSE(holds(framed)) << form::controlName(drawnByTheWindowOnly);
  }
}

// The page gives each line the class "line-<name>", by which its style sheet lays it out.
TEST(PhoneLayoutLines, EachKindHasThePagesName) {
  using enum form::PhoneLineKind;
  const std::pair<form::PhoneLineKind, std::string_view> names[] = {
      {Text, "text"}, {Choice, "choice"}, {Mixture, "mixture"}, {Field, "field"},
      {Stop, "stop"}, {Rise, "rise"},     {Button, "button"}};
  for (const auto& [kind, name] : names) EXPECT_EQ(form::phoneLineKindName(kind), name);
}

// In air-topping the target row is the answer, and stands with it; in the fill-plan modes it is
// an input, before the fill pressure.
TEST(PhoneLayoutTargetRow, IsTheAnswerInAirToppingOnly) {
  for (const BlendMode mode :
       {BlendMode::NitroxTrimix, BlendMode::Heliair, BlendMode::AirTopping}) {
    const std::vector<Placed> order = readingOrder(mode);
    const bool topUp = mode == BlendMode::AirTopping;
    for (const Control field : {Edit1, Edit2, Edit3}) {
      EXPECT_EQ(order[indexOf(order, field)].answer, topUp) << form::controlName(field);
      EXPECT_EQ(indexOf(order, field) < indexOf(order, ComboBox1), !topUp);
    }
    if (topUp) {
      EXPECT_LT(indexOf(order, Edit3), indexOf(order, Edit7));
    }
  }
}

}  // namespace
