#include "app/stop_box.h"

#include <QMessageBox>
#include <QPushButton>

namespace app {

void showStopBox(const QString& caption, const QString& text, QWidget* owner) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::NoButton, owner);
  // Messages quote what the user typed; "<b>" in a field must not turn into bold text.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  // Set the caption ourselves: a platform theme may label the standard button differently.
  box.addButton(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.exec();
}

}  // namespace app
