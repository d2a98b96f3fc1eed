#include "app/regional_settings.h"

#include <QEvent>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "form/form_model.h"
#include "numbers/decimal_separator.h"

namespace app {
namespace {

bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// A language code has two or three letters; a territory is two letters or a three-digit area.
// The toolkit would also read "de-DE" or "de_DEU" as German, which the C library, and so the
// rest of the desktop, does not.
bool isLocaleName(std::string_view name) {
  const std::size_t underscore = name.find('_');
  const std::string_view language = name.substr(0, underscore);
  if ((language.size() != 2 && language.size() != 3) ||
      !std::ranges::all_of(language, isAsciiLetter))
    return false;
  if (underscore == std::string_view::npos) return true;
  const std::string_view territory = name.substr(underscore + 1);
  return (territory.size() == 2 && std::ranges::all_of(territory, isAsciiLetter)) ||
         (territory.size() == 3 && std::ranges::all_of(territory, isAsciiDigit));
}

// Cuts `text` at the first `mark`, keeping what comes before it.
std::string_view before(std::string_view text, char mark) {
  return text.substr(0, text.find(mark));
}

const char* processEnvironment(const char* name) {
  return std::getenv(name);
}

}  // namespace

std::string numericLocaleName(const EnvironmentLookup& lookup) {
  const EnvironmentLookup& get = lookup ? lookup : EnvironmentLookup{processEnvironment};
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = get(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// Neither the codeset nor the modifier changes the decimal point the regional data gives.
std::string localeDecimalPoint(std::string_view localeName) {
  const std::string_view name = before(before(localeName, '@'), '.');
  const QLocale locale =
      isLocaleName(name)
          ? QLocale(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
          : QLocale::c();
  return locale.decimalPoint().toStdString();
}

std::string userDecimalSeparator(const EnvironmentLookup& lookup) {
  return numbers::decimalSeparatorFromSetting(localeDecimalPoint(numericLocaleName(lookup)));
}

DecimalSeparatorWatch::DecimalSeparatorWatch(form::FormModel& model, SeparatorReader readSeparator)
    : model_(model), readSeparator_(std::move(readSeparator)) {
  if (!readSeparator_) readSeparator_ = [] { return userDecimalSeparator(); };
}

bool DecimalSeparatorWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange) model_.setDecimalSeparator(readSeparator_());
  return QObject::eventFilter(watched, event);
}

}  // namespace app
