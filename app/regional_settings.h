#pragma once
// The decimal separator of the user's regional settings: read at start-up, and read again
// whenever the system announces changed settings.
//
// On Linux the regional settings are the locale environment: LC_ALL, else LC_NUMERIC, else LANG
// (the first one set and non-empty).
#include <functional>
#include <string>
#include <string_view>

#include <QObject>

namespace form {
class FormModel;
}

namespace app {

// Looks up an environment variable; returns nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The name of the user's numeric locale ("de_DE.UTF-8", "C", ...), empty when none is set.
// Reads the process environment when `lookup` is empty.
std::string numericLocaleName(const EnvironmentLookup& lookup = {});

// The decimal point of a locale name such as "de_DE.UTF-8", "de_CH", "fr" or "C", from the
// toolkit's regional data, so that no locale needs to be generated on the machine. A name
// that is not of the form language[_TERRITORY][.codeset][@modifier], or whose language the
// data does not know, gives the full stop of the C locale.
std::string localeDecimalPoint(std::string_view localeName);

// The separator of the user's regional settings, read from `lookup` (the process environment
// by default).
std::string userDecimalSeparator(const EnvironmentLookup& lookup = {});

// Installed as an event filter on the application object, it sees the announcement however
// it arrives: sent to the application or to one of its windows. Texts already in the fields
// keep their separator; every later reading and writing uses the new one.
class DecimalSeparatorWatch : public QObject {
 public:
  using SeparatorReader = std::function<std::string()>;

  // `readSeparator` defaults to userDecimalSeparator.
  explicit DecimalSeparatorWatch(form::FormModel& model, SeparatorReader readSeparator = {});

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  form::FormModel& model_;
  SeparatorReader readSeparator_;
};

}  // namespace app
