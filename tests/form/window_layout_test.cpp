// The layout description and the window texts against each other and against the form model.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "form/form_model.h"
#include "form/window_layout.h"
#include "form/window_texts.h"

namespace {

using form::ControlKind;

TEST(WindowLayout, EveryModelControlIsLaidOutAsItsKind) {
  for (std::size_t index = 0; index < form::controlCount; ++index) {
    const auto control = static_cast<form::Control>(index);
    const form::ControlLayout* layout = form::findWindowControl(form::controlName(control));
    ASSERT_NE(layout, nullptr) << form::controlName(control);
    EXPECT_EQ(layout->kind, form::kindOf(control)) << layout->name;
  }
}

TEST(WindowLayout, NamesAreUniqueAndEveryCaptionHasItsControl) {
  std::set<std::string_view> names;
  for (const form::ControlLayout& layout : form::windowControls())
    EXPECT_TRUE(names.insert(layout.name).second) << layout.name;
  for (const form::Caption& caption : form::activationCaptions()) {
    const form::ControlLayout* layout = form::findWindowControl(caption.control);
    ASSERT_NE(layout, nullptr) << caption.control;
    EXPECT_NE(layout->kind, ControlKind::EditField) << caption.control;
    EXPECT_NE(layout->kind, ControlKind::DropDownList) << caption.control;
    // A caption never overwrites a text the model holds.
    if (const auto control = form::controlByName(caption.control)) {
      const form::ControlKind kind = form::kindOf(*control);
      EXPECT_TRUE(kind == form::ControlKind::RadioButton || kind == form::ControlKind::CheckBox)
          << caption.control;
    }
  }
  EXPECT_EQ(form::activationCaption("Label31"), "Füllplan : ");
  EXPECT_EQ(form::activationCaption("Edit1"), std::nullopt);
}

TEST(WindowLayout, TabPositionsRunWithoutGapsAndOnlyWindowedControlsHaveThem) {
  std::vector<int> tabs;
  for (const form::ControlLayout& layout : form::windowControls()) {
    EXPECT_EQ(layout.tab.has_value(), form::isWindowed(layout.kind)) << layout.name;
    if (layout.tab) tabs.push_back(*layout.tab);
  }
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
    if (layout.height) lowestEdge = std::max(lowestEdge, layout.y + *layout.height);
  }
  EXPECT_EQ(lowestEdge, form::windowProperties.contentHeight);
}

TEST(WindowLayout, FontsAreFoundByTheirId) {
  for (const form::FontStyle& font : form::windowFonts())
    EXPECT_EQ(&form::fontStyle(font.id), &font) << font.name;
  EXPECT_EQ(form::fontStyle(form::FontId::Title).pixelHeight, 48);
  EXPECT_FALSE(form::fontStyle(form::FontId::Window).colour.has_value());
}

}  // namespace
