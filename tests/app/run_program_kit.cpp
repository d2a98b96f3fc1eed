/*
 * Child processes report what happens as stderr lines, and the parent matches them with regular
 * expressions. In the child, runWith starts the program while say and a polling timer write the
 * lines. In the parent, inOrder joins the expected patterns and writes turns them into a matcher.
 */
#include "run_program_kit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtGlobal>

#include <cstdio>
#include <ostream>
#include <regex>
#include <utility>

namespace shelltest {

void RunProgram::SetUp() {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  qputenv("QT_QPA_PLATFORM", QUOZMAR_TEST_PLATFORM);
}

void say(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

void closeBoxesSaying(QObject* context) {
  auto* timer = new QTimer(context);
  // Fires inside a box's own modal event loop too, so a blocked exec() still gets its click.
  QObject::connect(timer, &QTimer::timeout, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    say("box[" + box->windowTitle().toStdString() + "|" + box->text().toStdString() + "|" +
        std::to_string(box->buttons().size()) + "]");
    box->buttons().front()->click();
  });
  timer->start(5);
}

namespace {

class Writes : public testing::MatcherInterface<const std::string&> {
 public:
  explicit Writes(std::string pattern) : pattern_(std::move(pattern)), regex_(pattern_) {}

  bool MatchAndExplain(const std::string& output, testing::MatchResultListener*) const override {
    return std::regex_search(output, regex_);
  }
  void DescribeTo(std::ostream* os) const override {
    *os << "contains regular expression \"" << pattern_ << "\"";
  }

 private:
  // Must stay declared before regex_, which is built from it once the constructor argument has
  // been moved away.
  std::string pattern_;
  std::regex regex_;
};

}  // namespace

testing::Matcher<const std::string&> writes(std::string pattern) {
  return testing::MakeMatcher(new Writes(std::move(pattern)));
}

std::string inOrder(std::initializer_list<std::string> lines) {
  std::string pattern;
  // {"a", "b"} gives a[\s\S]*b; a plain .* would stop at a line break.
  for (const std::string& line : lines) pattern += (pattern.empty() ? "" : "[\\s\\S]*") + line;
  return pattern;
}

int runWith(const app::MainWindowFactory& factory) {
  return app::runProgram(programTitle, factory);
}

std::string programModulePattern() {
  // Only dots are escaped: x.exe becomes x\.exe.
  return std::regex_replace(std::string(QUOZMAR_TEST_MODULE), std::regex("\\."), "\\.");
}

}  // namespace shelltest
