#pragma once
// The form model keeps its texts in UTF-8, Qt in UTF-16.
#include <QString>
#include <string_view>

namespace window {

inline QString qt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace window
