#include "form/window_texts.h"

#include <algorithm>
#include <array>

namespace form {
namespace {

constexpr std::string_view pressureUnit = "bar";

constexpr std::array captions{
    Caption{"label1", windowTitle},
    Caption{"Label2", "Berechnungsprogramm für Mischgas Flaschenfüllungen"},
    Caption{"Label31", "Füllplan : "},
    Caption{"Label32", "Fülldrücke und Füllmengen:"},
    Caption{"Label20", "Druckbehälter mit O2 füllen bis:"},
    Caption{"Label21", "Druckbehälter mit Nitrox"},
    Caption{"Label24", "füllen bis:"},
    Caption{"Label22", "Druckbehälter mit He füllen bis:"},
    Caption{"Label3", "Zielgemisch:"},
    Caption{"Label12", "Restgas:"},
    Caption{"Label9", "%O2 in der Nitroxmischkomponente (Luft: 20,8%)"},
    Caption{"Label8", pressureUnit},
    Caption{"Label23", pressureUnit},
    Caption{"Label17", pressureUnit},
    Caption{"Label18", pressureUnit},
    Caption{"Label19", pressureUnit},
    Caption{"Label25", pressureUnit},
    Caption{"Label26", pressureUnit},
    Caption{"Label27", pressureUnit},
    Caption{"Label11", "Liter"},
    Caption{"Label4", "%O2"},
    Caption{"Label13", "%O2"},
    Caption{"Label5", "%N2"},
    Caption{"Label14", "%N2"},
    Caption{"Label6", "%He"},
    Caption{"Label15", "%He"},
    Caption{"Label16", "Restdruck:"},
    Caption{"Label7", "Fülldruck:"},
    Caption{"Label10", "Druckbehältervolumen:"},
    Caption{"Button1", "Abbruch"},
    Caption{"Button2", "Berechnen"},
    Caption{"RadioButton1", "Nitrox/Trimix, gemischt aus O2,  Nitrox X  (Luft=Nitrox21),  He"},
    Caption{"RadioButton2", "Heliair Trimix, gemischt aus Luft und He"},
    Caption{"CheckBox1", "Helium Realgaskorrektur ein"},
    Caption{"RadioButton3", "Auffüllen mit Luft/Nitrox (Airtopping)"},
};

}  // namespace

std::span<const Caption> activationCaptions() {
  return captions;
}

std::optional<std::string_view> activationCaption(std::string_view control) {
  const auto found = std::ranges::find(captions, control, &Caption::control);
  if (found == captions.end()) return std::nullopt;
  return found->text;
}

}  // namespace form
