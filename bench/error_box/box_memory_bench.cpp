// The window's resident memory over a long shift: the main window, its error boxes answered with
// Return one after the other (a text that is not a number, "Berechnen", Return, again), then
// Computes in every mode. Prints the resident set after each stretch; a memory that levels off
// adds next to nothing after the first few hundred boxes. Run on a display (a virtual one will
// do: xvfb-run -a); not a timed test: the figures depend on the machine's fonts and Qt.
//
// Usage: quozmar_box_memory_bench [BOXES_BEFORE [BOXES_AFTER [COMPUTES_PER_MODE]]]
// (default 300, 1200 and 1000)
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/error_report.h"
#include "form/controls.h"
#include "form/form_model.h"
#include "form/window/tqz1_f.h"

namespace {

// The resident set in kB, as the system counts it (/proc/self/status, VmRSS).
long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

void settle() {
  for (int round = 0; round < 3; ++round) QApplication::processEvents();
}

// Answers every box with Return once it is on the screen, as the user does, and counts them.
class Answerer {
 public:
  Answerer() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
    timer_.start();
  }
  int answered() const { return answered_; }

 private:
  void answer() {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || box->windowHandle() == nullptr || !box->windowHandle()->isExposed())
      return;
    QWidget* target = box->focusWidget() != nullptr ? box->focusWidget() : box;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    ++answered_;
  }

  QTimer timer_;
  int answered_ = 0;
};

void click(Tqz1_f& window, form::Control control) {
  qobject_cast<QAbstractButton*>(window.control(control))->click();
}

}  // namespace

int main(int argc, char** argv) {
  const int boxesBefore = argc > 1 ? std::atoi(argv[1]) : 300;
  const int boxesAfter = argc > 2 ? std::atoi(argv[2]) : 1200;
  const int computesPerMode = argc > 3 ? std::atoi(argv[3]) : 1000;

  const QString title = QStringLiteral("Quozmar");
  app::ShellApplication application(argc, argv, title);
  form::FormModel model(",");
  const form::FormModel initial(",");
  Tqz1_f window(model, app::errorReportingRunner(title));
  window.showMaximized();
  while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed())
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  settle();
  Answerer answerer;

  std::printf("| after | resident set |\n|---|---:|\n");
  const auto report = [](const char* what, int count) {
    settle();
    std::printf("| %d %s | %ld kB |\n", count, what, residentKilobytes());
    std::fflush(stdout);
  };
  report("boxes", 0);

  const auto boxes = [&](int count, int alreadyShown) {
    for (int box = 1; box <= count; ++box) {
      model.setText(form::Control::Edit1, "abc");
      window.Button2Click();
      const int shown = alreadyShown + box;
      if (shown == 1 || shown == 125 || shown % 300 == 0 || box == count) report("boxes", shown);
    }
  };
  boxes(boxesBefore, 0);
  const long afterFirst = residentKilobytes();
  boxes(boxesAfter, boxesBefore);

  // Each mode from its own fields: the nitrox/trimix target back to the initial mixture, the
  // Heliair target given by its helium alone, the top-up's example residual gas.
  const auto restoreTarget = [&] {
    for (const form::Control field :
         {form::Control::Edit1, form::Control::Edit2, form::Control::Edit3})
      model.setText(field, initial.text(field));
  };
  const int boxesBeforeComputes = answerer.answered();
  for (const form::Control mode :
       {form::roles::nitroxTrimixMode, form::roles::heliairMode, form::roles::airToppingMode}) {
    click(window, mode);
    for (int compute = 1; compute <= computesPerMode; ++compute) {
      if (mode == form::roles::nitroxTrimixMode) restoreTarget();
      if (mode == form::roles::heliairMode) model.setText(form::Control::Edit3, "30");
      window.Button2Click();
    }
    report(mode == form::roles::nitroxTrimixMode ? "Computes, Nitrox/Trimix"
           : mode == form::roles::heliairMode    ? "Computes, Heliair"
                                                 : "Computes, Airtopping",
           computesPerMode);
  }
  const long afterAll = residentKilobytes();
  std::printf("\n%d boxes answered; %d of them during the Computes (0 expected)\n",
              answerer.answered(), answerer.answered() - boxesBeforeComputes);
  std::printf("Growth after the first %d boxes: %ld kB\n", boxesBefore, afterAll - afterFirst);
  return 0;
}
