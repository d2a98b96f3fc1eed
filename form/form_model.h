#pragma once
// The form model: the texts and checked states of the main window's data-holding controls.
//
// The window is the only store of data, and this model is what the window shows: the Qt window
// renders every change reported to its observer and feeds every text the user changes straight
// back through setText, so there is no second copy to go stale. Commands (compute_command.h,
// mode_handlers.h) read and write nothing but this model.
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "form/controls.h"

namespace form {

// What changed, as reported to the observer.
enum class Change { Text, Checked, Selection };

class FormModel {
 public:
  // The initial contents of the window, with `decimalSeparator` as the program's separator.
  explicit FormModel(std::string decimalSeparator = ".");

  // Text of an edit field, of a drop-down list's line or of a label.
  const std::string& text(Control control) const;
  // Writing the text a control already holds changes nothing and reports nothing. A new text
  // ends the selection of a drop-down list's line.
  void setText(Control control, std::string_view text);

  // Drop-down lists: fixed items, and whether the whole text of the line is selected.
  std::span<const std::string> items(Control list) const;
  void selectAll(Control list);
  bool wholeTextSelected(Control list) const;
  // Reading a list: the selected text, which after selectAll is the whole text.
  std::string selectedText(Control list) const;

  // Radio buttons and the check box. setChecked sets one state only: the exclusive selection
  // of the mode buttons is selectRadioButton (mode_handlers.h).
  bool checked(Control control) const;
  void setChecked(Control control, bool checked);

  // The program's one decimal separator (one character, UTF-8).
  const std::string& decimalSeparator() const { return decimalSeparator_; }
  void setDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }

  using Observer = std::function<void(Control, Change)>;
  void setObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  struct State {
    std::string text;
    bool checked = false;
    bool wholeTextSelected = false;
  };
  State& state(Control control) { return states_[static_cast<std::size_t>(control)]; }
  const State& state(Control control) const { return states_[static_cast<std::size_t>(control)]; }
  void notify(Control control, Change change) {
    if (observer_) observer_(control, change);
  }

  std::array<State, dataControlCount> states_;
  std::string decimalSeparator_;
  Observer observer_;
};

}  // namespace form
