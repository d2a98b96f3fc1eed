/*
 * Joins the platform's separator setting and its change notice to the form model.
 */
#include "app/regional_settings.h"

#include <utility>

#include "form/form_model.h"
#include "numbers/decimal_separator.h"

namespace app {

std::string userDecimalSeparator() {
  return numbers::decimalSeparatorFromSetting(platform::decimalSeparatorSetting());
}

// The notice's callback uses the other two members through this, so notice_ is declared last:
// built after them, destroyed before them.
DecimalSeparatorWatch::DecimalSeparatorWatch(form::FormModel& model, SeparatorReader readSeparator)
    : model_(model),
      readSeparator_(readSeparator ? std::move(readSeparator)
                                   : SeparatorReader{userDecimalSeparator}),
      notice_([this] { model_.setDecimalSeparator(readSeparator_()); }) {}

}  // namespace app
