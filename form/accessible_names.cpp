/*
 * Builds the accessible name and description of a data field from the captions of the labels
 * around it. A constant table ties each field to its labels; a lookup finds the row, and the
 * captions are then cleaned and joined. Closing remarks cut from captions and the unit label's
 * text go into the description instead of the name. Nothing here keeps state, and a control
 * without a row yields two empty texts.
 */
#include "form/accessible_names.h"

#include <algorithm>
#include <array>
#include <vector>

#include "form/window_texts.h"

namespace form {
namespace {

using enum Control;
constexpr std::optional<Control> none;

constexpr std::array fields{
    FieldLabels{Edit1, Label3, Label4, "", none},
    FieldLabels{Edit2, Label3, Label5, "", none},
    FieldLabels{Edit3, Label3, Label6, "", none},
    FieldLabels{ComboBox1, Label7, none, "", Label8},
    FieldLabels{Edit10, Label9, none, "", none},
    FieldLabels{ComboBox3, Label10, none, "", Label11},
    FieldLabels{Edit4, Label12, Label13, "", none},
    FieldLabels{Edit5, Label12, Label14, "", none},
    FieldLabels{Edit6, Label12, Label15, "", none},
    FieldLabels{ComboBox4, Label16, none, "", Label23},
    FieldLabels{Edit7, Label20, none, "", Label17},
    FieldLabels{Edit9, Label22, none, "", Label18},
    FieldLabels{Edit11, Label21, none, "", none},
    FieldLabels{Edit8, Label21, Label24, "", Label19},
    // The added pressures stand in one column under a heading, each in its gas's row.
    FieldLabels{Edit12, Label32, none, "O2", Label25},
    FieldLabels{Edit14, Label32, none, "He", Label27},
    FieldLabels{Edit13, Label32, none, "Nitrox", Label26},
};

std::string_view captionOf(Control label) {
  return activationCaption(label).value_or("");
}

// A caption as part of a name: without the colon and blanks that end it on screen, and without
// a closing remark in parentheses, which is handed back in `remark`.
std::string_view nameFromCaption(std::string_view caption, std::string_view& remark) {
  // For "Druck (bar):" nothing is cut here, since the text must end with the parenthesis. For
  // "Druck (bar)" open is 5, the remark is the 3 characters from position 7, and "Druck" remains.
  const std::size_t open = caption.rfind(" (");
  if (open != std::string_view::npos && caption.ends_with(')')) {
    remark = caption.substr(open + 2, caption.size() - open - 3);
    caption = caption.substr(0, open);
  }
  while (caption.ends_with(' ') || caption.ends_with(':')) caption.remove_suffix(1);
  return caption;
}

std::string joined(std::span<const std::string_view> parts, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += separator;
    text += parts[i];
  }
  return text;
}

}  // namespace

std::span<const FieldLabels> namedFields() {
  return fields;
}

// A linear search; the pointer refers into the constant table, so it stays valid and must not be
// freed.
const FieldLabels* fieldLabelsOf(Control control) {
  const auto* found = std::find_if(fields.begin(), fields.end(), [control](const FieldLabels& f) {
    return f.control == control;
  });
  return found == fields.end() ? nullptr : found;
}

AccessibleText accessibleTextOf(Control control) {
  const FieldLabels* found = fieldLabelsOf(control);
  if (found == nullptr) return {};
  std::vector<std::string_view> parts;
  std::vector<std::string_view> beside;
  for (const std::optional<Control> label : {std::optional(found->caption), found->secondCaption}) {
    if (!label) continue;
    // Declared afresh for each label, because nameFromCaption leaves it untouched when a caption
    // has no remark.
    std::string_view remark;
    parts.push_back(nameFromCaption(captionOf(*label), remark));
    if (!remark.empty()) beside.push_back(remark);
  }
  if (!found->gas.empty()) parts.push_back(found->gas);
  // The unit's caption goes in whole, after the remarks, without the trimming that name parts get.
  if (found->unit) beside.push_back(captionOf(*found->unit));
  return {joined(parts, " "), joined(beside, ", ")};
}

}  // namespace form
