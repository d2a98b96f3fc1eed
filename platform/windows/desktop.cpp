// Windows: the regional settings are the user's locale settings; the system broadcasts
// WM_SETTINGCHANGE to every top-level window when settings change, and WM_ENDSESSION when the
// user logs off or Windows shuts down. Qt hands each such message to the native event filters
// of the application before it handles it itself; so does the hidden application window
// (platform/application_window.h), a top-level window that is no toolkit window.
#include "platform/desktop.h"
#include "platform/windows/utf8.h"

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <utility>

namespace platform {
namespace {

// Calls `onMessage` for every Windows message `accepts` picks, and lets Qt handle it as well.
class MessageWatch : public QAbstractNativeEventFilter {
 public:
  MessageWatch(bool (*accepts)(const MSG&), std::function<void()> onMessage)
      : accepts_(accepts), onMessage_(std::move(onMessage)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~MessageWatch() override {
    if (QCoreApplication* application = QCoreApplication::instance())
      application->removeNativeEventFilter(this);
  }
  MessageWatch(const MessageWatch&) = delete;
  MessageWatch& operator=(const MessageWatch&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType == "windows_generic_MSG" && accepts_(*static_cast<const MSG*>(message)))
      onMessage_();
    return false;
  }

 private:
  bool (*accepts_)(const MSG&);
  std::function<void()> onMessage_;
};

bool isSettingsChange(const MSG& message) {
  return message.message == WM_SETTINGCHANGE;
}

bool isSessionEnd(const MSG& message) {
  return message.message == WM_ENDSESSION && message.wParam != FALSE;
}

}  // namespace

std::optional<std::string> decimalSeparatorSetting() {
  // LOCALE_SDECIMAL allows up to three characters and the terminating zero.
  wchar_t setting[16] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, setting, 16);
  if (length <= 0) return std::nullopt;
  return utf8(std::wstring_view(setting, static_cast<std::size_t>(length - 1)));
}

void showWithoutCaption(std::uintptr_t window) {
  SetWindowTextW(reinterpret_cast<HWND>(window), L"");
}

class SettingsChangeNotice::Watch : public MessageWatch {
 public:
  explicit Watch(std::function<void()> onChange)
      : MessageWatch(isSettingsChange, [onChange = std::move(onChange)] {
          // The thread keeps the locale it started with until told otherwise.
          SetThreadLocale(LOCALE_USER_DEFAULT);
          onChange();
        }) {}
};

SettingsChangeNotice::SettingsChangeNotice(std::function<void()> onChange)
    : watch_(std::make_unique<Watch>(std::move(onChange))) {}
SettingsChangeNotice::~SettingsChangeNotice() = default;

class ShowRequestRepeat::Repeat {};

ShowRequestRepeat::ShowRequestRepeat(std::uintptr_t) {}
ShowRequestRepeat::~ShowRequestRepeat() = default;

// Windows ends the process as soon as the program has answered WM_ENDSESSION, whatever its
// event loop was about to do: so the program ends here, right after `onEnd`, with the exit code
// of a normal end.
class SessionEndNotice::Watch : public MessageWatch {
 public:
  explicit Watch(std::function<void()> onEnd)
      : MessageWatch(isSessionEnd, [onEnd = std::move(onEnd)] {
          onEnd();
          ExitProcess(0);
        }) {}
};

SessionEndNotice::SessionEndNotice(std::function<void()> onEnd)
    : watch_(std::make_unique<Watch>(std::move(onEnd))) {}
SessionEndNotice::~SessionEndNotice() = default;

}  // namespace platform
