// The form model's "Berechnen" click alone, in each mode, as one plain program built for both
// sides: natively with the benchmarks, and by the browser build as a node program of the same
// code as the page's module, without the page's entry. Set beside the page's click
// (scripts/measure-web --click), it tells what the crossing into the module costs and what the
// compiled code itself does.
//
//   click_core [SECONDS]
//
// Prints one JSON object: for each mode the median over batches of the nanoseconds of one click
// on the clock (the same steady clock on both sides; node's process time is not to be had from
// C++). As in compute_bench.cpp, every click is on a fresh copy of the prepared window, the
// copies made outside the timed region a batch at a time. Every mode is first clicked for a
// while, so that V8 has compiled the hot code with its optimising tier.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "form/compute_command.h"
#include "form/controls.h"
#include "form/form_model.h"

#include "click_windows.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t batchSize = 256;  // compute_bench.cpp's batch

// The nanoseconds of one click, over one batch of fresh copies of `prepared`.
double batch(const form::FormModel& prepared, std::vector<form::FormModel>& models) {
  for (form::FormModel& model : models) model = prepared;
  const Clock::time_point start = Clock::now();
  for (form::FormModel& model : models) form::Button2Click(model);
  const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
  return elapsed.count() / static_cast<double>(models.size());
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 1.0;
  std::vector<form::FormModel> models(batchSize);

  // Each window must compute: its error line stays empty.
  for (const bench::ClickWindow& window : bench::clickWindows) {
    form::FormModel probe = window.prepare();
    form::Button2Click(probe);
    if (!probe.text(form::roles::errorLine).empty()) {
      std::fprintf(stderr, "%s: the prepared window does not compute\n", window.mode);
      return 1;
    }
  }
  const Clock::time_point warmUp = Clock::now();
  while (Clock::now() - warmUp < std::chrono::seconds(2))
    for (const bench::ClickWindow& window : bench::clickWindows) batch(window.prepare(), models);

  std::printf("{");
  const char* separator = "";
  for (const bench::ClickWindow& window : bench::clickWindows) {
    const form::FormModel prepared = window.prepare();
    std::vector<double> times;
    const Clock::time_point start = Clock::now();
    while (times.size() < 15 || Clock::now() - start < std::chrono::duration<double>(seconds))
      times.push_back(batch(prepared, models));
    std::printf("%s\"%s\": %.1f", separator, window.mode, median(std::move(times)));
    separator = ", ";
  }
  std::printf("}\n");
  return 0;
}
