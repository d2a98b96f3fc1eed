#include "app/application_icon.h"

#include <QPixmap>
#include <QString>
#include <ranges>

namespace app {
namespace {

QString iconFile(int size) {
  return QStringLiteral("%1/%2.png").arg(QLatin1StringView(mainIconResource)).arg(size);
}

}  // namespace

QIcon mainIcon() {
  // Built from a pixmap, the icon never asks the icon engine plug-ins (the SVG one among them)
  // whether they read PNG; the other sizes are read when first drawn.
  QIcon icon(QPixmap(iconFile(mainIconSizes.front())));
  for (const int size : mainIconSizes | std::views::drop(1))
    icon.addFile(iconFile(size), QSize(size, size));
  return icon;
}

}  // namespace app
