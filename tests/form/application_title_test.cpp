// The title rule without a toolkit, as the page takes it: the desktop's own lower case is the
// shell's (tests/app), here the rule's cuts.
#include "form/application_title.h"

#include <gtest/gtest.h>

namespace {

std::string title(std::string_view programFile, std::string_view separators = "/") {
  return form::applicationTitle(programFile, separators, form::asciiLowerCase);
}

TEST(ApplicationTitleRule, CutsAtTheFirstFullStopAndLowersAllButTheFirstCharacter) {
  EXPECT_EQ(title("QUOZMAR.exe"), "Quozmar");
  EXPECT_EQ(title("FILLPLAN.EXE"), "Fillplan");
  EXPECT_EQ(title("fill.old.exe"), "fill");
  EXPECT_EQ(title("qUOZMAR"), "quozmar");
  EXPECT_EQ(title(".hidden.exe"), "");
  EXPECT_EQ(title(""), "");
  EXPECT_EQ(title("A"), "A");
}

TEST(ApplicationTitleRule, TakesTheFileNameAfterTheLastSeparatorOfTheSystem) {
  EXPECT_EQ(title("/opt/Gas.Tools/v1.2/MIXER.BIN"), "Mixer");
  EXPECT_EQ(title("/usr/bin/"), "");
  EXPECT_EQ(title("C:\\Tools\\MIX.EXE", "\\/"), "Mix");
  EXPECT_EQ(title("C:\\Tools\\MIX.EXE"), "C:\\tools\\mix");
  EXPECT_EQ(title("QUOZMAR.exe", ""), "Quozmar");
}

TEST(ApplicationTitleRule, KeepsTheFirstCharacterWholeAndLowersTheRestAsTold) {
  // The first character's bytes are never handed to the lower case, however many there are.
  const auto marked = [](std::string_view text) {
    std::string mark = "<";
    mark += text;
    mark += '>';
    return mark;
  };
  EXPECT_EQ(form::applicationTitle("ÄRGER", "/", marked), "Ä<RGER>");
  EXPECT_EQ(form::applicationTitle("\U0001F93FTAUCHEN.EXE", "/", marked), "\U0001F93F<TAUCHEN>");
  EXPECT_EQ(form::applicationTitle("X", "/", marked), "X<>");
}

TEST(ApplicationTitleRule, AsciiLowerCaseLeavesTheBytesOfOtherCharactersAlone) {
  EXPECT_EQ(form::asciiLowerCase("\xC3\x84RGER \xC3\x9c"
                                 "BER Z"),
            "\xC3\x84rger \xC3\x9c"
            "ber z");
  EXPECT_EQ(form::asciiLowerCase("@[`{"), "@[`{");
}

TEST(ApplicationTitleRule, ReadsNoByteAfterTheEndOfTheProgramFile) {
  // A caller may hand a view into a longer text; a continuation byte after its end belongs to
  // no character of the name.
  EXPECT_EQ(title(std::string_view("A\x80", 1)), "A");
  EXPECT_EQ(title(std::string_view("\xC3\x84\x80\x80", 2)), "\xC3\x84");
  EXPECT_EQ(title(std::string_view("/bin/\xC3\x84\x80X", 7)), "\xC3\x84");
}

}  // namespace
