#pragma once
// The window's layout as the page and the tools hand it on, each in its own notation (the page's
// module to JavaScript, form-replay --layout as JSON): one entry of named fields per control, in
// creation order, and the window's own fields. What an entry holds, and in which order, is said
// here once; a caller only writes the values down.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "form/window_layout.h"

namespace form {

// A field's value: null where a control is sized to its text, has no tab position or no
// caption, a whole number of pixels, or a text.
using LayoutValue = std::variant<std::nullptr_t, int, std::string>;

struct LayoutField {
  std::string_view key;
  LayoutValue value;
};

// Which fields an entry carries. Placement: where the tests find a control and what names it
// (name, x, y, width, height, tab, caption, secondCaption, unit). Page: everything the page
// builds the window from (name, kind, x, y, width, height, font, tab, listRowHeight,
// accessibleName, accessibleDescription, caption, secondCaption, unit). The captions and the
// unit are the names of the labels that name a data field (form/accessible_names.h); a control
// read by its own text has none, and its accessible texts are empty.
enum class LayoutDetail { Placement, Page };

std::vector<LayoutField> layoutFieldsOf(const ControlLayout& control, LayoutDetail detail);

// The page's name for a kind of control: "edit", "list", "label", "radio", "check", "button",
// "frame", "bevel".
std::string_view kindName(ControlKind kind);

}  // namespace form
