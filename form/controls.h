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

// Every control once: its name (the enumerator and the window's name alike) and its kind. The
// controls whose texts and checked states the form model holds come first, up to CheckBox1;
// then those that only stand in the window: captions, frames and the two buttons.
#define QUOZMAR_FORM_CONTROLS(X) \
  X(Edit1, EditField)            \
  X(Edit2, EditField)            \
  X(Edit3, EditField)            \
  X(Edit4, EditField)            \
  X(Edit5, EditField)            \
  X(Edit6, EditField)            \
  X(Edit7, EditField)            \
  X(Edit8, EditField)            \
  X(Edit9, EditField)            \
  X(Edit10, EditField)           \
  X(Edit11, EditField)           \
  X(Edit12, EditField)           \
  X(Edit13, EditField)           \
  X(Edit14, EditField)           \
  X(ComboBox1, DropDownList)     \
  X(ComboBox3, DropDownList)     \
  X(ComboBox4, DropDownList)     \
  X(Label28, Label)              \
  X(Label29, Label)              \
  X(Label30, Label)              \
  X(Label33, Label)              \
  X(Label34, Label)              \
  X(RadioButton1, RadioButton)   \
  X(RadioButton2, RadioButton)   \
  X(RadioButton3, RadioButton)   \
  X(CheckBox1, CheckBox)         \
  X(label1, Label)               \
  X(Label2, Label)               \
  X(Label3, Label)               \
  X(Label4, Label)               \
  X(Label5, Label)               \
  X(Label6, Label)               \
  X(Label7, Label)               \
  X(Label8, Label)               \
  X(Label9, Label)               \
  X(Label10, Label)              \
  X(Label11, Label)              \
  X(Label12, Label)              \
  X(Label13, Label)              \
  X(Label14, Label)              \
  X(Label15, Label)              \
  X(Label16, Label)              \
  X(Label17, Label)              \
  X(Label18, Label)              \
  X(Label19, Label)              \
  X(Label20, Label)              \
  X(Label21, Label)              \
  X(Label22, Label)              \
  X(Label23, Label)              \
  X(Label24, Label)              \
  X(Label25, Label)              \
  X(Label26, Label)              \
  X(Label27, Label)              \
  X(Label31, Label)              \
  X(Label32, Label)              \
  X(Bevel1, Bevel)               \
  X(Bevel2, Bevel)               \
  X(Bevel3, Bevel)               \
  X(Button1, PushButton)         \
  X(Button2, PushButton)         \
  X(RadioGroup1, GroupFrame)

enum class Control : std::uint8_t {
#define QUOZMAR_FORM_CONTROL_ENUMERATOR(name, kind) name,
  QUOZMAR_FORM_CONTROLS(QUOZMAR_FORM_CONTROL_ENUMERATOR)
#undef QUOZMAR_FORM_CONTROL_ENUMERATOR
};
#define QUOZMAR_FORM_CONTROL_COUNT(name, kind) +1
inline constexpr std::size_t controlCount = 0 QUOZMAR_FORM_CONTROLS(QUOZMAR_FORM_CONTROL_COUNT);
#undef QUOZMAR_FORM_CONTROL_COUNT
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
// Indexed by Control: both are made from the one list.
inline constexpr std::array<ControlInfo, controlCount> controlTable{{
#define QUOZMAR_FORM_CONTROL_INFO(name, kind) {Control::name, #name, kind},
    QUOZMAR_FORM_CONTROLS(QUOZMAR_FORM_CONTROL_INFO)
#undef QUOZMAR_FORM_CONTROL_INFO
}};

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

#undef QUOZMAR_FORM_CONTROLS
