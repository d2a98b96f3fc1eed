// A whole Compute click on the form model, in each mode: read the texts, compute, write the
// results. Every click starts from the same prepared window, so each writes all its results,
// as the first click after editing does. The copies are made outside the timed region, a batch
// at a time.
#include <benchmark/benchmark.h>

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

void button2Click(benchmark::State& state, form::FormModel (*prepare)()) {
  const form::FormModel prepared = prepare();
  {
    form::FormModel probe = prepared;
    form::Button2Click(probe);
    if (!probe.text(Control::Label33).empty()) {
      state.SkipWithError("the prepared form does not compute");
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
BENCHMARK_CAPTURE(button2Click, NitroxTrimix, nitroxTrimix);
BENCHMARK_CAPTURE(button2Click, NitroxTrimix_correction, withCorrection);
BENCHMARK_CAPTURE(button2Click, Heliair, heliair);
BENCHMARK_CAPTURE(button2Click, AirTopping, airTopping);
BENCHMARK_CAPTURE(button2Click, ExtremeValues, extremeValues);

// The same click repeated on one window: the texts it writes are those already there.
void button2ClickAgain(benchmark::State& state) {
  form::FormModel model = nitroxTrimix();
  form::Button2Click(model);
  for (auto _ : state) form::Button2Click(model);
}
BENCHMARK(button2ClickAgain);

}  // namespace
