#include "app/session_end.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>

namespace app {
namespace {

// A signal handler may do almost nothing: it writes one byte into a pipe, and the event loop
// picks it up like any other input.
std::array<int, 2> signalPipe{-1, -1};

void onSessionEnd(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

constexpr std::array<int, 2> sessionEndSignals{SIGTERM, SIGHUP};

}  // namespace

SessionEndWatch::SessionEndWatch() {
  if (::pipe2(signalPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [] {
    char byte = 0;
    while (::read(signalPipe[0], &byte, 1) > 0) {
    }
    QCoreApplication::exit(0);
  });
  struct sigaction action {};
  action.sa_handler = onSessionEnd;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : sessionEndSignals) ::sigaction(signal, &action, nullptr);
}

SessionEndWatch::~SessionEndWatch() {
  if (!notifier_) return;
  for (const int signal : sessionEndSignals) ::signal(signal, SIG_DFL);
  notifier_.reset();
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
  signalPipe = {-1, -1};
}

}  // namespace app
