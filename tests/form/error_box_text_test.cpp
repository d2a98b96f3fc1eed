#include "form/error_box_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ReportCase {
  std::string message;
  std::string shown;
};

TEST(ErrorBoxText, AppendsAFullStopAfterAHighCharacterOnly) {
  const ReportCase cases[] = {
      {"abc", "abc."},
      {"'abc' ist kein gültiger Gleitkommawert", "'abc' ist kein gültiger Gleitkommawert."},
      {"'' ist kein gültiger Gleitkommawert", "'' ist kein gültiger Gleitkommawert."},
      {"Gleitkommadivision durch Null", "Gleitkommadivision durch Null."},
      {"Gleitkommaüberlauf", "Gleitkommaüberlauf."},
      {"Ende ä", "Ende ä."},  // an umlaut ends in a high byte
      {"Wert 5", "Wert 5."},
      {"Achtung:", "Achtung:."},
      {"a/", "a/."},  // '/' is the first code above the full stop
      {"Fertig.", "Fertig."},
      {"x!", "x!"},
      {"x ", "x "},
      {"'x'", "'x'"},
      {"(x)", "(x)"},
      {"x,", "x,"},
      {"x-", "x-"},
      {"", ""},
      {".", "."},
  };
  for (const ReportCase& c : cases) EXPECT_EQ(form::errorBoxText(c.message), c.shown) << c.message;
}

// Property: every message ending below or at the full stop is unchanged; every other gets
// exactly one full stop.
TEST(ErrorBoxText, DependsOnTheLastByteAlone) {
  for (int code = 1; code < 256; ++code) {
    const std::string message = std::string("Meldung") + static_cast<char>(code);
    const std::string shown = form::errorBoxText(message);
    if (code <= '.')
      EXPECT_EQ(shown, message) << code;
    else
      EXPECT_EQ(shown, message + ".") << code;
  }
}

// What Ctrl+C copies from the error box, as a Windows message box copies itself: rules around
// the caption and the message, each button followed by three blanks, a closing rule.
TEST(ErrorBoxCopyText, RulesAroundCaptionMessageAndButtons) {
  const std::string rule = "---------------------------\n";
  const std::string ok[] = {"OK"};
  EXPECT_EQ(form::errorBoxCopyText("Quozmar", "'4O' ist kein gültiger Gleitkommawert.", ok),
            rule + "Quozmar\n" + rule + "'4O' ist kein gültiger Gleitkommawert.\n" + rule +
                "OK   \n" + rule);
  const std::string two[] = {"OK", "Abbruch"};
  EXPECT_EQ(form::errorBoxCopyText("", "", two),
            rule + "\n" + rule + "\n" + rule + "OK   Abbruch   \n" + rule);
}

}  // namespace
