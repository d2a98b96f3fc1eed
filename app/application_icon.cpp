#include "app/application_icon.h"

namespace app {

QIcon mainIcon() {
  return QIcon(QString::fromLatin1(mainIconResource));
}

}  // namespace app
