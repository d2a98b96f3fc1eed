#include "replay_files.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace replay::testing {

namespace {

std::filesystem::path scratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "form-replay-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

void writeFile(const std::filesystem::path& path, const std::string& contents) {
  std::ofstream file(path, std::ios::binary);
  file << contents;
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

std::string shellQuoted(const std::filesystem::path& path) {
  std::string quoted = "'";
  for (const char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

ProcessResult runFormReplay(const std::string& input, Input how) {
  const std::filesystem::path dir = scratchDirectory();
  const std::filesystem::path in = dir / "cases.jsonl";
  const std::filesystem::path out = dir / "out";
  const std::filesystem::path err = dir / "err";
  writeFile(in, input);
  const std::string binary = shellQuoted(QUOZMAR_FORM_REPLAY);
  std::string source = how == Input::Argument ? " " : " < ";
  source += shellQuoted(in);
  const std::string command =
      binary + source + " > " + shellQuoted(out) + " 2> " + shellQuoted(err);
  const int status = std::system(command.c_str());
  ProcessResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = readFile(out.string());
  result.err = readFile(err.string());
  std::filesystem::remove_all(dir);
  return result;
}

}  // namespace replay::testing
