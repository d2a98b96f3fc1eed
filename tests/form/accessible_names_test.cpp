// What a screen reader announces for each data field: the captions that label it on screen as
// its name, the unit or remark beside it as its description. The names are those the desktop
// and the page are held to (tests/desktop/quozmar_desktop/accessible_names.py).
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "form/accessible_names.h"
#include "form/controls.h"

namespace form {
namespace {

TEST(AccessibleNames, EachDataFieldIsNamedByItsCaptionsAndDescribedByItsUnit) {
  struct Case {
    Control control;
    std::string name;
    std::string description;
  };
  const Case cases[] = {
      {Control::Edit1, "Zielgemisch %O2", ""},
      {Control::Edit2, "Zielgemisch %N2", ""},
      {Control::Edit3, "Zielgemisch %He", ""},
      {Control::ComboBox1, "Fülldruck", "bar"},
      {Control::Edit10, "%O2 in der Nitroxmischkomponente", "Luft: 20,8%"},
      {Control::ComboBox3, "Druckbehältervolumen", "Liter"},
      {Control::Edit4, "Restgas %O2", ""},
      {Control::Edit5, "Restgas %N2", ""},
      {Control::Edit6, "Restgas %He", ""},
      {Control::ComboBox4, "Restdruck", "bar"},
      {Control::Edit7, "Druckbehälter mit O2 füllen bis", "bar"},
      {Control::Edit9, "Druckbehälter mit He füllen bis", "bar"},
      {Control::Edit11, "Druckbehälter mit Nitrox", ""},
      {Control::Edit8, "Druckbehälter mit Nitrox füllen bis", "bar"},
      {Control::Edit12, "Fülldrücke und Füllmengen O2", "bar"},
      {Control::Edit14, "Fülldrücke und Füllmengen He", "bar"},
      {Control::Edit13, "Fülldrücke und Füllmengen Nitrox", "bar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AccessibleText text = accessibleTextOf(c.control);
    EXPECT_EQ(text.name, c.name);
    EXPECT_EQ(text.description, c.description);
    ASSERT_NE(fieldLabelsOf(c.control), nullptr);
  }
  EXPECT_EQ(namedFields().size(), std::size(cases));
}

// Buttons, radio buttons, the check box and the labels are read by their own texts.
TEST(AccessibleNames, ControlsWithATextOfTheirOwnGetNone) {
  for (const Control control : {Control::Button1, Control::Button2, Control::RadioButton1,
                                Control::CheckBox1, Control::Label9, Control::Label33}) {
    const AccessibleText text = accessibleTextOf(control);
    EXPECT_EQ(text.name, "");
    EXPECT_EQ(text.description, "");
    EXPECT_EQ(fieldLabelsOf(control), nullptr);
  }
}

}  // namespace
}  // namespace form
