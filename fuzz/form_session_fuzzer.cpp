// Whole sessions on the form model: what a user can do in the window, in any order.
//
// Input: a script, one step per line (lines of any other form are skipped):
//   t<control><text>  types <text> into an edit field or a list's line; <control> is a letter,
//                     a..n Edit1..Edit14, o ComboBox1, p ComboBox3, q ComboBox4 (others wrap)
//   p<list><index>    picks item <index> (a digit, wrapping) of list o, p or q
//   m<digit>          selects mode RadioButton1..3 (digit 0..2, wrapping)
//   c                 ticks or clears CheckBox1
//   b                 presses "Berechnen" (Button2Click)
//   s<char>           the regional settings change: <char> becomes the decimal separator
// Properties:
//   - no crash; no exception but blend::Error leaves a command, none leaves a mode handler
//   - a command that ends with an error has emptied the error and hint lines
//   - a conversion error names a text that one of the input fields holds
//   - every text the program writes holds no "inf"/"nan" and no negative zero, and every
//     number it writes into an edit field reads back with the program's separator
//   - the floating-point settings are the same after every step
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "blend/errors.h"
#include "form/compute_command.h"
#include "form/form_model.h"
#include "form/mode_handlers.h"
#include "fuzz/floating_point_state.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/number_reference.h"
#include "numbers/number_text.h"
#include "tests/support/long_double_texts.h"

namespace {

using form::Control;
using form::ControlKind;
using fuzzcheck::require;

constexpr Control typedControls[] = {
    Control::Edit1,     Control::Edit2,    Control::Edit3,  Control::Edit4,  Control::Edit5,
    Control::Edit6,     Control::Edit7,    Control::Edit8,  Control::Edit9,  Control::Edit10,
    Control::Edit11,    Control::Edit12,   Control::Edit13, Control::Edit14, Control::ComboBox1,
    Control::ComboBox3, Control::ComboBox4};
constexpr Control lists[] = {Control::ComboBox1, Control::ComboBox3, Control::ComboBox4};
constexpr Control modes[] = {Control::RadioButton1, Control::RadioButton2, Control::RadioButton3};
// The fields a command reads numbers from.
constexpr Control inputs[] = {
    Control::Edit1, Control::Edit2,  Control::Edit3,     Control::Edit4,     Control::Edit5,
    Control::Edit6, Control::Edit10, Control::ComboBox1, Control::ComboBox3, Control::ComboBox4};

// The entry that `key` names, counting from `first` and wrapping around.
template <typename T, std::size_t N>
T entry(const T (&table)[N], char key, char first) {
  return table[static_cast<unsigned char>(key - first) % N];
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// One character, and not one that is part of a number's own form anyway: a regional setting
// with a digit, a sign, a blank or an "E" as its decimal point makes texts ambiguous by nature.
bool isSeparator(std::string_view s) {
  if (s.empty()) return false;
  const auto lead = static_cast<unsigned char>(s.front());
  const std::size_t length = lead < 0x80    ? 1
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 0;
  if (length != s.size()) return false;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0U) != 0x80U) return false;
  if (length > 1) return true;
  const char c = s.front();
  return c > ' ' && c < 0x7F && !isDigit(c) && c != '+' && c != '-' && c != 'E' && c != 'e';
}

// "inf", "nan" in any case: what printf-like code writes for values that are not finite.
bool namesNonFinite(std::string_view text) {
  std::string lower{text};
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

// A minus sign followed by a number whose digits before any exponent are all zero.
bool holdsNegativeZero(std::string_view text, std::string_view separator) {
  for (std::size_t minus = text.find('-'); minus != std::string_view::npos;
       minus = text.find('-', minus + 1)) {
    bool digits = false;
    bool nonZero = false;
    for (std::size_t i = minus + 1; i < text.size();) {
      if (isDigit(text[i])) {
        digits = true;
        nonZero = nonZero || text[i] != '0';
        ++i;
      } else if (!separator.empty() && text.substr(i).starts_with(separator)) {
        i += separator.size();
      } else {
        break;
      }
    }
    if (digits && !nonZero) return true;
  }
  return false;
}

class Session {
 public:
  explicit Session(std::string_view script) : script_{script} {
    model_.setObserver([this](Control control, form::Change change) {
      if (change == form::Change::Text) written_.push_back(control);
    });
  }

  void run() {
    std::size_t start = 0;
    while (start < script_.size()) {
      std::size_t end = script_.find('\n', start);
      if (end == std::string_view::npos) end = script_.size();
      step(script_.substr(start, end - start));
      start = end + 1;
    }
  }

 private:
  void step(std::string_view line) {
    if (line.empty()) return;
    const auto key = [&](std::size_t i) { return i < line.size() ? line[i] : '\0'; };
    const fuzzcheck::FloatingPointState before = fuzzcheck::currentFloatingPointState();
    switch (line.front()) {
      case 't':
        if (line.size() >= 2) model_.setText(entry(typedControls, key(1), 'a'), line.substr(2));
        break;
      case 'p': {
        const Control list = entry(lists, key(1), 'o');
        const auto items = model_.items(list);
        model_.setText(list, items[static_cast<unsigned char>(key(2) - '0') % items.size()]);
        break;
      }
      case 'm':
        command([&] { form::selectRadioButton(model_, entry(modes, key(1), '0')); }, false);
        break;
      case 'c':
        model_.setChecked(Control::CheckBox1, !model_.checked(Control::CheckBox1));
        break;
      case 'b':
        command([&] { form::Button2Click(model_); }, true);
        break;
      case 's':
        if (isSeparator(line.substr(1))) model_.setDecimalSeparator(std::string{line.substr(1)});
        break;
      default:
        break;
    }
    const fuzzcheck::FloatingPointState after = fuzzcheck::currentFloatingPointState();
    require(after.x87Control == before.x87Control && after.mxcsr >> 6 == before.mxcsr >> 6,
            "a step leaves the floating-point settings as they were", script_);
  }

  template <typename Command>
  void command(Command run, bool mayFail) {
    written_.clear();
    try {
      run();
    } catch (const blend::Error& error) {
      require(mayFail, "selecting a mode never fails", script_);
      require(model_.text(Control::Label33).empty() && model_.text(Control::Label34).empty(),
              "a command ended by an error has emptied the error and hint lines", script_);
      if (const auto* conversion = dynamic_cast<const numbers::ConversionError*>(&error))
        require(namesAnInput(conversion->text()),
                "a conversion error names the text of an input field", script_);
    }
    for (const Control control : written_) checkWritten(control);
  }

  bool namesAnInput(std::string_view text) const {
    for (const Control input : inputs)
      if (model_.text(input) == text) return true;
    return false;
  }

  void checkWritten(Control control) const {
    const std::string& text = model_.text(control);
    const std::string& separator = model_.decimalSeparator();
    require(!namesNonFinite(text), "no text shows a value that is not finite", script_);
    require(!holdsNegativeZero(text, separator), "no text shows a negative zero", script_);
    if (form::kindOf(control) != ControlKind::EditField || text.empty()) return;
    try {
      numbers::viaLongDouble::parseNumber(text, separator);
    } catch (const numbers::ConversionError&) {
      // Only a text whose decimal value lies beyond the extended range may not read back.
      const fuzzcheck::NumberText number = fuzzcheck::readNumberText(text, separator);
      require(number.wellFormed && !std::isfinite(fuzzcheck::referenceValue(number)),
              "every number the program writes into a field reads back", script_);
    }
  }

  std::string_view script_;
  form::FormModel model_{","};
  std::vector<Control> written_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Session{std::string_view{reinterpret_cast<const char*>(data), size}}.run();
  return 0;
}
