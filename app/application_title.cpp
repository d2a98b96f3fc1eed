#include "app/application_title.h"

namespace app {

QString applicationTitle(const QString& programFile) {
  const QString fileName = programFile.mid(programFile.lastIndexOf(u'/') + 1);
  const QString name = fileName.left(fileName.indexOf(u'.'));
  if (name.isEmpty()) return name;
  // A first character outside the basic plane is two UTF-16 units; it stays whole.
  const qsizetype first = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
  return name.left(first) + name.mid(first).toLower();
}

}  // namespace app
