// form-replay: replays user sessions on the calculator's form without a window.
// Usage: form-replay [cases.jsonl]   (reads standard input without an argument)
//        form-replay --layout        (where the window's controls lie, as one JSON object)
#include <fstream>
#include <iostream>
#include <string_view>

#include "platform/system.h"
#include "tools/form_replay/replay.h"

int main(int argc, char** argv) {
  // The same bytes on every system, so that outputs compare as they are.
  platform::keepStandardStreamBytes();
  if (argc > 2) {
    std::cerr << "usage: form-replay [cases.jsonl] | form-replay --layout\n";
    return 2;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--layout") {
    std::cout << replay::windowLayout().dump() << '\n';
    return 0;
  }
  if (argc == 2) {
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
      std::cerr << "form-replay: cannot open " << argv[1] << '\n';
      return 2;
    }
    return replay::replayStream(file, std::cout, std::cerr);
  }
  return replay::replayStream(std::cin, std::cout, std::cerr);
}
