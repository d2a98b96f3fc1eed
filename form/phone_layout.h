#pragma once
// The page's layout on a phone, where the window's does not fit: the window's controls in the
// order a blender reads them at the fill panel with the phone in one hand. The mode first, then
// the inputs grouped as a blender reads them off a cylinder and a mix sheet, then "Berechnen",
// then the answer: the three stages in fill order (O2, He, nitrox), each with its stop
// pressure, its rise and its litres line together, and "Abbruch" last, away from "Berechnen".
//
// The desktop's layout and tab order stay the window's (window_layout.h); this one is the
// page's alone. A narrow screen shows the entry and then the answer in one column; a screen
// wider than tall shows the two side by side. On both the page's document order, and with it
// the keyboard's, is the order given here.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "blend/blend.h"
#include "form/controls.h"

namespace form {

// How the controls of one line stand, for the page's style.
enum class PhoneLineKind : std::uint8_t {
  Text,     // labels alone: a heading, the hint or the error line
  Choice,   // one radio button or the check box, its caption part of what a finger taps
  Mixture,  // the three percentages of a mixture, each with its unit, sharing the width
  Field,    // a caption, its field and the field's unit: the fields of a group in one column
  Stop,     // a stage's caption and its stop pressure with the unit
  Rise,     // a stage's rise with its unit, and its litres line
  Button,
};

// The page's name for a kind of line, whose class "line-<name>" its style sheet lays out: "text",
// "choice", "mixture", "field", "stop", "rise", "button".
std::string_view phoneLineKindName(PhoneLineKind kind);

struct PhoneLine {
  PhoneLineKind kind;
  std::span<const Control> controls;  // left to right, in reading order
};

// Lines that belong together and stay together in either column.
struct PhoneGroup {
  std::string_view name;  // "modes", "target", "oxygenStage", ...
  std::span<const PhoneLine> lines;
};

struct PhoneLayout {
  // What the blender sets and types, ending with "Berechnen".
  std::span<const PhoneGroup* const> entry;
  // What the click answers, beginning with the error line and ending with "Abbruch".
  std::span<const PhoneGroup* const> answer;
};

// Whether every control that the page shows stands exactly once in the layout, and the frame
// and the bevels, which only the window draws, nowhere. The page builds each control where the
// layout names it: one left out would be missing from the page, one named twice moved.
constexpr bool showsEveryControlOnce(PhoneLayout layout) {
  std::array<int, controlCount> seen{};
  for (const auto part : {layout.entry, layout.answer})
    for (const PhoneGroup* group : part)
      for (const PhoneLine& line : group->lines)
        for (const Control control : line.controls) ++seen[static_cast<std::size_t>(control)];
  for (std::size_t i = 0; i < controlCount; ++i) {
    const ControlKind kind = kindOf(static_cast<Control>(i));
    const int expected = kind == ControlKind::Bevel || kind == ControlKind::GroupFrame ? 0 : 1;
    if (seen[i] != expected) return false;
  }
  return true;
}

// In air-topping the target row shows the answer, the mixture after topping up; it stands with
// the plan there, in the other modes among the inputs.
PhoneLayout phoneLayout(blend::BlendMode mode);

}  // namespace form
