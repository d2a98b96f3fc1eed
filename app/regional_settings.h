#pragma once
// The decimal separator of the user's regional settings: read at start-up, and read again
// whenever the system announces changed settings. Where the setting is kept and how the change
// is announced is the system's (platform/desktop.h); the rule that makes it the separator is
// the number texts' (numbers/decimal_separator.h).
#include <functional>
#include <string>

#include "platform/desktop.h"

namespace form {
class FormModel;
}

namespace app {

// The separator of the user's regional settings now.
std::string userDecimalSeparator();

// While it exists, every announcement of changed settings gives `model` the separator read
// anew. Texts already in the fields keep their separator; every later reading and writing uses
// the new one. Needs the application object.
class DecimalSeparatorWatch {
 public:
  using SeparatorReader = std::function<std::string()>;

  // `readSeparator` defaults to userDecimalSeparator.
  explicit DecimalSeparatorWatch(form::FormModel& model, SeparatorReader readSeparator = {});

 private:
  form::FormModel& model_;
  SeparatorReader readSeparator_;
  platform::SettingsChangeNotice notice_;
};

}  // namespace app
