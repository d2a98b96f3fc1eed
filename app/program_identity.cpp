#include "app/program_identity.h"

#include <QPixmap>

#include <filesystem>
#include <ranges>
#include <system_error>

namespace app {

std::string programFilePath(std::string_view fallback) {
  // The link names the file that was actually executed, whatever the process was called.
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && !executable.empty()) return executable.string();
  return std::string(fallback);
}

std::string programFileName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

QString applicationTitle(const QString& programFile) {
  const QString fileName = programFile.mid(programFile.lastIndexOf(u'/') + 1);
  const QString name = fileName.left(fileName.indexOf(u'.'));
  if (name.isEmpty()) return name;
  // A first character outside the basic plane is two UTF-16 units; it stays whole.
  const qsizetype first = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
  return name.left(first) + name.mid(first).toLower();
}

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
