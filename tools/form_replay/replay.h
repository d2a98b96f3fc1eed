#pragma once
// Replays user sessions on the form model, without a window: one case per JSON line in, the
// window's contents after the case as one JSON line out. Also tells where the window's
// controls lie (windowLayout).
//
// A case: {"separator": ",", "steps": [ ... ]}, the separator being the decimal separator of
// the regional settings (one character). Steps, run in order on a window with its initial
// contents:
//   {"set": "Edit4", "text": "abc"}            the user types into an edit field or a list's line
//   {"select": "RadioButton2"}                 the user selects a mode
//   {"check": "CheckBox1", "checked": true}    the user ticks or clears the check box
//   {"click": "Button2"}                       the user presses "Berechnen"
//   {"separator": "."}                         the regional settings change while the program runs
// The result: {"texts": {control: text, ...}, "checked": {control: bool, ...},
// "errors": [message, ...]}, the controls in the order of form::Control, the errors as the
// error box shows them, in the order they occurred. An error ends its click, not the case.
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "form/form_model.h"

namespace replay {

// A line that is not a case that can be replayed: malformed JSON, a missing or unknown field,
// an unknown control or a control of the wrong kind.
class CaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The window's contents, and the error messages that were reported.
nlohmann::ordered_json windowContents(const form::FormModel& model,
                                      const std::vector<std::string>& errors);

// Checks the whole case first, then runs it; throws CaseError before any step runs.
nlohmann::ordered_json runCase(const nlohmann::json& testCase);

// Parses one line as a case and runs it.
nlohmann::ordered_json runLine(std::string_view line);

// The window's controls as the layout places them, for tests that drive the real window:
// {"contentHeight": 545, "controls": [{"name": "Edit1", "x": 176, "y": 136, "width": 49,
// "height": 30, "tab": 0}, ...]} in creation order, content coordinates; an auto-sized control's
// width and height and a control without a tab position are null.
nlohmann::ordered_json windowLayout();

// Replays every line of `in` and writes one result line per case to `out`; blank lines are
// skipped. At the first line that is not a case it writes a message naming the line to
// `errors` and returns 1; otherwise 0.
int replayStream(std::istream& in, std::ostream& out, std::ostream& errors);

}  // namespace replay
