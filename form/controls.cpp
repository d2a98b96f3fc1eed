#include "form/controls.h"

#include <algorithm>

namespace form {

std::optional<Control> controlByName(std::string_view name) {
  const auto found = std::ranges::find(detail::controlTable, name, &ControlInfo::name);
  if (found == detail::controlTable.end()) return std::nullopt;
  return found->control;
}

}  // namespace form
