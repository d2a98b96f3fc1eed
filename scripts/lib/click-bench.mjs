// A Compute click ("Berechnen") in the page's module under node, as bench/compute_bench.cpp
// clicks natively: every click on a window of its own, prepared outside the timed region a batch
// at a time, so that each click writes all its results. Prints one JSON object: for each mode the
// median over the batches of the time of one click, in nanoseconds, on the clock
// (performance.now()) and in the process's processor time (process.cpuUsage(), what Google
// Benchmark's CPU column counts; on a busy machine the clock counts the other programs' turns).
//
//   node click-bench.mjs SITE [BATCHES]
//
// The module is the page's own (built for the web), so node is given what it fetches the
// WebAssembly with: a fetch that answers the module's file URL from the disk.
import { readFile } from "node:fs/promises";
import { performance } from "node:perf_hooks";
import { pathToFileURL } from "node:url";
import path from "node:path";

const [site, batchArgument] = process.argv.slice(2);
const batches = Number(batchArgument || 15);

globalThis.fetch = async (url) => new Response(await readFile(new URL(url)),
                                               { headers: { "Content-Type": "application/wasm" } });
const { default: createQuozmar } = await import(pathToFileURL(path.join(site, "quozmar.mjs")));
const quozmar = await createQuozmar();

// The windows of bench/compute_bench.cpp, with a decimal comma.
const modes = {
  NitroxTrimix: () => {},
  NitroxTrimix_correction: (form) => form.setChecked("CheckBox1", true),
  Heliair: (form) => { form.select("RadioButton2"); form.setText("Edit1", "18"); },
  AirTopping: (form) => form.select("RadioButton3"),
  ExtremeValues: (form) => {
    form.setText("ComboBox1", "1e4900");
    form.setText("ComboBox4", "1e-4900");
    form.setText("ComboBox3", "1e-4900");
  },
};

function prepared(prepare) {
  const form = new quozmar.Form(",");
  prepare(form);
  return form;
}

// The nanoseconds of one click, on the clock and in processor time, averaged over a batch of
// `size` windows.
function batch(prepare, size) {
  const forms = Array.from({ length: size }, () => prepared(prepare));
  const cpu = process.cpuUsage();
  const start = performance.now();
  for (const form of forms) form.click("Button2");
  const elapsed = performance.now() - start;
  const used = process.cpuUsage(cpu);
  for (const form of forms) form.delete();
  return { real: elapsed * 1e6 / size, cpu: (used.user + used.system) * 1e3 / size };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Each mode's window checked, then every mode clicked for a while before any is measured: the
// engine compiles the module's hot functions again, optimised, in the background, and a mode
// measured first would otherwise run partly on the first compilation.
for (const [name, prepare] of Object.entries(modes)) {
  const probe = prepared(prepare);
  const error = probe.click("Button2");
  // The error line (Label33) stays empty when the click computes.
  const computed = error === "" && probe.text("Label33") === "";
  probe.delete();
  if (!computed) throw new Error(`${name}: the prepared window does not compute (${error})`);
}
const warmUp = performance.now();
while (performance.now() - warmUp < 2000)
  for (const prepare of Object.values(modes)) batch(prepare, 16);

// Batches of some tens of milliseconds, long enough for the processor time's microseconds.
const sizes = {};
for (const [name, prepare] of Object.entries(modes)) {
  let size = 16;
  while (batch(prepare, size).cpu * size < 2e7 && size < 1 << 16) size *= 2;
  sizes[name] = size;
}

const result = {};
for (const [name, prepare] of Object.entries(modes)) {
  const runs = Array.from({ length: batches }, () => batch(prepare, sizes[name]));
  result[name] = { real: median(runs.map((run) => run.real)), cpu: median(runs.map((run) => run.cpu)),
                   batch: sizes[name] };
}
console.log(JSON.stringify(result));
