// The decimal separator on Windows: read from the user's regional settings at start-up, and
// again when the system announces changed settings (WM_SETTINGCHANGE). Wine keeps a setting
// changed by another process from a running one, so the test changes it from inside its own
// process, as the Control Panel would from outside, and then sends the broadcast itself.
#include <windows.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <memory>
#include <string>

#include "app/regional_settings.h"
#include "form/compute_command.h"
#include "form/form_model.h"

namespace {

void setUserDecimalSeparator(const wchar_t* separator) {
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
}

void announceChangedSettings() {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                      SMTO_ABORTIFHUNG, 5000, &result);
  QCoreApplication::processEvents();
}

std::string computeError(form::FormModel& model) {
  try {
    form::Button2Click(model);
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

class WindowsRegionalSettings : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "regional_settings_test";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QApplication>(argc, argv);
  }
  static void TearDownTestSuite() { application.reset(); }

  void SetUp() override {
    wchar_t saved[8] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved, 8);
    saved_ = saved;
    // The broadcast goes to top-level windows: the program always has its main window.
    window_.winId();
  }
  void TearDown() override { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_.c_str()); }

  static inline std::unique_ptr<QApplication> application;
  QWidget window_;
  std::wstring saved_;
};

TEST_F(WindowsRegionalSettings, SeparatorAtStartAndAfterTheAnnouncement) {
  setUserDecimalSeparator(L",");
  form::FormModel model(app::userDecimalSeparator());
  EXPECT_EQ(model.decimalSeparator(), ",");
  const app::DecimalSeparatorWatch watch(model);
  EXPECT_EQ(computeError(model), "") << "\"20,8\" reads with the comma";
  EXPECT_EQ(model.text(form::Control::Edit7), "98,6");

  setUserDecimalSeparator(L".");
  EXPECT_EQ(model.decimalSeparator(), ",") << "nothing changes before the announcement";
  announceChangedSettings();
  EXPECT_EQ(model.decimalSeparator(), ".");
  EXPECT_EQ(computeError(model), "'20,8' ist kein gültiger Gleitkommawert");
  // The results written before keep their comma: texts in the fields are not converted.
  EXPECT_EQ(model.text(form::Control::Edit7), "98,6");

  announceChangedSettings();  // a second broadcast changes nothing more
  EXPECT_EQ(model.decimalSeparator(), ".");
  model.setText(form::Control::Edit10, "20.8");
  EXPECT_EQ(computeError(model), "");
  EXPECT_EQ(model.text(form::Control::Edit7), "98.6");
}

TEST_F(WindowsRegionalSettings, ASettingOfMoreThanOneCharacterGivesTheFullStop) {
  setUserDecimalSeparator(L",,");
  EXPECT_EQ(app::userDecimalSeparator(), ".");
  setUserDecimalSeparator(L"\u066B");  // the Arabic decimal separator, one character
  EXPECT_EQ(app::userDecimalSeparator(), "\u066B");
}

}  // namespace
