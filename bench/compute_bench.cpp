// A whole Compute click on the form model, in each mode: read the texts, compute, write the
// results. Every click starts from the same prepared window, so each writes all its results,
// as the first click after editing does. The copies are made outside the timed region, a batch
// at a time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "blend/blend.h"
#include "form/compute_command.h"
#include "form/form_model.h"
#include "form/mode_handlers.h"

namespace {

using form::Control;

// The initial window with a decimal comma: Nitrox/Trimix, target 40/60/0 over air at 50 bar.
form::FormModel nitroxTrimix() {
  return form::FormModel{","};
}

// Heliair with only the oxygen given: the click completes nitrogen and helium.
form::FormModel heliair() {
  form::FormModel model{","};
  form::selectRadioButton(model, Control::RadioButton2);
  model.setText(Control::Edit1, "18");
  return model;
}

// Air-topping of the example trimix 10/40/50 at 60 bar that selecting the mode fills in.
form::FormModel airTopping() {
  form::FormModel model{","};
  form::selectRadioButton(model, Control::RadioButton3);
  return model;
}

// The nitrox/trimix click with the helium correction on.
form::FormModel withCorrection() {
  form::FormModel model{","};
  model.setChecked(Control::CheckBox1, true);
  return model;
}

// Pressures and volume at the ends of the range, whose texts are read and written with big
// whole numbers: fill to 10^4900 bar from 10^-4900 bar in 10^-4900 m³, so that the stage ends
// and pressures added are written near 10^4900.
form::FormModel extremeValues() {
  form::FormModel model{","};
  model.setText(Control::ComboBox1, "1e4900");
  model.setText(Control::ComboBox4, "1e-4900");
  model.setText(Control::ComboBox3, "1e-4900");
  return model;
}

// Every field the click reads at 4,900 digits, the most a reading accumulates. The values are
// far beyond any mixture, so the click ends in its error message, after reading them all.
form::FormModel longFields() {
  form::FormModel model{","};
  std::string digits(4901, '7');
  digits[2450] = ',';
  for (const Control field :
       {Control::Edit1, Control::Edit2, Control::Edit3, Control::Edit4, Control::Edit5,
        Control::Edit6, Control::Edit10, Control::ComboBox1, Control::ComboBox3, Control::ComboBox4})
    model.setText(field, digits);
  return model;
}

void button2Click(benchmark::State& state, form::FormModel (*prepare)(), bool computes) {
  const form::FormModel prepared = prepare();
  {
    form::FormModel probe = prepared;
    form::Button2Click(probe);
    if (probe.text(Control::Label33).empty() != computes) {
      state.SkipWithError(computes ? "the prepared form does not compute"
                                   : "the prepared form computes");
      return;
    }
  }
  constexpr std::size_t batch = 256;
  std::vector<form::FormModel> models(batch, prepared);
  std::size_t next = 0;
  for (auto _ : state) {
    if (next == batch) {
      state.PauseTiming();
      for (form::FormModel& model : models) model = prepared;
      next = 0;
      state.ResumeTiming();
    }
    form::Button2Click(models[next++]);
  }
}
BENCHMARK_CAPTURE(button2Click, NitroxTrimix, nitroxTrimix, true);
BENCHMARK_CAPTURE(button2Click, NitroxTrimix_correction, withCorrection, true);
BENCHMARK_CAPTURE(button2Click, Heliair, heliair, true);
BENCHMARK_CAPTURE(button2Click, AirTopping, airTopping, true);
BENCHMARK_CAPTURE(button2Click, ExtremeValues, extremeValues, true);
BENCHMARK_CAPTURE(button2Click, every_field_4900_digits, longFields, false);

// The same click repeated on one window: the texts it writes are those already there.
void button2ClickAgain(benchmark::State& state) {
  form::FormModel model = nitroxTrimix();
  form::Button2Click(model);
  for (auto _ : state) form::Button2Click(model);
}
BENCHMARK(button2ClickAgain);

}  // namespace
