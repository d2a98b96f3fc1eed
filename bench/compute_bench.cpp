// A whole Compute click on the form model, in each mode: read the texts, compute, write the
// results. Every click starts from the same prepared window, so each writes all its results,
// as the first click after editing does. The copies are made outside the timed region, a batch
// at a time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "form/compute_command.h"
#include "form/form_model.h"

#include "click_windows.h"

namespace {

using form::Control;
using namespace bench;

// Every field the click reads at 4,900 digits, the most a reading accumulates. The values are
// far beyond any mixture, so the click ends in its error message, after reading them all.
form::FormModel longFields() {
  form::FormModel model{","};
  std::string digits(4901, '7');
  digits[2450] = ',';
  for (const Control field : {Control::Edit1, Control::Edit2, Control::Edit3, Control::Edit4,
                              Control::Edit5, Control::Edit6, Control::Edit10, Control::ComboBox1,
                              Control::ComboBox3, Control::ComboBox4})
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
