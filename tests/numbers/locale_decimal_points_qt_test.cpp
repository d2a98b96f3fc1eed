// The built-in regional data against Qt's copy of the CLDR: for every locale Qt knows, the
// decimal point of its name ("de_CH", "pt_BR", "en_ZA", ...) must be the one QLocale gives.
#include <QLocale>
#include <QString>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "form/decimal_separator.h"

namespace {

TEST(LocaleDecimalPointsAgainstQt, EveryLocaleQtKnows) {
  std::set<QString> names;
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
    names.insert(locale.name());
  ASSERT_GT(names.size(), 500U);

  for (const QString& name : names) {
    const std::string expected = QLocale(name).decimalPoint().toStdString();
    const std::optional<std::string> point = form::localeDecimalPoint(name.toStdString());
    ASSERT_TRUE(point.has_value()) << name.toStdString();
    EXPECT_EQ(*point, expected) << name.toStdString();
    // As the environment writes it, with a codeset.
    EXPECT_EQ(form::localeDecimalPoint(name.toStdString() + ".UTF-8"), expected)
        << name.toStdString();
  }
}

}  // namespace
