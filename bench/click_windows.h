#pragma once
// The windows a "Berechnen" click is measured on, natively (compute_bench.cpp, with Google
// Benchmark) and in the browser's build of the form model (click_core.cpp, under node): one
// window per mode, as a user leaves it before the click.
#include "form/form_model.h"
#include "form/mode_handlers.h"

namespace bench {

using form::Control;

// The initial window with a decimal comma: Nitrox/Trimix, target 40/60/0 over air at 50 bar.
inline form::FormModel nitroxTrimix() {
  return form::FormModel{","};
}

// Heliair with only the oxygen given: the click completes nitrogen and helium.
inline form::FormModel heliair() {
  form::FormModel model{","};
  form::selectRadioButton(model, Control::RadioButton2);
  model.setText(Control::Edit1, "18");
  return model;
}

// Air-topping of the example trimix 10/40/50 at 60 bar that selecting the mode fills in.
inline form::FormModel airTopping() {
  form::FormModel model{","};
  form::selectRadioButton(model, Control::RadioButton3);
  return model;
}

// The nitrox/trimix click with the helium correction on.
inline form::FormModel withCorrection() {
  form::FormModel model{","};
  model.setChecked(Control::CheckBox1, true);
  return model;
}

// Pressures and volume at the ends of the range, whose texts are read and written with big
// whole numbers: fill to 10^4900 bar from 10^-4900 bar in 10^-4900 m³, so that the stage ends
// and pressures added are written near 10^4900.
inline form::FormModel extremeValues() {
  form::FormModel model{","};
  model.setText(Control::ComboBox1, "1e4900");
  model.setText(Control::ComboBox4, "1e-4900");
  model.setText(Control::ComboBox3, "1e-4900");
  return model;
}

struct ClickWindow {
  const char* mode;
  form::FormModel (*prepare)();
};

// By the names the benchmarks report them under.
inline constexpr ClickWindow clickWindows[] = {
    {"NitroxTrimix", nitroxTrimix},
    {"NitroxTrimix_correction", withCorrection},
    {"Heliair", heliair},
    {"AirTopping", airTopping},
    {"ExtremeValues", extremeValues},
};

}  // namespace bench
