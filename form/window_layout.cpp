/*
 * Holds the window's fonts and control placements as constant tables and hands out views and
 * references into them. The control table is written in creation order; from it the tab order is
 * filtered and sorted during compilation, so the two orders cannot drift apart. Static assertions
 * check that the control table is complete and that the font table lines up with FontId, which
 * lets fontStyle index directly, while windowControl searches. All storage is static, so returned
 * spans and references stay valid as long as the program runs.
 */
#include "form/window_layout.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace form {
namespace {

constexpr Rgb black{0, 0, 0};
constexpr Rgb navy{0, 0, 128};
constexpr Rgb maroon{128, 0, 0};
constexpr Rgb red{255, 0, 0};

// In FontId order.
constexpr std::array fonts{
    FontStyle{FontId::Window, "fontWindow", "System", 13, false, false, false, std::nullopt},
    FontStyle{FontId::WindowBold, "fontWindowBold", "System", 13, true, false, false, black},
    FontStyle{FontId::Title, "fontTitle", "Times New Roman", 48, true, true, false, navy},
    FontStyle{FontId::Subtitle, "fontSubtitle", "Times New Roman", 24, true, true, false, black},
    FontStyle{FontId::RowCaption, "fontRowCaption", "Times New Roman", 21, true, false, false,
              black},
    FontStyle{FontId::Field, "fontField", "Times New Roman", 19, true, false, false, black},
    FontStyle{FontId::ResidualField, "fontResidualField", "Times New Roman", 19, false, false,
              false, black},
    FontStyle{FontId::FillPressure, "fontFillPressure", "Times New Roman", 16, true, false, false,
              black},
    FontStyle{FontId::PlanHeading, "fontPlanHeading", "Times New Roman", 24, true, true, true,
              maroon},
    FontStyle{FontId::PlanColumns, "fontPlanColumns", "Times New Roman", 21, true, true, true,
              maroon},
    FontStyle{FontId::Error, "fontError", "Arial", 13, false, true, true, red},
    FontStyle{FontId::Hint, "fontHint", "Times New Roman", 12, false, true, false, black},
};

// Leaves width and height empty because a label is sized to its text, and leaves the tab position
// empty, which everyControlOnce demands of a control that is not windowed.
constexpr ControlLayout label(Control control, int x, int y, FontId font) {
  return {control, controlName(control), kindOf(control), x, y, std::nullopt, std::nullopt,
          font,    std::nullopt};
}

// A bevel has fixed bounds but no tab position. FontId has no value for "none", so Window fills
// the field. Bevel3 reaches down to 384 + 161 = 545, the value of contentHeight in
// windowProperties; moving or resizing it means checking that constant too.
constexpr ControlLayout bevel(Control control, int x, int y, int width, int height) {
  return {control, controlName(control), kindOf(control), x, y, width,
          height,  FontId::Window,       std::nullopt};
}

// Edit fields, lists, buttons, the group frame, the radio buttons and the check box.
constexpr ControlLayout windowed(Control control, int x, int y, int width, int height, FontId font,
                                 int tab, int listRowHeight = 0) {
  // The tab position is independent of the place in the table: CheckBox1 is created before the
  // other windowed controls yet has position 22. Only drop-down lists pass a row height; it stays
  // 0 for the rest.
  return {control, controlName(control), kindOf(control), x, y, width, height, font,
          tab,     listRowHeight};
}

using enum FontId;
using enum Control;

// Creation order.
constexpr std::array controls{
    label(label1, 288, 16, Title),
    label(Label2, 120, 72, Subtitle),
    label(Label3, 40, 136, RowCaption),
    label(Label4, 232, 136, Field),
    label(Label5, 344, 136, Field),
    label(Label6, 472, 136, Field),
    label(Label7, 568, 136, Field),
    label(Label8, 744, 144, Window),
    label(Label9, 136, 192, Window),
    label(Label10, 512, 192, Window),
    label(Label11, 744, 192, WindowBold),
    label(Label12, 40, 240, RowCaption),
    label(Label16, 568, 240, Field),
    label(Label13, 224, 240, Field),
    label(Label14, 344, 240, Field),
    label(Label15, 472, 240, Field),
    label(Label17, 464, 432, Field),
    label(Label18, 464, 472, Field),
    label(Label19, 464, 512, Field),
    label(Label20, 40, 432, Field),
    label(Label21, 40, 512, Field),
    label(Label22, 40, 472, Field),
    label(Label23, 740, 240, Window),
    label(Label24, 312, 512, Field),
    label(Label25, 572, 432, Window),
    label(Label26, 572, 512, Window),
    label(Label27, 572, 472, Window),
    label(Label28, 600, 432, Window),
    label(Label29, 600, 512, Window),
    label(Label30, 604, 472, Window),
    label(Label31, 72, 392, PlanHeading),
    label(Label32, 520, 400, PlanColumns),
    bevel(Bevel1, 24, 224, 753, 57),
    bevel(Bevel2, 24, 120, 753, 57),
    bevel(Bevel3, 24, 384, 473, 161),
    label(Label33, 32, 376, Error),
    label(Label34, 192, 168, Hint),
    windowed(CheckBox1, 88, 360, 305, 17, Window, 22),
    windowed(Edit1, 176, 136, 49, 30, Field, 0),
    windowed(Edit2, 288, 136, 49, 30, Field, 1),
    windowed(Edit3, 416, 136, 49, 30, Field, 2),
    windowed(ComboBox1, 672, 136, 65, 27, FillPressure, 3, 19),
    windowed(ComboBox3, 672, 192, 65, 24, WindowBold, 4, 16),
    windowed(Edit4, 168, 240, 49, 29, ResidualField, 5),
    windowed(Edit5, 288, 240, 49, 29, ResidualField, 6),
    windowed(Edit6, 416, 240, 49, 29, ResidualField, 7),
    windowed(ComboBox4, 672, 240, 65, 24, Window, 8, 16),
    windowed(Edit7, 400, 424, 57, 30, Field, 9),
    windowed(Edit8, 400, 504, 57, 30, Field, 10),
    windowed(Edit9, 400, 464, 57, 30, Field, 11),
    windowed(Edit10, 88, 184, 41, 24, WindowBold, 12),
    windowed(Edit11, 256, 512, 41, 24, Window, 13),
    windowed(Edit12, 520, 432, 49, 24, Window, 14),
    windowed(Edit13, 520, 512, 49, 24, Window, 15),
    windowed(Edit14, 520, 472, 49, 24, Window, 16),
    windowed(Button1, 544, 296, 97, 57, Window, 17),
    windowed(Button2, 664, 296, 113, 97, Window, 18),
    windowed(RadioGroup1, 64, 288, 473, 73, Window, 19),
    windowed(RadioButton1, 88, 304, 441, 17, Window, 20),
    windowed(RadioButton2, 88, 320, 441, 17, Window, 21),
    windowed(RadioButton3, 88, 336, 441, 17, Window, 23),
};

// Each control of the window is laid out once, and exactly the windowed ones take a tab stop.
constexpr bool everyControlOnce() {
  // One counter per Control value, indexed by the enumerator, so the values must run from 0 to
  // controlCount - 1; an index beyond that stops compilation.
  std::array<int, controlCount> seen{};
  for (const ControlLayout& layout : controls) {
    ++seen[static_cast<std::size_t>(layout.control)];
    // Fails both ways: a windowed control without a tab position and a label or bevel with one.
    if (layout.tab.has_value() != isWindowed(layout.kind)) return false;
  }
  // A forgotten control leaves its counter at 0 and a duplicated row raises it to 2; either breaks
  // the build.
  return std::all_of(seen.begin(), seen.end(), [](int times) { return times == 1; });
}
static_assert(everyControlOnce());

// A control with a tab position is a stop of Tab, but for the group frame: it hands the focus on
// to its selected radio button, which has a stop of its own.
constexpr bool isTabStop(const ControlLayout& layout) {
  return layout.tab.has_value() && layout.kind != ControlKind::GroupFrame;
}

// Counted separately because the arrays below need their size as a constant. It uses the same
// predicate as the loop that fills them, so the slots are filled exactly.
constexpr std::size_t tabStopCount =
    static_cast<std::size_t>(std::count_if(controls.begin(), controls.end(), isTabStop));

constexpr std::array<Control, tabStopCount> tabStopsInOrder = [] {
  // Sorts pointers to the rows instead of copies, as the tab position is needed for sorting but
  // only the control is kept.
  std::array<const ControlLayout*, tabStopCount> stops{};
  std::size_t next = 0;
  for (const ControlLayout& layout : controls)
    if (isTabStop(layout)) stops[next++] = &layout;
  // Dereferencing tab is valid because isTabStop admits only rows that have one. Positions need
  // not be contiguous, but they must differ, since std::sort leaves the order of equal ones open.
  // CheckBox1 with 22 thus lands between RadioButton2 with 21 and RadioButton3 with 23.
  std::sort(stops.begin(), stops.end(),
            [](const ControlLayout* a, const ControlLayout* b) { return *a->tab < *b->tab; });
  std::array<Control, tabStopCount> order{};
  for (std::size_t i = 0; i < tabStopCount; ++i) order[i] = stops[i]->control;
  return order;
}();

constexpr bool fontsInIdOrder() {
  // Entry i must carry the id with value i: Title is 2, so it stands third. Inserting an id in the
  // middle of FontId needs a row at the same place here.
  for (std::size_t i = 0; i < fonts.size(); ++i)
    if (static_cast<std::size_t>(fonts[i].id) != i) return false;
  return true;
}
static_assert(fontsInIdOrder());

}  // namespace

std::span<const ControlLayout> windowControls() {
  return controls;
}

const ControlLayout& windowControl(Control control) {
  // The table is in creation order, not in Control order, so the enumerator cannot serve as an
  // index.
  const auto found =
      std::find_if(controls.begin(), controls.end(),
                   [control](const ControlLayout& layout) { return layout.control == control; });
  // everyControlOnce guarantees a row for each value below controlCount, so this is reached only
  // by a value outside that range, such as one cast from a number.
  if (found == controls.end())
    throw std::logic_error("no layout for " + std::string(controlName(control)));
  return *found;
}

std::span<const Control> tabStops() {
  return tabStopsInOrder;
}

std::span<const FontStyle> windowFonts() {
  return fonts;
}

const FontStyle& fontStyle(FontId id) {
  const auto index = static_cast<std::size_t>(id);
  // Guards the direct indexing: Hint, value 11, is the last of the twelve rows, and a larger value
  // throws instead of reading past the table.
  if (index >= fonts.size()) throw std::logic_error("unknown font id " + std::to_string(index));
  return fonts[index];
}

}  // namespace form
