/*
 * Replays scripted user sessions on the form model, without a window, and reports as JSON what the
 * form then holds. A line of input is parsed, checked in full and turned into a list of typed
 * steps before a model exists; the steps then run in order on one fresh model. Input that breaks
 * the case format throws CaseError, whereas a blend::Error from a click becomes part of the result
 * and the session goes on. The layout listing stands apart: it reads the window's tables and needs
 * no case.
 */
#include "tools/form_replay/replay.h"

#include <istream>
#include <optional>
#include <ostream>
#include <variant>

#include "blend/errors.h"
#include "form/compute_command.h"
#include "form/error_box_text.h"
#include "form/layout_fields.h"
#include "form/mode_handlers.h"
#include "form/window_layout.h"

namespace replay {

namespace {

using form::Control;
using form::ControlKind;
using nlohmann::json;

struct SetText {
  Control control;
  std::string text;
};
struct SelectMode {
  Control radioButton;
};
struct SetChecked {
  Control checkBox;
  bool checked;
};
struct ClickCompute {};
struct ChangeSeparator {
  std::string separator;
};
using Step = std::variant<SetText, SelectMode, SetChecked, ClickCompute, ChangeSeparator>;

// Being noreturn, it lets callers use a checked value straight after the test, and lets clickStep
// and parseStep end without a return.
[[noreturn]] void fail(const std::string& message) {
  throw CaseError(message);
}

std::string inQuotes(std::string_view text) {
  return '"' + std::string(text) + '"';
}

// The reference points into `object`, so it is valid only while the caller's JSON lives. `where`
// ("case", "step 3") starts the message.
const json& member(const json& object, const char* key, const std::string& where) {
  const auto found = object.find(key);
  if (found == object.end()) fail(where + ": missing field " + inQuotes(key));
  return *found;
}

std::string stringMember(const json& object, const char* key, const std::string& where) {
  const json& value = member(object, key, where);
  if (!value.is_string()) fail(where + ": field " + inQuotes(key) + " must be a string");
  return value.get<std::string>();
}

// A misspelt or surplus field is refused instead of ignored: {"click": "Button2", "text": "x"} as
// the first step fails with: step 1: unknown field "text".
void requireOnlyKeys(const json& object, std::initializer_list<std::string_view> keys,
                     const std::string& where) {
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (const std::string_view allowed : keys) known = known || key == allowed;
    if (!known) fail(where + ": unknown field " + inQuotes(key));
  }
}

// The separator of the regional settings is one character; in UTF-8 that is one lead byte
// followed by continuation bytes only.
std::string separatorOf(const json& object, const char* key, const std::string& where) {
  std::string separator = stringMember(object, key, where);
  // Counts the bytes that are not of the form 10xxxxxx. U+00B7 is C2 B7: C2 counts, B7 does not,
  // which gives 1. An empty text gives 0 and ", " gives 2, so both are refused.
  std::size_t characters = 0;
  for (const char byte : separator)
    if ((static_cast<unsigned char>(byte) & 0xC0U) != 0x80U) ++characters;
  if (characters != 1)
    fail(where + ": the separator must be exactly one character, not " + inQuotes(separator));
  return separator;
}

Control controlOf(const json& object, const char* key, const std::string& where) {
  const std::string name = stringMember(object, key, where);
  // Only the controls the form model holds: a case cannot type into a caption.
  const std::optional<Control> control = form::controlByName(name);
  if (!control || !form::holdsData(*control)) fail(where + ": unknown control " + inQuotes(name));
  return *control;
}

// The caller decides `fits`; the control is passed only to be named in the message.
void requireKind(Control control, bool fits, std::string_view expected, const std::string& where) {
  if (!fits)
    fail(where + ": " + inQuotes(form::controlName(control)) + " is not " + std::string(expected));
}

Step setStep(const json& step, const std::string& where) {
  requireOnlyKeys(step, {"set", "text"}, where);
  const Control control = controlOf(step, "set", where);
  requireKind(control, form::takesTyping(form::kindOf(control)),
              "an edit field or a drop-down list (only those take typing)", where);
  return SetText{control, stringMember(step, "text", where)};
}

Step selectStep(const json& step, const std::string& where) {
  requireOnlyKeys(step, {"select"}, where);
  const Control control = controlOf(step, "select", where);
  requireKind(control, form::kindOf(control) == ControlKind::RadioButton, "a radio button", where);
  return SelectMode{control};
}

Step checkStep(const json& step, const std::string& where) {
  requireOnlyKeys(step, {"check", "checked"}, where);
  const Control control = controlOf(step, "check", where);
  requireKind(control, form::kindOf(control) == ControlKind::CheckBox,
              "a check box (radio buttons are chosen with \"select\")", where);
  // The wanted state is mandatory and must be a JSON boolean, so 1 or "true" is refused. The step
  // sets this state; it does not toggle the box.
  const json& checked = member(step, "checked", where);
  if (!checked.is_boolean()) fail(where + ": field \"checked\" must be true or false");
  return SetChecked{control, checked.get<bool>()};
}

Step clickStep(const json& step, const std::string& where) {
  requireOnlyKeys(step, {"click"}, where);
  const std::string button = stringMember(step, "click", where);
  if (button == "Button2") return ClickCompute{};
  if (button == "Button1")
    fail(where + ": \"Button1\" closes the window and ends the program; a case cannot go on");
  fail(where + ": " + inQuotes(button) + " is not a button that can be clicked (only \"Button2\")");
}

Step separatorStep(const json& step, const std::string& where) {
  requireOnlyKeys(step, {"separator"}, where);
  return ChangeSeparator{separatorOf(step, "separator", where)};
}

// The first key found here picks the parser, and that parser's own key list then refuses a second
// action: a step with both "set" and "select" goes to setStep and fails there on "select".
Step parseStep(const json& step, const std::string& where) {
  if (!step.is_object()) fail(where + ": a step must be an object");
  if (step.contains("set")) return setStep(step, where);
  if (step.contains("select")) return selectStep(step, where);
  if (step.contains("check")) return checkStep(step, where);
  if (step.contains("click")) return clickStep(step, where);
  if (step.contains("separator")) return separatorStep(step, where);
  fail(where + ": a step needs one of \"set\", \"select\", \"check\", \"click\", \"separator\"");
}

struct Case {
  std::string separator;
  std::vector<Step> steps;
};

// The whole case is checked before anything runs, so a mistake in the last step means that no step
// is carried out. Steps are numbered from 1 in messages: steps[0] is "step 1".
Case parseCase(const json& testCase) {
  if (!testCase.is_object()) fail("a case must be an object");
  requireOnlyKeys(testCase, {"separator", "steps"}, "case");
  Case parsed;
  parsed.separator = separatorOf(testCase, "separator", "case");
  const json& steps = member(testCase, "steps", "case");
  if (!steps.is_array()) fail("case: field \"steps\" must be an array");
  for (std::size_t i = 0; i < steps.size(); ++i)
    parsed.steps.push_back(parseStep(steps[i], "step " + std::to_string(i + 1)));
  return parsed;
}

// The user's actions on the window; a click's error is caught here as the application's event
// loop would catch it, and the case goes on.
struct StepRunner {
  // Both are references to runCase's locals, which is why the const call operators can change
  // them. std::visit needs an overload for every alternative of Step, or the build fails.
  form::FormModel& model;
  std::vector<std::string>& errors;

  void operator()(const SetText& step) const { model.setText(step.control, step.text); }
  void operator()(const SelectMode& step) const {
    form::selectRadioButton(model, step.radioButton);
  }
  void operator()(const SetChecked& step) const { model.setChecked(step.checkBox, step.checked); }
  void operator()(const ClickCompute&) const {
    // Only blend::Error is turned into a message; other exceptions leave runCase. Nothing is
    // rolled back here, so later steps go on from whatever the model holds after the error.
    try {
      form::Button2Click(model);
    } catch (const blend::Error& error) {
      errors.push_back(form::errorBoxText(error.what()));
    }
  }
  void operator()(const ChangeSeparator& step) const { model.setDecimalSeparator(step.separator); }
};

}  // namespace

nlohmann::ordered_json windowContents(const form::FormModel& model,
                                      const std::vector<std::string>& errors) {
  // The ordered type keeps the order of insertion, where plain json would sort ComboBox1 before
  // Edit1. Starting from object() makes a group without entries print as {} and not null.
  nlohmann::ordered_json texts = nlohmann::ordered_json::object();
  nlohmann::ordered_json checked = nlohmann::ordered_json::object();
  // Relies on the data controls having the values 0 to dataControlCount - 1 in Control.
  for (std::size_t i = 0; i < form::dataControlCount; ++i) {
    const auto control = static_cast<Control>(i);
    const std::string name(form::controlName(control));
    const ControlKind kind = form::kindOf(control);
    if (form::holdsText(kind)) texts[name] = model.text(control);
    if (form::holdsCheckedState(kind)) checked[name] = model.checked(control);
  }
  nlohmann::ordered_json contents;
  contents["texts"] = std::move(texts);
  contents["checked"] = std::move(checked);
  contents["errors"] = errors;
  return contents;
}

nlohmann::ordered_json runCase(const nlohmann::json& testCase) {
  const Case parsed = parseCase(testCase);
  form::FormModel model(parsed.separator);
  std::vector<std::string> errors;
  const StepRunner runner{model, errors};
  for (const Step& step : parsed.steps) std::visit(runner, step);
  return windowContents(model, errors);
}

nlohmann::ordered_json runLine(std::string_view line) {
  json testCase;
  // Only the parsing stands in the try block, so errors from runCase keep their own wording.
  try {
    testCase = json::parse(line);
  } catch (const json::parse_error& error) {
    fail(std::string("malformed JSON: ") + error.what());
  }
  return runCase(testCase);
}

nlohmann::ordered_json windowLayout() {
  nlohmann::ordered_json controls = nlohmann::ordered_json::array();
  for (const form::ControlLayout& control : form::windowControls()) {
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    for (const form::LayoutField& field :
         form::layoutFieldsOf(control, form::LayoutDetail::Placement))
      std::visit([&](const auto& value) { entry[std::string(field.key)] = value; }, field.value);
    controls.push_back(std::move(entry));
  }
  // A braced list of pairs that each begin with a string becomes a JSON object, here with
  // contentHeight first.
  return {{"contentHeight", form::windowProperties.contentHeight}, {"controls", controls}};
}

int replayStream(std::istream& in, std::ostream& out, std::ostream& errors) {
  std::string line;
  // Blank lines are skipped but still counted, so the reported number is the line's place in the
  // input. A lone "\r", left by a CRLF ending, counts as blank.
  for (std::size_t number = 1; std::getline(in, line); ++number) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    try {
      // The result is complete before anything is written, so a failing line leaves no partial
      // output. The first failure ends the run; results of earlier lines stay written.
      out << runLine(line).dump() << '\n';
    } catch (const std::exception& error) {
      errors << "form-replay: line " << number << ": " << error.what() << '\n';
      return 1;
    }
  }
  out.flush();
  // getline stops alike at the end of the input and on a read error; only bad() tells them apart.
  if (in.bad()) {
    errors << "form-replay: reading the cases failed\n";
    return 1;
  }
  return 0;
}

}  // namespace replay
