#include "app/program_identity.h"

#include <filesystem>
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

QIcon mainIcon() {
  return QIcon(QString::fromLatin1(mainIconResource));
}

}  // namespace app
