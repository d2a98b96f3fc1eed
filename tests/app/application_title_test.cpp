#include "app/program_identity.h"

#include <gtest/gtest.h>

#include <QString>

#include "title_cases.h"

namespace {

using shelltest::TitleCase;

const TitleCase titleCases[] = {
    {"FILLPLAN.EXE", "Fillplan"},
    {"fill.old.exe", "fill"},
    {"/usr/bin/quozmar", "quozmar"},
    {"/usr/local/bin/QUOZMAR", "Quozmar"},
    // Only the file name counts, however its folders are named.
    {"/opt/Gas.Tools/v1.2/MIXER.BIN", "Mixer"},
    {"./FILLPLAN", "Fillplan"},
    // The first character is never changed, neither up nor down.
    {"qUOZMAR", "quozmar"},
    {"4MIX.EXE", "4mix"},
    // Lower case beyond ASCII: German umlauts.
    {"/usr/bin/FÜLLPLAN.EXE", "Füllplan"},
    {"ÄRGER", "Ärger"},
    {"GASMISCHER-ÖL", "Gasmischer-öl"},
    // A character outside the basic plane stays whole at the front.
    {"\U0001F93FTAUCHEN", "\U0001F93Ftauchen"},
    // Nothing before the first full stop, or no file name at all.
    {".hidden", ""},
    {"/usr/bin/", ""},
    {"", ""},
    {"A", "A"},
};

TEST(ApplicationTitle, FromProgramFile) {
  for (const TitleCase& c : titleCases) {
    SCOPED_TRACE(c.programFile);
    EXPECT_EQ(app::applicationTitle(QString::fromUtf8(c.programFile)), QString::fromUtf8(c.title));
  }
}

TEST(ApplicationTitle, FromProgramFileAsTheSystemNamesIt) {
  for (const TitleCase& c : shelltest::systemTitleCases) {
    SCOPED_TRACE(c.programFile);
    EXPECT_EQ(app::applicationTitle(QString::fromUtf8(c.programFile)), QString::fromUtf8(c.title));
  }
}

// Properties over a set of paths: the title is a prefix of the file name up to case, never
// holds a folder separator or a full stop, and deriving it again changes nothing.
TEST(ApplicationTitleProperties, PrefixOfFileNameWithoutSeparatorsAndStable) {
  const char* paths[] = {"/a/B.C.D", "X.Y",       "dir.with.dots/NAME", "/ÄÖÜ/ÖLTANK.exe",
                         "noext",    "/x/y/z/..", "MIX.tar.gz",         "/Mixed.Case/MiXeD"};
  for (const char* path : paths) {
    const QString file = QString::fromUtf8(path);
    const QString title = app::applicationTitle(file);
    const QString fileName = file.mid(file.lastIndexOf(u'/') + 1);
    SCOPED_TRACE(path);
    EXPECT_TRUE(fileName.startsWith(title, Qt::CaseInsensitive));
    EXPECT_FALSE(title.contains(u'/'));
    EXPECT_FALSE(title.contains(u'.'));
    EXPECT_EQ(app::applicationTitle(title), title);
    if (!title.isEmpty()) {
      EXPECT_EQ(title.front(), fileName.front());
    }
  }
}

}  // namespace
