#pragma once
// The main window's layout description, independent of any toolkit: the fonts, the place, size,
// font and tab position of every control in creation order, and the window's own properties.
//
// Lengths are pixels at 96 pixels per inch. Positions are content coordinates: from the top-left
// corner of the window's client area while the content is not scrolled.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "form/controls.h"

namespace form {

enum class FontId : std::uint8_t {
  Window,  // everything without a font of its own
  WindowBold,
  Title,  // the heading
  Subtitle,
  RowCaption,     // "Zielgemisch:", "Restgas:"
  Field,          // target fields, their units, the stage rows
  ResidualField,  // the residual gas fields
  FillPressure,
  PlanHeading,
  PlanColumns,
  Error,  // the error line
  Hint,   // the hint line
};

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

struct FontStyle {
  FontId id;
  std::string_view name;  // "fontWindow", ...
  std::string_view face;  // the face as designed: "System", "Times New Roman", "Arial"
  int pixelHeight;        // em height, without internal leading
  bool bold;
  bool italic;
  bool underline;
  std::optional<Rgb> colour;  // nullopt: the system's window-text colour
};

struct ControlLayout {
  Control control;
  std::string_view name;  // the control's name, e.g. "Edit1"
  ControlKind kind;
  int x;
  int y;
  std::optional<int> width;   // nullopt: auto-sized to the text
  std::optional<int> height;  // nullopt: auto-sized to the text
  FontId font;
  std::optional<int> tab;  // position in the tab order; labels and bevels have none
  int listRowHeight = 0;   // drop-down lists: height of one row of the opened list
};

// Every control of the window in creation order. Where controls overlap, windowed controls lie
// above labels and bevels, and within each of the two classes a later one above an earlier one.
std::span<const ControlLayout> windowControls();
const ControlLayout& windowControl(Control control);

// The controls Tab visits, in its order: every control with a tab position but the group
// frame, which hands the focus on to its selected radio button. Shift+Tab goes back.
std::span<const Control> tabStops();

std::span<const FontStyle> windowFonts();
const FontStyle& fontStyle(FontId id);

struct WindowProperties {
  // Restored bounds, screen coordinates, frame included.
  int restoredLeft;
  int restoredTop;
  int restoredWidth;
  int restoredHeight;
  // The offsets by which the content opens scrolled, before any clamping.
  int initialScrollX;
  int initialScrollY;
  // The lower edge of the lowest control: the vertical scroll range.
  int contentHeight;
  FontId font;
  // Height of the text "0" in the window font at 96 pixels per inch: the design's measure of a
  // screen's density, by which everything scales. The window leaves the scaling to Qt, which
  // scales every length and font by the density itself; that is the design's rule as long as
  // the window font stands this high at 96 pixels per inch, which the density tests hold it to.
  int designTextHeight;
  // Drop-down lists show at most this many items at once.
  int listVisibleItems;
};

inline constexpr WindowProperties windowProperties{
    .restoredLeft = 196,
    .restoredTop = 146,
    .restoredWidth = 770,
    .restoredHeight = 420,
    .initialScrollX = 0,
    .initialScrollY = 168,
    .contentHeight = 545,
    .font = FontId::Window,
    .designTextHeight = 16,
    .listVisibleItems = 8,
};

}  // namespace form
