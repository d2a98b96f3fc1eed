// form-replay: replays user sessions on the calculator's form without a window.
// Usage: form-replay [cases.jsonl]   (reads standard input without an argument)
#include <fstream>
#include <iostream>

#include "tools/form_replay/replay.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: form-replay [cases.jsonl]\n";
    return 2;
  }
  if (argc == 2) {
    std::ifstream file(argv[1]);
    if (!file) {
      std::cerr << "form-replay: cannot open " << argv[1] << '\n';
      return 2;
    }
    return replay::replayStream(file, std::cout, std::cerr);
  }
  return replay::replayStream(std::cin, std::cout, std::cerr);
}
