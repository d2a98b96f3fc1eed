// The page's entry into the form model: one live model per page, the events a person makes on
// it, and what the page needs to build the window (layout, fonts, captions, list items).
//
// Every error a command raises is caught here, as the desktop's command runner catches it, and
// reaches the page as the error box's text; no C++ exception crosses into JavaScript.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <exception>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "form/application_title.h"
#include "form/command_runner.h"
#include "form/compute_command.h"
#include "form/error_box_text.h"
#include "form/form_model.h"
#include "form/layout_fields.h"
#include "form/mode_handlers.h"
#include "form/phone_layout.h"
#include "form/window_layout.h"
#include "form/window_texts.h"
#include "numbers/decimal_separator.h"

namespace {

using emscripten::val;
using form::Control;

// The program file whose application title the page takes: the Windows program's, the name
// under which the program is known on the desktops most people have.
constexpr std::string_view programFile = "QUOZMAR.exe";

Control controlNamed(const std::string& name) {
  const auto control = form::controlByName(name);
  if (!control) throw std::invalid_argument("no control " + name);
  return *control;
}

Control dataControlNamed(const std::string& name) {
  const Control control = controlNamed(name);
  if (!form::holdsData(control)) throw std::invalid_argument(name + " holds no data");
  return control;
}

val text(std::string_view text) {
  return val(std::string(text));
}

// A field of the layout as JavaScript holds it.
val valueOf(const form::LayoutValue& value) {
  if (const int* number = std::get_if<int>(&value)) return val(*number);
  if (const std::string* string = std::get_if<std::string>(&value)) return val(*string);
  return val::null();
}

// The page's application and the model behind it. A failing command leaves the model as the
// desktop's would, and its message in `lastError_`.
class Form {
 public:
  explicit Form(std::string separator) : model_(std::move(separator)) {
    runner_ = [this](const std::function<void()>& command) {
      try {
        command();
      } catch (const std::exception& error) {
        lastError_ = form::errorBoxText(error.what());
      } catch (...) {
        lastError_ = form::errorBoxText("");
      }
    };
  }

  std::string text(const std::string& name) const {
    // The model holds the texts of fields, lists and message lines; every other text is the
    // caption the window's activation gives the control.
    const Control control = controlNamed(name);
    if (form::holdsData(control) && form::holdsText(form::kindOf(control)))
      return model_.text(control);
    return std::string(form::activationCaption(control).value_or(""));
  }
  bool checked(const std::string& name) const { return model_.checked(dataControlNamed(name)); }
  val items(const std::string& name) const {
    val list = val::array();
    for (const std::string& item : model_.items(dataControlNamed(name)))
      list.call<void>("push", ::text(item));
    return list;
  }

  // The user's actions. Each that runs a command returns the error box's text, or "" when the
  // command ended normally.
  void setText(const std::string& name, const std::string& text) {
    model_.setText(dataControlNamed(name), text);
  }
  void setChecked(const std::string& name, bool checked) {
    model_.setChecked(dataControlNamed(name), checked);
  }
  std::string select(const std::string& name) {
    const Control control = dataControlNamed(name);
    return run([this, control] { form::selectRadioButton(model_, control); });
  }
  std::string click(const std::string& name) {
    if (controlNamed(name) != form::roles::computeButton)
      throw std::invalid_argument(name + " runs no command");
    return run([this] { form::Button2Click(model_); });
  }
  void setDecimalSeparator(const std::string& separator) { model_.setDecimalSeparator(separator); }
  std::string decimalSeparator() const { return model_.decimalSeparator(); }

  // `observer(name)` after every change of a control's text or checked state.
  void setObserver(val observer) {
    model_.setObserver([observer = std::move(observer)](Control control, form::Change) {
      observer(::text(form::controlName(control)));
    });
  }

 private:
  std::string run(const std::function<void()>& command) {
    lastError_.clear();
    runner_(command);
    return std::exchange(lastError_, {});
  }

  form::FormModel model_;
  form::CommandRunner runner_;
  std::string lastError_;
};

val fontOf(const form::FontStyle& font) {
  val style = val::object();
  style.set("name", text(font.name));
  style.set("face", text(font.face));
  style.set("pixelHeight", font.pixelHeight);
  style.set("bold", font.bold);
  style.set("italic", font.italic);
  style.set("underline", font.underline);
  if (font.colour) {
    val rgb = val::array();
    rgb.call<void>("push", font.colour->red);
    rgb.call<void>("push", font.colour->green);
    rgb.call<void>("push", font.colour->blue);
    style.set("colour", rgb);
  } else {
    style.set("colour", val::null());
  }
  return style;
}

val phoneGroups(std::span<const form::PhoneGroup* const> groups) {
  val list = val::array();
  for (const form::PhoneGroup* group : groups) {
    val lines = val::array();
    for (const form::PhoneLine& line : group->lines) {
      val controls = val::array();
      for (const Control control : line.controls)
        controls.call<void>("push", text(form::controlName(control)));
      val entry = val::object();
      entry.set("kind", text(form::phoneLineKindName(line.kind)));
      entry.set("controls", controls);
      lines.call<void>("push", entry);
    }
    val entry = val::object();
    entry.set("name", text(group->name));
    entry.set("lines", lines);
    list.call<void>("push", entry);
  }
  return list;
}

// The phone's layout for each mode, by the name of the mode's radio button: {RadioButton1:
// {entry: [group, ...], answer: [group, ...]}, ...}, each group {name, lines: [{kind,
// controls: [name, ...]}, ...]}, in reading order.
val phoneLayouts() {
  constexpr std::array modes{
      std::pair{form::roles::nitroxTrimixMode, blend::BlendMode::NitroxTrimix},
      std::pair{form::roles::heliairMode, blend::BlendMode::Heliair},
      std::pair{form::roles::airToppingMode, blend::BlendMode::AirTopping}};
  val layouts = val::object();
  for (const auto& [radioButton, mode] : modes) {
    const form::PhoneLayout layout = form::phoneLayout(mode);
    val entry = val::object();
    entry.set("entry", phoneGroups(layout.entry));
    entry.set("answer", phoneGroups(layout.answer));
    layouts.set(text(form::controlName(radioButton)), entry);
  }
  return layouts;
}

// The window as the page builds it: {title, contentHeight, errorLine, listVisibleItems, fonts:
// {...}, phone: {...} (phoneLayouts), controls: [...]}, each control with the page's fields of
// form::layoutFieldsOf in creation order, content coordinates in pixels at 96 dpi.
val layout() {
  val fonts = val::object();
  for (const form::FontStyle& font : form::windowFonts()) fonts.set(text(font.name), fontOf(font));
  val controls = val::array();
  for (const form::ControlLayout& control : form::windowControls()) {
    val entry = val::object();
    for (const form::LayoutField& field : form::layoutFieldsOf(control, form::LayoutDetail::Page))
      entry.set(text(field.key), valueOf(field.value));
    controls.call<void>("push", entry);
  }
  val window = val::object();
  window.set("title", text(form::windowTitle));
  window.set("contentHeight", form::windowProperties.contentHeight);
  window.set("errorLine", text(form::controlName(form::roles::errorLine)));
  window.set("listVisibleItems", form::windowProperties.listVisibleItems);
  window.set("fonts", fonts);
  window.set("controls", controls);
  window.set("phone", phoneLayouts());
  return window;
}

// The controls Tab visits, by name, in the window's order (form::tabStops).
val tabStops() {
  val stops = val::array();
  for (const Control control : form::tabStops())
    stops.call<void>("push", text(form::controlName(control)));
  return stops;
}

// The error box: its button, and what Ctrl+C copies from it.
std::string errorBoxButton() {
  return std::string(form::errorBoxButton);
}
std::string copyText(const std::string& caption, const std::string& message) {
  const std::array buttons{errorBoxButton()};
  return form::errorBoxCopyText(caption, message, buttons);
}

// The separator by the desktop's rule, from the browser's setting (one character, or ".").
std::string separatorFromSetting(const std::string& setting) {
  return numbers::decimalSeparatorFromSetting(setting);
}

// The application title, the caption of every error box, by the desktop's rule. The page has no
// program file of its own, nor folders; the name is plain ASCII.
std::string applicationTitle() {
  return form::applicationTitle(programFile, "", form::asciiLowerCase);
}

}  // namespace

EMSCRIPTEN_BINDINGS(quozmar) {
  emscripten::class_<Form>("Form")
      .constructor<std::string>()
      .function("text", &Form::text)
      .function("checked", &Form::checked)
      .function("items", &Form::items)
      .function("setText", &Form::setText)
      .function("setChecked", &Form::setChecked)
      .function("select", &Form::select)
      .function("click", &Form::click)
      .function("setDecimalSeparator", &Form::setDecimalSeparator)
      .function("decimalSeparator", &Form::decimalSeparator)
      .function("setObserver", &Form::setObserver);
  emscripten::function("layout", &layout);
  emscripten::function("tabStops", &tabStops);
  emscripten::function("errorBoxButton", &errorBoxButton);
  emscripten::function("copyText", &copyText);
  emscripten::function("separatorFromSetting", &separatorFromSetting);
  emscripten::function("applicationTitle", &applicationTitle);
}
