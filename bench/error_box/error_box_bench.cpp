// How long the error box takes from the call to being on the screen, for messages of 1,000 to
// 1,000,000 characters with blanks and without, beside the toolkit's plain message box for the
// same text. Run on a display (a virtual one will do: xvfb-run -a); prints a Markdown table.
//
// Usage: quozmar_error_box_bench [--plain-up-to CHARACTERS]
// The plain box is timed up to 100,000 characters unless told otherwise: beyond, it takes
// minutes.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "app/error_box.h"

namespace {

QString message(qsizetype length, bool blanks) {
  const QString piece = blanks ? QStringLiteral("abc defgh ij ") : QStringLiteral("abcdefghij");
  QString text;
  text.reserve(length);
  while (text.size() < length) text += piece;
  text.truncate(length);
  return text;
}

// Milliseconds from the call to the box exposed and painted, the box made by `open`.
double secondsToScreen(const std::function<std::unique_ptr<QWidget>()>& open) {
  QElapsedTimer clock;
  clock.start();
  const std::unique_ptr<QWidget> box = open();
  box->show();
  while (box->windowHandle() == nullptr || !box->windowHandle()->isExposed())
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  QApplication::processEvents();  // the first paint
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  box->hide();
  QApplication::processEvents();
  return seconds;
}

// The best of a few runs: what the machine's other work added is left out.
double best(int runs, const std::function<std::unique_ptr<QWidget>()>& open) {
  double fastest = secondsToScreen(open);
  for (int run = 1; run < runs; ++run) fastest = std::min(fastest, secondsToScreen(open));
  return fastest;
}

std::unique_ptr<QWidget> programBox(const QString& text) {
  const QString caption = QStringLiteral("Quozmar");
  const app::ErrorBox::Fit fit =
      app::ErrorBox::reckon(caption, text, *QGuiApplication::primaryScreen());
  if (fit.fits) return std::make_unique<app::ErrorBox::Toolkit>(caption, text, nullptr);
  return std::make_unique<app::ErrorBox::Scrolling>(caption, text, fit, nullptr);
}

std::unique_ptr<QWidget> plainBox(const QString& text) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Quozmar"), text,
                                           QMessageBox::Ok);
  box->setTextFormat(Qt::PlainText);
  return box;
}

std::string seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, value < 0.1 ? "%.4f s" : "%.2f s", value);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  qsizetype plainUpTo = 100'000;
  if (argc == 3 && std::strcmp(argv[1], "--plain-up-to") == 0) plainUpTo = std::atoll(argv[2]);
  QApplication application(argc, argv);
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  std::printf("Screen %d x %d (available), platform %s\n\n", screen.width(), screen.height(),
              qPrintable(QGuiApplication::platformName()));
  std::printf("| characters | blanks | box | program's box | Qt's plain message box |\n");
  std::printf("|---:|---|---|---:|---:|\n");
  for (const bool blanks : {true, false}) {
    for (const qsizetype length : {1'000, 10'000, 100'000, 1'000'000}) {
      const QString text = message(length, blanks);
      const bool fits =
          app::ErrorBox::reckon(QStringLiteral("Quozmar"), text, *QGuiApplication::primaryScreen())
              .fits;
      const int runs = length >= 1'000'000 ? 1 : 3;
      const double program = best(runs, [&] { return programBox(text); });
      const std::string plain =
          length <= plainUpTo ? seconds(best(runs, [&] { return plainBox(text); })) : "not run";
      std::printf("| %lld | %s | %s | %s | %s |\n", static_cast<long long>(length),
                  blanks ? "yes" : "no", fits ? "toolkit's" : "own", seconds(program).c_str(),
                  plain.c_str());
      std::fflush(stdout);
    }
  }
  return 0;
}
