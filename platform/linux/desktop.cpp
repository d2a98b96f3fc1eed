// Linux: the regional settings are the locale environment; a desktop announces changed
// settings to Qt, which passes them on as a LocaleChange event; the session ends with SIGTERM
// (or SIGHUP when the terminal goes away); an X11 window's caption is its name properties, and
// it is shown by its map request.
#include "platform/desktop.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <xcb/xcb.h>

#include "platform/linux/locale_environment.h"

namespace platform {
namespace {

bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// A language code has two or three letters; a territory is two letters or a three-digit area.
// The toolkit would also read "de-DE" or "de_DEU" as German, which the C library, and so the
// rest of the desktop, does not.
bool isLocaleName(std::string_view name) {
  const std::size_t underscore = name.find('_');
  const std::string_view language = name.substr(0, underscore);
  if ((language.size() != 2 && language.size() != 3) ||
      !std::ranges::all_of(language, isAsciiLetter))
    return false;
  if (underscore == std::string_view::npos) return true;
  const std::string_view territory = name.substr(underscore + 1);
  return (territory.size() == 2 && std::ranges::all_of(territory, isAsciiLetter)) ||
         (territory.size() == 3 && std::ranges::all_of(territory, isAsciiDigit));
}

// Cuts `text` at the first `mark`, keeping what comes before it.
std::string_view before(std::string_view text, char mark) {
  return text.substr(0, text.find(mark));
}

const char* processEnvironment(const char* name) {
  return std::getenv(name);
}

}  // namespace

std::string numericLocaleName(const EnvironmentLookup& lookup) {
  const EnvironmentLookup& get = lookup ? lookup : EnvironmentLookup{processEnvironment};
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = get(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// Neither the codeset nor the modifier changes the decimal point the regional data gives.
std::string localeDecimalPoint(std::string_view localeName) {
  const std::string_view name = before(before(localeName, '@'), '.');
  const QLocale locale =
      isLocaleName(name)
          ? QLocale(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
          : QLocale::c();
  return locale.decimalPoint().toStdString();
}

std::optional<std::string> decimalSeparatorSetting() {
  return localeDecimalPoint(numericLocaleName());
}

// ---- The caption ------------------------------------------------------------------------------

namespace {

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  xcb_atom_t atom = XCB_ATOM_NONE;
  if (reply != nullptr) atom = reply->atom;
  std::free(reply);
  return atom;
}

// The X server's connection, or null where there is none: on Wayland, and on the offscreen
// platform, which answers for X11 too.
xcb_connection_t* x11Connection() {
  const auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

void showWithoutCaption(std::uintptr_t window) {
  // Qt's Wayland platform puts the application name in place of an empty title, and has no
  // public interface that sends an empty one.
  xcb_connection_t* connection = x11Connection();
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window);
  // The desktop reads the UTF-8 name first and the old Latin-1 one where that is missing.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atomNamed(connection, "_NET_WM_NAME"),
                      atomNamed(connection, "UTF8_STRING"), 8, 0, nullptr);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      0, nullptr);
  xcb_flush(connection);
}

// ---- The request to show a window --------------------------------------------------------------

// The window's map state is asked for, not watched for in Qt's events: a request that the window
// manager dropped leaves no trace, and a second request while one is under way does no harm (the
// window manager finds the window already in its care).
class ShowRequestRepeat::Repeat {
 public:
  explicit Repeat(std::uintptr_t window)
      : window_(static_cast<xcb_window_t>(window)), connection_(x11Connection()) {
    if (connection_ == nullptr) return;
    timer_.setInterval(500);
    QObject::connect(&timer_, &QTimer::timeout, [this] { askAgainWhileHidden(); });
    timer_.start();
  }

 private:
  void askAgainWhileHidden() {
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window_), nullptr);
    // A window that is gone, or has been mapped once, needs no more asking.
    const bool unmapped = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_UNMAPPED;
    std::free(attributes);
    if (!unmapped) {
      timer_.stop();
      return;
    }
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
  }

  xcb_window_t window_;
  xcb_connection_t* connection_;
  QTimer timer_;
};

ShowRequestRepeat::ShowRequestRepeat(std::uintptr_t window)
    : repeat_(std::make_unique<Repeat>(window)) {}
ShowRequestRepeat::~ShowRequestRepeat() = default;

// ---- Changed settings -------------------------------------------------------------------------

// An event filter on the application object sees the announcement however it arrives: sent to
// the application or to one of its windows. The environment is read anew at every reading, so
// the thread has nothing to take up.
class SettingsChangeNotice::Watch : public QObject {
 public:
  explicit Watch(std::function<void()> onChange) : onChange_(std::move(onChange)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LocaleChange) onChange_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onChange_;
};

SettingsChangeNotice::SettingsChangeNotice(std::function<void()> onChange)
    : watch_(std::make_unique<Watch>(std::move(onChange))) {}
SettingsChangeNotice::~SettingsChangeNotice() = default;

// ---- The end of the session -----------------------------------------------------------------

namespace {

// A signal handler may do almost nothing: it writes one byte into a pipe, and the event loop
// picks it up like any other input.
std::array<int, 2> signalPipe{-1, -1};

void onSessionEndSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

constexpr std::array<int, 2> sessionEndSignals{SIGTERM, SIGHUP};

}  // namespace

class SessionEndNotice::Watch {
 public:
  explicit Watch(std::function<void()> onEnd) {
    if (::pipe2(signalPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [onEnd = std::move(onEnd)] {
      char byte = 0;
      while (::read(signalPipe[0], &byte, 1) > 0) {
      }
      onEnd();
    });
    struct sigaction action {};
    action.sa_handler = onSessionEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : sessionEndSignals) ::sigaction(signal, &action, nullptr);
  }

  ~Watch() {
    if (!notifier_) return;
    for (const int signal : sessionEndSignals) ::signal(signal, SIG_DFL);
    notifier_.reset();
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe = {-1, -1};
  }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

SessionEndNotice::SessionEndNotice(std::function<void()> onEnd)
    : watch_(std::make_unique<Watch>(std::move(onEnd))) {}
SessionEndNotice::~SessionEndNotice() = default;

}  // namespace platform
