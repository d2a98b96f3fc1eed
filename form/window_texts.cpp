/*
 * Keeps the captions in one compile-time table of control and text pairs and offers it in two
 * ways: whole, as a span to walk through, or as a search for a single control. Both read the same
 * constant array, so nothing has to be set up first and the calls may come in any order.
 */
#include "form/window_texts.h"

#include <algorithm>
#include <array>

namespace form {
namespace {

// Eight labels show this unit, so its spelling is kept in one place.
constexpr std::string_view pressureUnit = "bar";

// The length is deduced from the entries. A control must stand here only once: the search stops at
// its first match, so a second entry would reach only those who walk the span.
constexpr std::array captions{
    Caption{Control::label1, windowTitle},
    Caption{Control::Label2, "Berechnungsprogramm für Mischgas Flaschenfüllungen"},
    Caption{Control::Label31, "Füllplan : "},
    Caption{Control::Label32, "Fülldrücke und Füllmengen:"},
    Caption{Control::Label20, "Druckbehälter mit O2 füllen bis:"},
    Caption{Control::Label21, "Druckbehälter mit Nitrox"},
    Caption{Control::Label24, "füllen bis:"},
    Caption{Control::Label22, "Druckbehälter mit He füllen bis:"},
    Caption{Control::Label3, "Zielgemisch:"},
    Caption{Control::Label12, "Restgas:"},
    Caption{Control::Label9, "%O2 in der Nitroxmischkomponente (Luft: 20,8%)"},
    Caption{Control::Label8, pressureUnit},
    Caption{Control::Label23, pressureUnit},
    Caption{Control::Label17, pressureUnit},
    Caption{Control::Label18, pressureUnit},
    Caption{Control::Label19, pressureUnit},
    Caption{Control::Label25, pressureUnit},
    Caption{Control::Label26, pressureUnit},
    Caption{Control::Label27, pressureUnit},
    Caption{Control::Label11, "Liter"},
    Caption{Control::Label4, "%O2"},
    Caption{Control::Label13, "%O2"},
    Caption{Control::Label5, "%N2"},
    Caption{Control::Label14, "%N2"},
    Caption{Control::Label6, "%He"},
    Caption{Control::Label15, "%He"},
    Caption{Control::Label16, "Restdruck:"},
    Caption{Control::Label7, "Fülldruck:"},
    Caption{Control::Label10, "Druckbehältervolumen:"},
    Caption{Control::Button1, "Abbruch"},
    Caption{Control::Button2, "Berechnen"},
    Caption{Control::RadioButton1,
            "Nitrox/Trimix, gemischt aus O2,  Nitrox X  (Luft=Nitrox21),  He"},
    Caption{Control::RadioButton2, "Heliair Trimix, gemischt aus Luft und He"},
    Caption{Control::CheckBox1, "Helium Realgaskorrektur ein"},
    Caption{Control::RadioButton3, "Auffüllen mit Luft/Nitrox (Airtopping)"},
};

}  // namespace

// The span views the static array, so it stays valid after the call.
std::span<const Caption> activationCaptions() {
  return captions;
}

std::optional<std::string_view> activationCaption(Control control) {
  // A linear scan: Label8 gives "bar", while Edit1 has no entry and gives nullopt.
  const auto found =
      std::find_if(captions.begin(), captions.end(),
                   [control](const Caption& caption) { return caption.control == control; });
  if (found == captions.end()) return std::nullopt;
  return found->text;
}

}  // namespace form
