#pragma once
// The fixed German texts of the main window: its title and the captions that the window's
// first activation assigns to labels, buttons, radio buttons and the check box.
//
// Some captions carry two blanks in a row or end with a blank; they are shown exactly so.
#include <optional>
#include <span>
#include <string_view>

#include "form/controls.h"

namespace form {

// The main window's title, the product name (the heading label1 shows the same word).
inline constexpr std::string_view windowTitle = "QUOZMAR";

struct Caption {
  Control control;
  std::string_view text;  // UTF-8
};

// Every caption FormActivate assigns, one entry per control. The order has no visible effect.
std::span<const Caption> activationCaptions();

// The caption FormActivate gives `control`, or nullopt for a control it leaves alone.
std::optional<std::string_view> activationCaption(Control control);

}  // namespace form
