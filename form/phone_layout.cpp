/*
 * Builds the phone page's two arrangements entirely at compile time and hands one out by blend
 * mode. Arrays of controls are viewed by lines, arrays of lines by groups, and arrays of group
 * pointers by the layout's two parts. Nothing here is copied or allocated: each level only refers
 * to the one declared above it, so the arrays must keep static storage. Both arrangements draw on
 * the same groups, so a change to a line shows up in every mode.
 */
#include "form/phone_layout.h"

#include <array>

namespace form {
namespace {

using enum Control;
using enum PhoneLineKind;

// N must match the names listed. More names than N do not compile; fewer leave the rest at Control
// value 0, which then counts once too often in the assertions below.
template <std::size_t N>
using Controls = std::array<Control, N>;

constexpr Controls<2> titles{label1, Label2};
constexpr std::array headingLines{PhoneLine{Text, titles}};
constexpr Controls<1> nitroxTrimix{RadioButton1};
constexpr Controls<1> heliair{RadioButton2};
constexpr Controls<1> airTopping{RadioButton3};
constexpr Controls<1> correction{CheckBox1};
// One line per control, so each choice keeps its own caption and tap area.
constexpr std::array modeLines{PhoneLine{Choice, nitroxTrimix}, PhoneLine{Choice, heliair},
                               PhoneLine{Choice, airTopping}, PhoneLine{Choice, correction}};

// The hint speaks of the target row's fields ("Eine Eingabe genügt…"): right below them.
constexpr Controls<1> targetCaption{Label3};
constexpr Controls<6> targetRow{Edit1, Label4, Edit2, Label5, Edit3, Label6};
constexpr Controls<1> hint{Label34};
constexpr std::array targetLines{PhoneLine{Text, targetCaption}, PhoneLine{Mixture, targetRow},
                                 PhoneLine{Text, hint}};

constexpr Controls<3> fillPressure{Label7, ComboBox1, Label8};
constexpr Controls<3> volume{Label10, ComboBox3, Label11};
constexpr Controls<2> nitroxOxygen{Label9, Edit10};
constexpr std::array cylinderLines{PhoneLine{Field, fillPressure}, PhoneLine{Field, volume},
                                   PhoneLine{Field, nitroxOxygen}};

constexpr Controls<1> residualCaption{Label12};
constexpr Controls<6> residualRow{Edit4, Label13, Edit5, Label14, Edit6, Label15};
constexpr Controls<3> residualPressure{Label16, ComboBox4, Label23};
constexpr std::array residualLines{PhoneLine{Text, residualCaption},
                                   PhoneLine{Mixture, residualRow},
                                   PhoneLine{Field, residualPressure}};

constexpr Controls<1> compute{Button2};
constexpr std::array computeLines{PhoneLine{Button, compute}};

// Right below "Berechnen", at the top of what the click brings into view.
constexpr Controls<1> error{Label33};
constexpr std::array errorLines{PhoneLine{Text, error}};

constexpr Controls<2> planHeadings{Label31, Label32};
constexpr std::array planLines{PhoneLine{Text, planHeadings}};

constexpr Controls<3> oxygenStop{Label20, Edit7, Label17};
constexpr Controls<3> oxygenRise{Edit12, Label25, Label28};
// Stop comes before rise in each stage, and the stage is one group, so its pressure and litres
// cannot be split between the columns.
constexpr std::array oxygenLines{PhoneLine{Stop, oxygenStop}, PhoneLine{Rise, oxygenRise}};
constexpr Controls<3> heliumStop{Label22, Edit9, Label18};
constexpr Controls<3> heliumRise{Edit14, Label27, Label30};
constexpr std::array heliumLines{PhoneLine{Stop, heliumStop}, PhoneLine{Rise, heliumRise}};
// The nitrox's %O2 stands inside its stage's caption, as in the window's row.
constexpr Controls<5> nitroxStop{Label21, Edit11, Label24, Edit8, Label19};
constexpr Controls<3> nitroxRise{Edit13, Label26, Label29};
constexpr std::array nitroxLines{PhoneLine{Stop, nitroxStop}, PhoneLine{Rise, nitroxRise}};

constexpr Controls<1> close{Button1};
constexpr std::array closeLines{PhoneLine{Button, close}};

constexpr PhoneGroup headingGroup{"heading", headingLines};
constexpr PhoneGroup modesGroup{"modes", modeLines};
constexpr PhoneGroup targetGroup{"target", targetLines};
constexpr PhoneGroup cylinderGroup{"cylinder", cylinderLines};
constexpr PhoneGroup residualGroup{"residual", residualLines};
constexpr PhoneGroup computeGroup{"compute", computeLines};
constexpr PhoneGroup errorGroup{"error", errorLines};
constexpr PhoneGroup planGroup{"plan", planLines};
constexpr PhoneGroup oxygenGroup{"oxygenStage", oxygenLines};
constexpr PhoneGroup heliumGroup{"heliumStage", heliumLines};
constexpr PhoneGroup nitroxGroup{"nitroxStage", nitroxLines};
constexpr PhoneGroup closeGroup{"close", closeLines};

// Used for every mode except air-topping.
constexpr std::array fillPlanEntry{&headingGroup,  &modesGroup,    &targetGroup,
                                   &cylinderGroup, &residualGroup, &computeGroup};
constexpr std::array fillPlanAnswer{&errorGroup,  &planGroup,   &oxygenGroup,
                                    &heliumGroup, &nitroxGroup, &closeGroup};
constexpr std::array topUpEntry{&headingGroup, &modesGroup, &cylinderGroup, &residualGroup,
                                &computeGroup};
// The whole target group moves here from the entry, caption and hint included. It follows the
// error line, which has to stay first in the answer.
constexpr std::array topUpAnswer{&errorGroup,  &targetGroup, &planGroup, &oxygenGroup,
                                 &heliumGroup, &nitroxGroup, &closeGroup};

// A control added to the window but not placed here stops the build. Moving the target group's 8
// controls keeps the total: 33 in the entry and 24 in the answer here, 25 and 32 when topping up,
// 57 both times.
static_assert(showsEveryControlOnce({fillPlanEntry, fillPlanAnswer}));
static_assert(showsEveryControlOnce({topUpEntry, topUpAnswer}));

}  // namespace

std::string_view phoneLineKindName(PhoneLineKind kind) {
  switch (kind) {
    case PhoneLineKind::Text:
      return "text";
    case PhoneLineKind::Choice:
      return "choice";
    case PhoneLineKind::Mixture:
      return "mixture";
    case PhoneLineKind::Field:
      return "field";
    case PhoneLineKind::Stop:
      return "stop";
    case PhoneLineKind::Rise:
      return "rise";
    case PhoneLineKind::Button:
      return "button";
  }
  // Reached only by a value outside the enumerators. Without a default case, compilers can warn
  // when a new kind has no name.
  return "";
}

PhoneLayout phoneLayout(blend::BlendMode mode) {
  // The returned spans point at static data, so a caller may keep them for as long as the program
  // runs. Their length is not part of the type, which lets entries of five and six groups share
  // one return type.
  if (mode == blend::BlendMode::AirTopping) return {topUpEntry, topUpAnswer};
  return {fillPlanEntry, fillPlanAnswer};
}

}  // namespace form
