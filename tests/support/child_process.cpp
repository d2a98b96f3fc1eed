/*
 * Draws random names under the system's temporary folder until create_directory reports a new one;
 * a name already taken gives false and uses up one of 100 attempts.
 */
#include "tests/support/child_process.h"

#include <random>
#include <stdexcept>

namespace testsupport {

std::filesystem::path makeScratchDirectory(std::string_view prefix) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      (std::string(prefix) + "-" + std::to_string(random()));
    if (std::filesystem::create_directory(dir)) return dir;
  }
  throw std::runtime_error("no scratch folder");
}

}  // namespace testsupport
