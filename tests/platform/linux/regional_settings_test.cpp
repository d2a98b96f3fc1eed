// The decimal separator of the user's regional settings on Linux: the decimal point of a locale
// name, where the name comes from, and the announcement of changed settings.
#include "app/regional_settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "form/form_model.h"
#include "numbers/decimal_separator.h"
#include "platform/linux/locale_environment.h"
#include "test_application.h"

namespace {

using Environment = std::map<std::string, std::string>;

// The lookup holds a reference to the map and hands out pointers into its strings, so the map must
// outlive the lookup and stay unchanged while a result is in use. A missing name gives null, as
// std::getenv does, which keeps an unset variable apart from an empty one.
platform::EnvironmentLookup lookupIn(const Environment& environment) {
  return [&environment](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  };
}

TEST(UserDecimalSeparator, LcAllThenLcNumericThenLang) {
  struct Case {
    Environment environment;
    std::string localeName;
  };
  // The first of LC_ALL, LC_NUMERIC and LANG with a non-empty value wins: in the fifth row LC_ALL
  // is set but empty, so de_CH from LC_NUMERIC is taken. LC_MONETARY, LC_CTYPE and LANGUAGE have
  // no say, and with nothing usable the name is empty.
  const Case cases[] = {
      {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}, {"LANG", "fr_FR.UTF-8"}},
       "de_DE.UTF-8"},
      {{{"LC_NUMERIC", "en_US.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "en_US.UTF-8"},
      {{{"LANG", "fr_FR.UTF-8"}}, "fr_FR.UTF-8"},
      {{{"LC_ALL", ""}, {"LC_NUMERIC", ""}, {"LANG", "fr_FR.UTF-8"}}, "fr_FR.UTF-8"},
      {{{"LC_ALL", ""}, {"LC_NUMERIC", "de_CH"}, {"LANG", ""}}, "de_CH"},
      {{{"LC_MONETARY", "de_DE"}, {"LC_CTYPE", "de_DE"}, {"LANGUAGE", "de"}}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.localeName);
    EXPECT_EQ(platform::numericLocaleName(lookupIn(c.environment)), c.localeName);
  }
}

TEST(UserDecimalSeparator, DecimalPointOfALocaleName) {
  struct Case {
    std::string name;
    std::string point;
  };
  // Encoding and modifier do not change the answer in these rows, but the territory can: de_DE
  // gives a comma, de_CH a full stop. Unknown or misshapen names, such as "german" or "de-DE",
  // fall back to the full stop. U+066B takes two bytes in UTF-8, so a point has to be a string,
  // not a char.
  const Case cases[] = {
      {"C", "."},
      {"POSIX", "."},
      {"C.UTF-8", "."},
      {"C.utf8", "."},
      {"de_DE.UTF-8", ","},
      {"de_DE", ","},
      {"de", ","},
      {"de_DE@euro", ","},
      {"de_DE.ISO-8859-15@euro", ","},
      {"de_AT.UTF-8", ","},
      {"de_CH.UTF-8", "."},
      {"de_JP", ","},  // a territory the data does not list: the language's own point
      {"en_US.UTF-8", "."},
      {"en_GB", "."},
      {"en_ZA.UTF-8", ","},
      {"fr_FR.UTF-8", ","},
      {"fr_CA", ","},
      {"pt_BR.UTF-8", ","},
      {"es_MX.UTF-8", "."},
      {"es_ES.UTF-8", ","},
      {"ar_EG.UTF-8", "\u066B"},
      {"ast_ES.UTF-8", ","},
      {"es_419", "."},
      {"sr_RS@latin", ","},
      {"xx_YY", "."},
      {"", "."},
      {"german", "."},
      {"de_DEU", "."},
      {"de-DE", "."},
      {"_DE", "."},
      {"de_", "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::localeDecimalPoint(c.name), c.point);
  }
}

TEST(UserDecimalSeparator, TheUsersSeparator) {
  struct Case {
    Environment environment;
    std::string separator;
  };
  const Case cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, ","},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}}, "."},
      {{{"LC_ALL", "de_CH.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "."},
      {{{"LC_ALL", "ar_EG.UTF-8"}}, "\u066B"},
      {{{"LANG", "C.UTF-8"}}, "."},
      {{{"LANG", "klingon"}}, "."},
      {{{"LC_ALL", "xx_YY.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "."},  // LC_ALL wins, even unknown
      {{}, "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.separator);
    const platform::EnvironmentLookup lookup = lookupIn(c.environment);
    // The calls run from name to point to separator: LC_ALL=de_CH.UTF-8 beats LANG=de_DE.UTF-8, so
    // the name is de_CH.UTF-8 and the result a full stop.
    EXPECT_EQ(numbers::decimalSeparatorFromSetting(
                  platform::localeDecimalPoint(platform::numericLocaleName(lookup))),
              c.separator);
  }
}

// Without a lookup of its own the separator comes from the process environment.
TEST(UserDecimalSeparator, ReadsTheProcessEnvironmentByDefault) {
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  Saved saved[] = {{"LC_ALL", {}}, {"LC_NUMERIC", {}}, {"LANG", {}}};
  // The value is copied into a string because a later setenv may invalidate the pointer that
  // getenv returned.
  for (Saved& s : saved)
    if (const char* value = std::getenv(s.name)) s.value = value;

  ::setenv("LC_ALL", "", 1);
  ::setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
  EXPECT_EQ(app::userDecimalSeparator(), ",");
  ::setenv("LC_ALL", "en_US.UTF-8", 1);
  EXPECT_EQ(app::userDecimalSeparator(), ".");

  // The environment belongs to the whole process, so other tests would see what is left here. The
  // checks above are EXPECT, not ASSERT, so a failed one still gets this far.
  for (const Saved& s : saved) {
    if (s.value)
      ::setenv(s.name, s.value->c_str(), 1);
    else
      ::unsetenv(s.name);
  }
}

class DecimalSeparatorWatch : public testing::Test {
 protected:
  void SetUp() override { shelltest::testApplication(); }

  static void announce(QObject* receiver) {
    QEvent localeChange(QEvent::LocaleChange);
    // sendEvent delivers before it returns, so the model can be checked straight afterwards and
    // the event may live on the stack.
    QCoreApplication::sendEvent(receiver, &localeChange);
  }
};

TEST_F(DecimalSeparatorWatch, AnnouncementToApplicationOrWindowRereadsTheSeparator) {
  form::FormModel model(",");
  std::string setting = ".";
  int reads = 0;
  // The reader captures the locals by reference, so assigning to setting plays the part of a
  // changed user setting. The model and both locals are declared earlier and therefore outlive the
  // watch.
  auto watch = std::make_unique<app::DecimalSeparatorWatch>(model, [&] {
    ++reads;
    return setting;
  });
  // Created after the watch, which must therefore also notice announcements to windows that did
  // not exist when it began.
  QWidget window;

  announce(qApp);
  EXPECT_EQ(model.decimalSeparator(), ".");

  setting = ",";
  announce(&window);
  EXPECT_EQ(model.decimalSeparator(), ",");

  // Other events, to the application or the window, leave the separator alone.
  const int readsBefore = reads;
  // Differs from what the model holds, so an unwanted reread would show in the separator as well
  // as in the count.
  setting = ";";
  for (const QEvent::Type type : {QEvent::FontChange, QEvent::StyleChange, QEvent::User}) {
    QEvent other(type);
    QCoreApplication::sendEvent(qApp, &other);
    QCoreApplication::sendEvent(&window, &other);
  }
  EXPECT_EQ(reads, readsBefore);
  EXPECT_EQ(model.decimalSeparator(), ",");

  watch.reset();
  setting = ".";
  announce(qApp);
  EXPECT_EQ(model.decimalSeparator(), ",") << "an ended watch reads nothing";
}

// With the default reader the separator is the one of the user's regional settings at the time
// of the announcement.
TEST_F(DecimalSeparatorWatch, DefaultReaderFollowsTheEnvironment) {
  const char* saved = std::getenv("LC_ALL");
  const std::optional<std::string> savedLcAll =
      saved != nullptr ? std::optional(std::string(saved)) : std::nullopt;
  // Neither of the separators expected below, so the first check cannot pass on the starting
  // value.
  form::FormModel model("?");
  const app::DecimalSeparatorWatch watch(model);

  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
  announce(qApp);
  EXPECT_EQ(model.decimalSeparator(), ",");
  ::setenv("LC_ALL", "C", 1);
  announce(qApp);
  EXPECT_EQ(model.decimalSeparator(), ".");

  if (savedLcAll) {
    ::setenv("LC_ALL", savedLcAll->c_str(), 1);
  } else {
    ::unsetenv("LC_ALL");
  }
}

}  // namespace
