#pragma once
// The controls of the main window: one identifier for each, by the window's own names, which
// joins the form model, the layout, the captions, the accessible names and the Qt window, so
// that a misspelt control does not compile. The roles below say what each data-holding control
// holds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "form/control_kind.h"

namespace form {

enum class Control : std::uint8_t {
  // The controls whose texts and checked states the form model holds: these come first.
  Edit1,
  Edit2,
  Edit3,
  Edit4,
  Edit5,
  Edit6,
  Edit7,
  Edit8,
  Edit9,
  Edit10,
  Edit11,
  Edit12,
  Edit13,
  Edit14,
  ComboBox1,
  ComboBox3,
  ComboBox4,
  Label28,
  Label29,
  Label30,
  Label33,
  Label34,
  RadioButton1,
  RadioButton2,
  RadioButton3,
  CheckBox1,
  // The controls that only stand in the window: captions, frames and the two buttons.
  label1,
  Label2,
  Label3,
  Label4,
  Label5,
  Label6,
  Label7,
  Label8,
  Label9,
  Label10,
  Label11,
  Label12,
  Label13,
  Label14,
  Label15,
  Label16,
  Label17,
  Label18,
  Label19,
  Label20,
  Label21,
  Label22,
  Label23,
  Label24,
  Label25,
  Label26,
  Label27,
  Label31,
  Label32,
  Bevel1,
  Bevel2,
  Bevel3,
  Button1,
  Button2,
  RadioGroup1,
};
inline constexpr std::size_t controlCount = static_cast<std::size_t>(Control::RadioGroup1) + 1;
// The controls the form model holds: Control::Edit1 up to and including Control::CheckBox1.
inline constexpr std::size_t dataControlCount = static_cast<std::size_t>(Control::CheckBox1) + 1;

// What each data-holding control holds (and the two buttons), for code that reads better by
// role than by the window's name.
namespace roles {
inline constexpr Control targetOxygen = Control::Edit1;  // in AirTopping: the resulting mixture
inline constexpr Control targetNitrogen = Control::Edit2;
inline constexpr Control targetHelium = Control::Edit3;
inline constexpr Control fillPressure = Control::ComboBox1;
inline constexpr Control nitroxOxygen = Control::Edit10;  // the nitrox component, typed
inline constexpr Control vesselVolume = Control::ComboBox3;
inline constexpr Control residualOxygen = Control::Edit4;
inline constexpr Control residualNitrogen = Control::Edit5;
inline constexpr Control residualHelium = Control::Edit6;
inline constexpr Control residualPressure = Control::ComboBox4;
inline constexpr Control nitroxTrimixMode = Control::RadioButton1;
inline constexpr Control heliairMode = Control::RadioButton2;
inline constexpr Control airToppingMode = Control::RadioButton3;
inline constexpr Control realGasCorrection = Control::CheckBox1;
inline constexpr Control oxygenStageEnd = Control::Edit7;
inline constexpr Control heliumStageEnd = Control::Edit9;
inline constexpr Control nitroxStageEnd = Control::Edit8;
inline constexpr Control nitroxOxygenShown = Control::Edit11;  // in the nitrox stage row
inline constexpr Control oxygenAdded = Control::Edit12;
inline constexpr Control heliumAdded = Control::Edit14;
inline constexpr Control nitroxAdded = Control::Edit13;
inline constexpr Control oxygenLitres = Control::Label28;
inline constexpr Control heliumLitres = Control::Label30;
inline constexpr Control nitroxLitres = Control::Label29;
inline constexpr Control errorLine = Control::Label33;
inline constexpr Control hintLine = Control::Label34;
inline constexpr Control cancelButton = Control::Button1;
inline constexpr Control computeButton = Control::Button2;
}  // namespace roles

struct ControlInfo {
  Control control;
  std::string_view name;
  ControlKind kind;
};

namespace detail {
using enum ControlKind;
// Indexed by Control, as the assertion below keeps it.
inline constexpr std::array<ControlInfo, controlCount> controlTable{{
    {Control::Edit1, "Edit1", EditField},
    {Control::Edit2, "Edit2", EditField},
    {Control::Edit3, "Edit3", EditField},
    {Control::Edit4, "Edit4", EditField},
    {Control::Edit5, "Edit5", EditField},
    {Control::Edit6, "Edit6", EditField},
    {Control::Edit7, "Edit7", EditField},
    {Control::Edit8, "Edit8", EditField},
    {Control::Edit9, "Edit9", EditField},
    {Control::Edit10, "Edit10", EditField},
    {Control::Edit11, "Edit11", EditField},
    {Control::Edit12, "Edit12", EditField},
    {Control::Edit13, "Edit13", EditField},
    {Control::Edit14, "Edit14", EditField},
    {Control::ComboBox1, "ComboBox1", DropDownList},
    {Control::ComboBox3, "ComboBox3", DropDownList},
    {Control::ComboBox4, "ComboBox4", DropDownList},
    {Control::Label28, "Label28", Label},
    {Control::Label29, "Label29", Label},
    {Control::Label30, "Label30", Label},
    {Control::Label33, "Label33", Label},
    {Control::Label34, "Label34", Label},
    {Control::RadioButton1, "RadioButton1", RadioButton},
    {Control::RadioButton2, "RadioButton2", RadioButton},
    {Control::RadioButton3, "RadioButton3", RadioButton},
    {Control::CheckBox1, "CheckBox1", CheckBox},
    {Control::label1, "label1", Label},
    {Control::Label2, "Label2", Label},
    {Control::Label3, "Label3", Label},
    {Control::Label4, "Label4", Label},
    {Control::Label5, "Label5", Label},
    {Control::Label6, "Label6", Label},
    {Control::Label7, "Label7", Label},
    {Control::Label8, "Label8", Label},
    {Control::Label9, "Label9", Label},
    {Control::Label10, "Label10", Label},
    {Control::Label11, "Label11", Label},
    {Control::Label12, "Label12", Label},
    {Control::Label13, "Label13", Label},
    {Control::Label14, "Label14", Label},
    {Control::Label15, "Label15", Label},
    {Control::Label16, "Label16", Label},
    {Control::Label17, "Label17", Label},
    {Control::Label18, "Label18", Label},
    {Control::Label19, "Label19", Label},
    {Control::Label20, "Label20", Label},
    {Control::Label21, "Label21", Label},
    {Control::Label22, "Label22", Label},
    {Control::Label23, "Label23", Label},
    {Control::Label24, "Label24", Label},
    {Control::Label25, "Label25", Label},
    {Control::Label26, "Label26", Label},
    {Control::Label27, "Label27", Label},
    {Control::Label31, "Label31", Label},
    {Control::Label32, "Label32", Label},
    {Control::Bevel1, "Bevel1", Bevel},
    {Control::Bevel2, "Bevel2", Bevel},
    {Control::Bevel3, "Bevel3", Bevel},
    {Control::Button1, "Button1", PushButton},
    {Control::Button2, "Button2", PushButton},
    {Control::RadioGroup1, "RadioGroup1", GroupFrame},
}};

constexpr bool tableFollowsEnum() {
  for (std::size_t i = 0; i < controlTable.size(); ++i)
    if (static_cast<std::size_t>(controlTable[i].control) != i) return false;
  return true;
}
static_assert(tableFollowsEnum());

constexpr const ControlInfo& info(Control control) {
  const auto index = static_cast<std::size_t>(control);
  if (index >= controlTable.size()) throw std::logic_error("form: control out of range");
  return controlTable[index];
}
}  // namespace detail

constexpr ControlKind kindOf(Control control) {
  return detail::info(control).kind;
}

constexpr std::string_view controlName(Control control) {
  return detail::info(control).name;
}

// Whether the form model holds the control's text or checked state.
constexpr bool holdsData(Control control) {
  return static_cast<std::size_t>(control) < dataControlCount;
}

// The control of that name, of any kind; nullopt for a name the window does not have.
std::optional<Control> controlByName(std::string_view name);

}  // namespace form
