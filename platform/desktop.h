#pragma once
// The desktop side of the operating system (see system.h): the user's regional settings and the
// announcements the system makes to a running program. Needs the toolkit's application object.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The user's decimal-separator setting as the system keeps it, UTF-8; nullopt when it cannot be
// read. Which of its characters count is the caller's rule.
std::optional<std::string> decimalSeparatorSetting();

// Gives the top-level window `window` (its native handle, the toolkit's window id) an empty
// caption. Call it after the window is created and before it is shown: the toolkit shows the
// program file's name in place of an empty title, which is not what the program asked for.
void showWithoutCaption(std::uintptr_t window);

// While it exists, sees the top-level window `window` (its native handle), which the caller has
// just shown, onto the screen. A window manager that starts at the same moment as the program
// can lose the request to show a window (openbox never handles one that comes in the moment
// between its taking over the screen and its first reading of requests), and such a window would
// stay hidden for the whole run with nothing to click. So the request is made again, twice a
// second, until the window has been on the screen once; from then on the window is the user's, who
// may minimize it. Linux (X11): the window's map request. Windows: nothing; the system shows what
// it is asked to.
class ShowRequestRepeat {
 public:
  explicit ShowRequestRepeat(std::uintptr_t window);
  ~ShowRequestRepeat();
  ShowRequestRepeat(const ShowRequestRepeat&) = delete;
  ShowRequestRepeat& operator=(const ShowRequestRepeat&) = delete;

  class Repeat;

 private:
  std::unique_ptr<Repeat> repeat_;
};

// While it exists, `onChange` runs on the program's thread each time the system announces
// changed settings (the regional settings or any other), after the thread has taken up the
// user's current regional settings, so that decimalSeparatorSetting() reads the new one.
class SettingsChangeNotice {
 public:
  explicit SettingsChangeNotice(std::function<void()> onChange);
  ~SettingsChangeNotice();
  SettingsChangeNotice(const SettingsChangeNotice&) = delete;
  SettingsChangeNotice& operator=(const SettingsChangeNotice&) = delete;

  class Watch;

 private:
  std::unique_ptr<Watch> watch_;
};

// While it exists, `onEnd` runs on the program's thread when the user's desktop session ends
// (logout, shutdown), also while an error box runs its own loop. `onEnd` ends the program's
// event loop with exit code 0; where the system ends the process as soon as it has told it
// (Windows), the process ends right after `onEnd`, with exit code 0.
class SessionEndNotice {
 public:
  explicit SessionEndNotice(std::function<void()> onEnd);
  ~SessionEndNotice();
  SessionEndNotice(const SessionEndNotice&) = delete;
  SessionEndNotice& operator=(const SessionEndNotice&) = delete;

  class Watch;

 private:
  std::unique_ptr<Watch> watch_;
};

}  // namespace platform
