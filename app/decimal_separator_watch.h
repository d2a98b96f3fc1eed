#pragma once
// Reads the decimal separator again whenever the system announces changed regional settings.
#include <functional>
#include <string>

#include <QObject>

namespace form {
class FormModel;
}

namespace app {

// Installed as an event filter on the application object, it sees the announcement however
// it arrives: sent to the application or to one of its windows. Texts already in the fields
// keep their separator; every later reading and writing uses the new one.
class DecimalSeparatorWatch : public QObject {
 public:
  using SeparatorReader = std::function<std::string()>;

  // `readSeparator` defaults to form::userDecimalSeparator.
  explicit DecimalSeparatorWatch(form::FormModel& model, SeparatorReader readSeparator = {});

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  form::FormModel& model_;
  SeparatorReader readSeparator_;
};

}  // namespace app
