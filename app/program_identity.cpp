#include "app/program_identity.h"

#include <QImageReader>
#include <QPixmap>

#include "form/application_title.h"
#include "platform/system.h"

namespace app {

std::string programFilePath(std::string_view fallback) {
  std::string path = platform::programFilePath();
  return path.empty() ? std::string(fallback) : path;
}

std::string programFileName(std::string_view path) {
  const std::size_t separator = path.find_last_of(platform::folderSeparators);
  return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

QString applicationTitle(const QString& programFile) {
  // Lower case as Qt has it, for every letter of the desktop's.
  const auto lowerCase = [](std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .toLower()
        .toStdString();
  };
  return QString::fromStdString(
      form::applicationTitle(programFile.toStdString(), platform::folderSeparators, lowerCase));
}

namespace {

QString iconFile(int size) {
  return QStringLiteral("%1/%2.png").arg(QLatin1StringView(mainIconResource)).arg(size);
}

}  // namespace

QIcon mainIcon() {
  // Each image is read as the PNG it is. Left to guess the format, Qt's image reader would load
  // every image-format plug-in installed (and the libraries behind them) to ask each whether
  // it reads the file; and an icon built from files would ask the icon engine plug-ins, the
  // SVG one among them.
  QIcon icon;
  for (const int size : mainIconSizes) {
    QImageReader reader(iconFile(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace app
