/*
 * Loads a translation file and installs it for the whole application.
 */
#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace app {

bool installGermanQtTexts(QCoreApplication& application, const QString& folder) {
  // Parented to the application because installing a translator does not transfer its ownership.
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_de"), folder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace app
