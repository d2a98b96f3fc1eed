/*
 * Turns a window name into its control by searching the control table from front to back.
 */
#include "form/controls.h"

#include <algorithm>

namespace form {

std::optional<Control> controlByName(std::string_view name) {
  // The match is case-sensitive: "label1" is found, "Label1" gives nullopt.
  const auto found = std::find_if(detail::controlTable.begin(), detail::controlTable.end(),
                                  [name](const ControlInfo& info) { return info.name == name; });
  if (found == detail::controlTable.end()) return std::nullopt;
  return found->control;
}

}  // namespace form
