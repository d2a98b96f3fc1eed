// Runs one fuzz target's input function on each file of its corpus. A property that fails
// aborts with its name and the input; the case of that file fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> corpusFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(QUOZMAR_FUZZ_CORPUS))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::ranges::sort(files);
  return files;
}

// A file name as a test name: letters and digits kept, a leading minus spelt out, the rest "_".
std::string caseName(const testing::TestParamInfo<std::filesystem::path>& info) {
  std::string name;
  for (const char c : info.param.filename().string()) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0)
      name += c;
    else
      name += c == '-' && name.empty() ? "minus_" : "_";
  }
  return name;
}

class CorpusInput : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(CorpusInput, KeepsTheFuzzedProperties) {
  std::ifstream file(GetParam(), std::ios::binary);
  ASSERT_TRUE(file) << GetParam();
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
  const std::vector<std::uint8_t> input(bytes.begin(), bytes.end());
  EXPECT_EQ(LLVMFuzzerTestOneInput(input.data(), input.size()), 0);
}

// Named after the fuzz target, so that the cases of the three targets stay apart.
INSTANTIATE_TEST_SUITE_P(QUOZMAR_FUZZ_TARGET, CorpusInput, testing::ValuesIn(corpusFiles()),
                         caseName);

}  // namespace
