/*
 * Refreshes the form model's separator when a locale change passes through the filter, and lets
 * the event travel on.
 */
#include "app/decimal_separator_watch.h"

#include <QEvent>

#include <utility>

#include "form/decimal_separator.h"
#include "form/form_model.h"

namespace app {

DecimalSeparatorWatch::DecimalSeparatorWatch(form::FormModel& model, SeparatorReader readSeparator)
    : model_(model), readSeparator_(std::move(readSeparator)) {
  // An empty std::function would throw when called at the first locale change.
  if (!readSeparator_) readSeparator_ = [] { return form::userDecimalSeparator(); };
}

bool DecimalSeparatorWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange) model_.setDecimalSeparator(readSeparator_());
  return QObject::eventFilter(watched, event);
}

}  // namespace app
