/*
 * Feeds text to the form-replay program and collects its answers. The two exported run functions
 * make a scratch directory, let run() start the process with its output redirected to files there
 * and read them back, and then delete the directory. The returned ProcessResult holds copies of
 * the text, so it outlives the files.
 */
#include "replay_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/child_process.h"

namespace replay::testing {

namespace {

void writeFile(const std::filesystem::path& path, const std::string& contents) {
  std::ofstream file(path, std::ios::binary);
  file << contents;
  // Testing after the write also catches a failed open, because inserting into a stream that did
  // not open leaves it failed.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream contents;
  // An empty file sets failbit on contents here, yet str() still returns the empty string, so a
  // silent program gives "" and no error.
  contents << file.rdbuf();
  return contents.str();
}

namespace {

// Runs the binary with `arguments`, its standard input from `input` (none when empty).
ProcessResult run(const std::filesystem::path& dir, const std::vector<std::string>& arguments,
                  const std::filesystem::path& input) {
  const testsupport::Redirection redirection{input, dir / "out", dir / "err"};
  ProcessResult result;
  result.exitCode = testsupport::runProgram(QUOZMAR_FORM_REPLAY, arguments, redirection);
  result.out = readFile(redirection.output.string());
  result.err = readFile(redirection.error.string());
  return result;
}

}  // namespace

ProcessResult runFormReplay(const std::string& input, Input how) {
  const std::filesystem::path dir = testsupport::makeScratchDirectory("form-replay");
  const std::filesystem::path in = dir / "cases.jsonl";
  writeFile(in, input);
  const ProcessResult result =
      how == Input::Argument ? run(dir, {in.string()}, {}) : run(dir, {}, in);
  std::filesystem::remove_all(dir);
  return result;
}

ProcessResult runFormReplayWith(const std::string& argument) {
  const std::filesystem::path dir = testsupport::makeScratchDirectory("form-replay");
  const ProcessResult result = run(dir, {argument}, {});
  std::filesystem::remove_all(dir);
  return result;
}

}  // namespace replay::testing
