// Lines that are not cases: the replay stops with a message naming the line and a non-zero
// exit, never a crash, and the cases before the bad line are still answered.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "replay_files.h"
#include "tools/form_replay/replay.h"

namespace {

// Has no newline of its own; the tests add it when they build their input.
constexpr const char* goodCase = R"({"separator": ",", "steps": [{"click": "Button2"}]})";

struct BadLine {
  const char* what;
  const char* line;
  const char* messagePart;
};

// The binary test below picks rows 0, 7, 8 and 15 by index, so a row inserted before them shifts
// its choice. The first texts must stay distinct after they are turned into test names. Messages
// count steps from 1: a bad select after a good click is reported as step 2.
const BadLine badLines[] = {
    {"malformed JSON", R"({"separator": ",", "steps": [)", "malformed JSON"},
    {"not an object", R"([1, 2])", "a case must be an object"},
    {"missing steps", R"({"separator": ","})", "missing field \"steps\""},
    {"missing separator", R"({"steps": []})", "missing field \"separator\""},
    {"unknown case field", R"({"separator": ",", "steps": [], "step": []})",
     "unknown field \"step\""},
    {"long separator", R"({"separator": ",,", "steps": []})", "exactly one character"},
    {"empty separator", R"({"separator": "", "steps": []})", "exactly one character"},
    {"unknown control", R"({"separator": ",", "steps": [{"set": "Edit99", "text": "1"}]})",
     "step 1: unknown control \"Edit99\""},
    {"label is not typed into", R"({"separator": ",", "steps": [{"set": "Label33", "text": "x"}]})",
     "\"Label33\" is not an edit field or a drop-down list"},
    {"radio button is not typed into",
     R"({"separator": ",", "steps": [{"set": "RadioButton2", "text": "x"}]})",
     "\"RadioButton2\" is not an edit field"},
    {"edit field is not a mode",
     R"({"separator": ",", "steps": [{"click": "Button2"}, {"select": "Edit1"}]})",
     "step 2: \"Edit1\" is not a radio button"},
    {"radio button is not ticked",
     R"({"separator": ",", "steps": [{"check": "RadioButton1", "checked": true}]})",
     "\"RadioButton1\" is not a check box"},
    {"checked not a boolean",
     R"({"separator": ",", "steps": [{"check": "CheckBox1", "checked": "yes"}]})",
     "\"checked\" must be true or false"},
    {"set without text", R"({"separator": ",", "steps": [{"set": "Edit1"}]})",
     "missing field \"text\""},
    {"text not a string", R"({"separator": ",", "steps": [{"set": "Edit1", "text": 5}]})",
     "\"text\" must be a string"},
    {"cancel button", R"({"separator": ",", "steps": [{"click": "Button1"}]})",
     "\"Button1\" closes the window"},
    {"unknown button", R"({"separator": ",", "steps": [{"click": "Button3"}]})",
     "\"Button3\" is not a button that can be clicked"},
    {"unknown step", R"({"separator": ",", "steps": [{"type": "Edit1"}]})", "a step needs one of"},
    {"step not an object", R"({"separator": ",", "steps": ["click"]})", "a step must be an object"},
};

class BadCaseLine : public ::testing::TestWithParam<BadLine> {};

// In process: the good first line is answered, the second line is named in the message.
TEST_P(BadCaseLine, StopsWithAMessageNamingTheLine) {
  std::istringstream in(std::string(goodCase) + "\n\n" + GetParam().line + "\n" + goodCase + "\n");
  std::ostringstream out;
  std::ostringstream errors;
  EXPECT_EQ(replay::replayStream(in, out, errors), 1);
  const std::string answered = out.str();
  // An answered case is one line of output, so a single newline means that the first case was
  // answered and the replay stopped at the bad line.
  EXPECT_EQ(std::count(answered.begin(), answered.end(), '\n'), 1) << answered;
  EXPECT_NE(errors.str().find("line 3: "), std::string::npos) << errors.str();
  EXPECT_NE(errors.str().find(GetParam().messagePart), std::string::npos) << errors.str();
}

INSTANTIATE_TEST_SUITE_P(Lines, BadCaseLine, ::testing::ValuesIn(badLines),
                         [](const ::testing::TestParamInfo<BadLine>& param) {
                           // GoogleTest needs parameter names that are unique and free of spaces
                           // and punctuation: "malformed JSON" becomes malformed_JSON.
                           std::string name = param.param.what;
                           // The cast to unsigned char is needed because isalnum is undefined for
                           // negative values other than EOF.
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// The same through the binary, for each kind of fault.
TEST(FormReplayBinary, ExitsNonZeroOnABadLine) {
  for (const BadLine& bad : {badLines[0], badLines[7], badLines[8], badLines[15]}) {
    SCOPED_TRACE(bad.what);
    const replay::testing::ProcessResult run = replay::testing::runFormReplay(
        std::string(goodCase) + "\n" + bad.line + "\n", replay::testing::Input::StandardInput);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("line 2: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(bad.messagePart), std::string::npos) << run.err;
    // The answer to the good case goes to standard output and the message to standard error, so a
    // caller can still use the results before the fault.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
  }
}

TEST(FormReplayBinary, ExitsNonZeroOnAMissingFile) {
  const replay::testing::ProcessResult run =
      replay::testing::runFormReplayWith("/nonexistent/cases.jsonl");
  EXPECT_NE(run.exitCode, 0);
  // Just the file name is looked for, which leaves the wording of the message and the form of the
  // path open.
  EXPECT_NE(run.err.find("cases.jsonl"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

// A click that fails is reported in the result; it does not end the case or the replay.
TEST(FormReplayStream, AFailingClickIsAResultNotAFault) {
  std::istringstream in(
      R"({"separator": ",", "steps": [{"set": "Edit4", "text": "abc"}, {"click": "Button2"}]})"
      "\n");
  std::ostringstream out;
  std::ostringstream errors;
  // Status 0 and an empty error stream show that the line counted as a valid case; the failed
  // conversion of "abc" appears in the errors array of its result instead.
  EXPECT_EQ(replay::replayStream(in, out, errors), 0);
  EXPECT_EQ(errors.str(), "");
  const auto result = nlohmann::json::parse(out.str());
  EXPECT_EQ(result.at("errors"),
            nlohmann::json::array({"'abc' ist kein gültiger Gleitkommawert."}));
  // The rejected text stays in the field: a failed click neither clears nor corrects what was
  // typed.
  EXPECT_EQ(result.at("texts").at("Edit4"), "abc");
}

}  // namespace
