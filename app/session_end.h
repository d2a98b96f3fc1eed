#pragma once
// The end of the desktop session: at logout or shutdown the session sends the program SIGTERM
// (or SIGHUP when its terminal goes away). The program then ends at once with exit code 0,
// asking nothing, as after a normal close.
#include <memory>

class QSocketNotifier;

namespace app {

// While it exists, SIGTERM and SIGHUP end the application's event loops with exit code 0,
// an open error box's loop included.
class SessionEndWatch {
 public:
  SessionEndWatch();
  ~SessionEndWatch();
  SessionEndWatch(const SessionEndWatch&) = delete;
  SessionEndWatch& operator=(const SessionEndWatch&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace app
