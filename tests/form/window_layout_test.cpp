// The layout description and the window texts against each other and against the form model.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/form_model.h"
#include "form/window_layout.h"
#include "form/window_texts.h"

namespace {

using form::ControlKind;

// The window has the controls of its description, each laid out once under its own name.
TEST(WindowLayout, EveryControlOfTheWindowIsLaidOutOnceUnderItsName) {
  // The first label is spelt with a small l, so the loop over "Label" starts at 2. There is no
  // ComboBox2. Together the names make 61.
  std::set<std::string> expected{"label1",  "ComboBox1", "ComboBox3", "ComboBox4",
                                 "Button1", "Button2",   "CheckBox1", "RadioGroup1"};
  for (int i = 2; i <= 34; ++i) expected.insert("Label" + std::to_string(i));
  for (int i = 1; i <= 14; ++i) expected.insert("Edit" + std::to_string(i));
  for (int i = 1; i <= 3; ++i) {
    expected.insert("RadioButton" + std::to_string(i));
    expected.insert("Bevel" + std::to_string(i));
  }
  // A multiset keeps duplicates; in a plain set a control laid out twice would go unnoticed.
  std::multiset<std::string> laidOut;
  for (const form::ControlLayout& layout : form::windowControls()) {
    laidOut.insert(std::string(layout.name));
    EXPECT_EQ(form::controlByName(layout.name), layout.control) << layout.name;
    EXPECT_EQ(layout.kind, form::kindOf(layout.control)) << layout.name;
  }
  EXPECT_EQ(laidOut, std::multiset<std::string>(expected.begin(), expected.end()));
  EXPECT_EQ(form::windowControls().size(), form::controlCount);
}

// Edit fields and lists must have no caption, because their text is data. Radio buttons and check
// boxes may have one although they hold data.
TEST(WindowLayout, EveryCaptionHasItsControl) {
  for (const form::Caption& caption : form::activationCaptions()) {
    const std::string_view name = form::controlName(caption.control);
    const ControlKind kind = form::windowControl(caption.control).kind;
    EXPECT_NE(kind, ControlKind::EditField) << name;
    EXPECT_NE(kind, ControlKind::DropDownList) << name;
    // A caption never overwrites a text the model holds.
    if (form::holdsData(caption.control)) {
      EXPECT_TRUE(kind == ControlKind::RadioButton || kind == ControlKind::CheckBox) << name;
    }
  }
  // The trailing blank belongs to the caption and counts in the label's width.
  EXPECT_EQ(form::activationCaption(form::Control::Label31), "Füllplan : ");
  EXPECT_EQ(form::activationCaption(form::Control::Edit1), std::nullopt);
}

TEST(WindowLayout, TabPositionsRunWithoutGapsAndOnlyWindowedControlsHaveThem) {
  std::vector<int> tabs;
  for (const form::ControlLayout& layout : form::windowControls()) {
    // Comparing the two truth values checks both directions: a windowed control without a position
    // fails, and so does a label with one.
    EXPECT_EQ(layout.tab.has_value(), form::isWindowed(layout.kind)) << layout.name;
    if (layout.tab) tabs.push_back(*layout.tab);
  }
  // Once sorted, each position must equal its index, which reveals gaps and duplicates alike: 0,
  // 1, 3 and 0, 1, 1 both fail at index 2.
  std::ranges::sort(tabs);
  for (std::size_t index = 0; index < tabs.size(); ++index)
    EXPECT_EQ(tabs[index], static_cast<int>(index));
}

TEST(WindowLayout, SizedControlsAndListsAreConsistent) {
  int lowestEdge = 0;
  for (const form::ControlLayout& layout : form::windowControls()) {
    SCOPED_TRACE(std::string(layout.name));
    // Only labels size themselves to their text.
    EXPECT_EQ(layout.width.has_value(), layout.kind != ControlKind::Label);
    EXPECT_EQ(layout.height.has_value(), layout.kind != ControlKind::Label);
    EXPECT_EQ(layout.listRowHeight > 0, layout.kind == ControlKind::DropDownList);
    // Labels have no fixed height and are left out, so the content height rests on the sized
    // controls alone.
    if (layout.height) lowestEdge = std::max(lowestEdge, layout.y + *layout.height);
  }
  EXPECT_EQ(lowestEdge, form::windowProperties.contentHeight);
}

// Compares addresses, not values: the lookup must return a reference to the table's own entry, and
// two fonts sharing an id would fail.
TEST(WindowLayout, FontsAreFoundByTheirId) {
  for (const form::FontStyle& font : form::windowFonts())
    EXPECT_EQ(&form::fontStyle(font.id), &font) << font.name;
  EXPECT_EQ(form::fontStyle(form::FontId::Title).pixelHeight, 48);
  EXPECT_FALSE(form::fontStyle(form::FontId::Window).colour.has_value());
  // An id past the table is refused, not read from beyond it.
  const auto pastTheTable = static_cast<form::FontId>(form::windowFonts().size());
  // The table's size is the first value past its last index. An exception derived from
  // std::logic_error passes as well.
  EXPECT_THROW(form::fontStyle(pastTheTable), std::logic_error);
}

}  // namespace
