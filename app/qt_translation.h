#pragma once
// Qt's own texts (the context menus of fields and lists, the scroll bars' menus) in German, like
// every other text of the window, whatever the user's locale.
#include <QLibraryInfo>
#include <QString>

class QCoreApplication;

namespace app {

// Loads Qt's German translation of its own strings from `folder` (Qt's translations folder
// unless told otherwise) and installs it in `application`. Returns false, leaving Qt's English
// texts, when the file is missing there.
bool installGermanQtTexts(QCoreApplication& application,
                          const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace app
