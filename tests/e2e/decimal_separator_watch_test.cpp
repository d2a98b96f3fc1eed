// The decimal separator follows the announcement of changed regional settings.
#include "app/decimal_separator_watch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdlib>
#include <optional>
#include <string>

#include "form/form_model.h"
#include "test_application.h"

namespace {

// Checks that a watch installed as an event filter on the application rereads the decimal
// separator on each LocaleChange event and hands it to the form model. sendEvent delivers
// synchronously, so the model can be checked on the next line. SetUp comes first because qApp and
// widgets need an application object.
class DecimalSeparatorWatch : public testing::Test {
 protected:
  void SetUp() override { shelltest::testApplication(); }

  static void announce(QObject* receiver) {
    QEvent localeChange(QEvent::LocaleChange);
    QCoreApplication::sendEvent(receiver, &localeChange);
  }
};

TEST_F(DecimalSeparatorWatch, AnnouncementToApplicationOrWindowRereadsTheSeparator) {
  form::FormModel model(",");
  std::string setting = ".";
  int reads = 0;
  // Captured by reference: assigning setting changes what the next announcement reads.
  app::DecimalSeparatorWatch watch(model, [&] {
    ++reads;
    return setting;
  });
  qApp->installEventFilter(&watch);
  QWidget window;

  announce(qApp);
  EXPECT_EQ(model.decimalSeparator(), ".");

  setting = ",";
  announce(&window);
  EXPECT_EQ(model.decimalSeparator(), ",");

  // Other events, to the application or the window, leave the separator alone.
  const int readsBefore = reads;
  // Differs from what the model holds, so an unwanted reread would show in the separator as well
  // as in the count.
  setting = ";";
  for (const QEvent::Type type : {QEvent::FontChange, QEvent::StyleChange, QEvent::User}) {
    QEvent other(type);
    QCoreApplication::sendEvent(qApp, &other);
    QCoreApplication::sendEvent(&window, &other);
  }
  EXPECT_EQ(reads, readsBefore);
  EXPECT_EQ(model.decimalSeparator(), ",");

  // setting is still ";", so a watch that went on listening would change the model.
  qApp->removeEventFilter(&watch);
  announce(qApp);
  EXPECT_EQ(model.decimalSeparator(), ",") << "a removed watch reads nothing";
}

// With the default reader the separator is the one of the user's regional settings at the time
// of the announcement.
TEST_F(DecimalSeparatorWatch, DefaultReaderFollowsTheEnvironment) {
  const char* saved = std::getenv("LC_ALL");
  // Copied because setenv may invalidate the pointer from getenv; nullopt keeps an unset variable
  // apart from an empty one.
  const std::optional<std::string> savedLcAll =
      saved != nullptr ? std::optional(std::string(saved)) : std::nullopt;
  // Neither locale below uses "?", so even the first expectation needs a real read.
  form::FormModel model("?");
  app::DecimalSeparatorWatch watch(model);
  qApp->installEventFilter(&watch);

  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
  announce(qApp);
  EXPECT_EQ(model.decimalSeparator(), ",");
  ::setenv("LC_ALL", "C", 1);
  announce(qApp);
  EXPECT_EQ(model.decimalSeparator(), ".");

  qApp->removeEventFilter(&watch);
  if (savedLcAll) {
    ::setenv("LC_ALL", savedLcAll->c_str(), 1);
  } else {
    ::unsetenv("LC_ALL");
  }
}

}  // namespace
