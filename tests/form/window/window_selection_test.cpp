// Selected text is highlighted only in the control that has the focus, as in a desktop's edit
// controls, and the fields and lists take texts of any length.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include "numbers/number_text.h"
#include "window_fixture.h"

namespace {

using form::Control;

const char* const textControls[] = {
    "Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",     "Edit7",     "Edit8",    "Edit9",
    "Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "ComboBox1", "ComboBox3", "ComboBox4"};

class WindowSelection : public WindowTest {
 protected:
  void SetUp() override { showAndActivate(); }

  QLineEdit& lineOf(const char* name) const {
    if (auto* list = qobject_cast<QComboBox*>(&control(name))) return *list->lineEdit();
    return as<QLineEdit>(name);
  }

  // The controls that show highlighted text.
  QStringList highlighted() const {
    QStringList names;
    for (const char* name : textControls)
      if (lineOf(name).hasSelectedText()) names << QString::fromLatin1(name);
    return names;
  }
};

TEST_F(WindowSelection, AfterComputeOnlyTheFocusedListShowsItsSelection) {
  // The focus in the vessel volume list, Compute run as by a shortcut that leaves it there.
  control("ComboBox3").setFocus(Qt::TabFocusReason);
  as<QComboBox>("ComboBox3").lineEdit()->deselect();
  window_.Button2Click();
  ASSERT_TRUE(errors_.empty());
  EXPECT_EQ(highlighted(), QStringList{QStringLiteral("ComboBox3")});
  EXPECT_EQ(lineOf("ComboBox3").selectedText(), as<QComboBox>("ComboBox3").currentText());

  // Compute by a click: the focus goes to the button, and no control shows a highlight.
  click("Button2");
  EXPECT_EQ(focusedControl(), QStringLiteral("Button2"));
  EXPECT_EQ(highlighted(), QStringList{});
  // The model keeps the selection the command made.
  for (const Control list : {Control::ComboBox1, Control::ComboBox3, Control::ComboBox4})
    EXPECT_TRUE(model_.wholeTextSelected(list)) << form::controlName(list);

  // Entering a list by Tab shows its whole text selected, there and nowhere else.
  control("ComboBox1").setFocus(Qt::TabFocusReason);
  EXPECT_EQ(highlighted(), QStringList{QStringLiteral("ComboBox1")});
}

TEST_F(WindowSelection, FieldsAndListsTakePastedTextsOfAnyLengthWhole) {
  const QString longText(100'000, QLatin1Char('5'));
  const struct {
    const char* name;
    Control control;
  } targets[] = {{"Edit4", Control::Edit4}, {"ComboBox1", Control::ComboBox1}};
  for (const auto& target : targets) {
    SCOPED_TRACE(target.name);
    errors_.clear();
    const std::string before = model_.text(target.control);
    QApplication::clipboard()->setText(longText);
    control(target.name).setFocus(Qt::TabFocusReason);  // selects the old text
    QTest::keyClick(&lineOf(target.name), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(lineOf(target.name).text().size(), longText.size());
    ASSERT_EQ(model_.text(target.control), longText.toStdString());

    // The conversion error names the whole text, without a long wait.
    QElapsedTimer timer;
    timer.start();
    window_.Button2Click();
    EXPECT_LT(timer.elapsed(), 5000);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_.front(), numbers::ConversionError(longText.toStdString()).what());
    // The next field in the reading order is read only after this one; put the old text back.
    lineOf(target.name).setText(QString::fromStdString(before));
  }
}

}  // namespace
