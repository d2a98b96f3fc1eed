// QUOZMAR: gas blending calculator for nitrox, trimix and heliair fills.
#include <memory>
#include <utility>

#include "app/run_program.h"
#include "form/window/tqz1_f.h"

int main(int /*argc*/, char* argv[]) {
  return app::runProgram(argv[0] != nullptr ? argv[0] : "quozmar",
                         [](form::FormModel& model, form::CommandRunner runner) {
                           return std::make_unique<Tqz1_f>(model, std::move(runner));
                         });
}
