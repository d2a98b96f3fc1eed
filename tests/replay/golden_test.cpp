// The golden cases: every line of golden.jsonl replayed in process and through the form-replay
// binary, and compared with its expectation.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "form/accessible_names.h"
#include "form/window_layout.h"
#include "replay_files.h"
#include "tools/form_replay/replay.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

struct GoldenCase {
  std::size_t line = 0;
  std::string name;
  json testCase;
  json expect;
};

std::vector<GoldenCase> readGoldenCases() {
  std::istringstream file(replay::testing::readFile(QUOZMAR_GOLDEN_FILE));
  std::vector<GoldenCase> cases;
  std::string text;
  for (std::size_t line = 1; std::getline(file, text); ++line) {
    if (text.empty() || text.front() == '#') continue;
    const json entry = json::parse(text);
    cases.push_back(
        {line, entry.at("name").get<std::string>(), entry.at("case"), entry.at("expect")});
  }
  return cases;
}

// Texts and checked states listed in the expectation must match; the errors must match in
// full. A control the window does not have fails, so a misspelt expectation cannot pass.
void expectContents(const ordered_json& actual, const GoldenCase& golden) {
  SCOPED_TRACE("golden.jsonl line " + std::to_string(golden.line) + ": " + golden.name);
  for (const char* group : {"texts", "checked"}) {
    if (!golden.expect.contains(group)) continue;
    for (const auto& [name, value] : golden.expect.at(group).items()) {
      ASSERT_TRUE(actual.at(group).contains(name)) << group << " has no " << name;
      EXPECT_EQ(actual.at(group).at(name).dump(), value.dump()) << group << "." << name;
    }
  }
  EXPECT_EQ(actual.at("errors").dump(), golden.expect.value("errors", json::array()).dump());
}

TEST(GoldenCases, ReplayedInProcess) {
  const std::vector<GoldenCase> cases = readGoldenCases();
  ASSERT_FALSE(cases.empty());
  for (const GoldenCase& golden : cases) expectContents(replay::runCase(golden.testCase), golden);
}

class GoldenCasesThroughBinary : public ::testing::TestWithParam<replay::testing::Input> {};

TEST_P(GoldenCasesThroughBinary, GiveTheExpectedLines) {
  const std::vector<GoldenCase> cases = readGoldenCases();
  ASSERT_FALSE(cases.empty());
  std::string input;
  for (const GoldenCase& golden : cases) input += golden.testCase.dump() + "\n";

  const replay::testing::ProcessResult run = replay::testing::runFormReplay(input, GetParam());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::istringstream out(run.out);
  std::string line;
  for (const GoldenCase& golden : cases) {
    ASSERT_TRUE(std::getline(out, line)) << "no output for " << golden.name;
    expectContents(ordered_json::parse(line), golden);
  }
  EXPECT_FALSE(std::getline(out, line)) << "extra output: " << line;
}

INSTANTIATE_TEST_SUITE_P(Input, GoldenCasesThroughBinary,
                         ::testing::Values(replay::testing::Input::Argument,
                                           replay::testing::Input::StandardInput));

// The binary prints every control in the model's order, texts first, then checked states.
TEST(FormReplayOutput, ListsEveryControlInOrder) {
  const replay::testing::ProcessResult run =
      replay::testing::runFormReplay(R"({"separator": ",", "steps": []})"
                                     "\n",
                                     replay::testing::Input::StandardInput);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const ordered_json contents = ordered_json::parse(run.out);
  std::vector<std::string> keys;
  for (const auto& [group, members] : contents.items()) {
    keys.push_back(group);
    if (members.is_object())
      for (const auto& [name, value] : members.items()) keys.push_back(name);
  }
  const std::vector<std::string> expected{
      "texts",        "Edit1",        "Edit2",        "Edit3",     "Edit4",     "Edit5",
      "Edit6",        "Edit7",        "Edit8",        "Edit9",     "Edit10",    "Edit11",
      "Edit12",       "Edit13",       "Edit14",       "ComboBox1", "ComboBox3", "ComboBox4",
      "Label28",      "Label29",      "Label30",      "Label33",   "Label34",   "checked",
      "RadioButton1", "RadioButton2", "RadioButton3", "CheckBox1", "errors"};
  EXPECT_EQ(keys, expected);
}

// --layout tells the tests of the real window where each control lies: every control of the
// layout, in its order, with its place, size and tab position (null where it has none), and for
// a data field the labels that name it and its unit.
TEST(FormReplayLayout, IsTheWindowsLayout) {
  const replay::testing::ProcessResult run = replay::testing::runFormReplayWith("--layout");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json layout = json::parse(run.out);
  EXPECT_EQ(layout.at("contentHeight"), form::windowProperties.contentHeight);
  const json& controls = layout.at("controls");
  ASSERT_EQ(controls.size(), form::windowControls().size());
  const auto orNull = [](std::optional<int> value) { return value ? json(*value) : json(); };
  std::size_t i = 0;
  for (const form::ControlLayout& expected : form::windowControls()) {
    const json& control = controls.at(i++);
    SCOPED_TRACE(std::string(expected.name));
    EXPECT_EQ(control.at("name"), expected.name);
    EXPECT_EQ(control.at("x"), expected.x);
    EXPECT_EQ(control.at("y"), expected.y);
    EXPECT_EQ(control.at("width"), orNull(expected.width));
    EXPECT_EQ(control.at("height"), orNull(expected.height));
    EXPECT_EQ(control.at("tab"), orNull(expected.tab));
  }
  // What the window's tests click: "Berechnen" as designed.
  const auto button2 = std::find_if(controls.begin(), controls.end(),
                                    [](const json& c) { return c.at("name") == "Button2"; });
  ASSERT_NE(button2, controls.end());
  EXPECT_EQ(*button2, json::parse(R"({"name": "Button2", "x": 664, "y": 296, "width": 113,
                                      "height": 97, "tab": 18, "caption": null,
                                      "secondCaption": null, "unit": null})"));
  // A field named by two captions, with a unit: the nitrox's fill pressure.
  const auto edit8 = std::find_if(controls.begin(), controls.end(),
                                  [](const json& c) { return c.at("name") == "Edit8"; });
  ASSERT_NE(edit8, controls.end());
  EXPECT_EQ(edit8->at("caption"), "Label21");
  EXPECT_EQ(edit8->at("secondCaption"), "Label24");
  EXPECT_EQ(edit8->at("unit"), "Label19");
  const std::size_t named = static_cast<std::size_t>(std::count_if(
      controls.begin(), controls.end(), [](const json& c) { return !c.at("caption").is_null(); }));
  EXPECT_EQ(named, form::namedFields().size());
}

}  // namespace
