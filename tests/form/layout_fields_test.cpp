// The fields the page builds a control from and the tools place it by: which, in which order,
// and that each carries the control's own value.
#include "form/layout_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace form {
namespace {

// The entry as one line, "key=value" by blanks: a number bare, a text quoted, null as null.
std::string written(const std::vector<LayoutField>& fields) {
  std::string line;
  for (const LayoutField& field : fields) {
    if (!line.empty()) line += ' ';
    line += field.key;
    line += '=';
    if (const int* number = std::get_if<int>(&field.value))
      line += std::to_string(*number);
    else if (const std::string* text = std::get_if<std::string>(&field.value))
      line += '"' + *text + '"';
    else
      line += "null";
  }
  return line;
}

TEST(LayoutFields, EachEntryCarriesItsControlsValuesInTheOrderGiven) {
  struct Case {
    Control control;
    LayoutDetail detail;
    std::string fields;
  };
  const Case cases[] = {
      {Control::ComboBox1, LayoutDetail::Page,
       R"(name="ComboBox1" kind="list" x=672 y=136 width=65 height=27 font="fontFillPressure" )"
       R"(tab=3 listRowHeight=19 accessibleName="Fülldruck" accessibleDescription="bar" )"
       R"(caption="Label7" secondCaption=null unit="Label8")"},
      {Control::ComboBox1, LayoutDetail::Placement,
       R"(name="ComboBox1" x=672 y=136 width=65 height=27 tab=3 caption="Label7" )"
       R"(secondCaption=null unit="Label8")"},
      {Control::Edit4, LayoutDetail::Page,
       R"(name="Edit4" kind="edit" x=168 y=240 width=49 height=29 font="fontResidualField" )"
       R"(tab=5 listRowHeight=0 accessibleName="Restgas %O2" accessibleDescription="" )"
       R"(caption="Label12" secondCaption="Label13" unit=null)"},
      {Control::Edit10, LayoutDetail::Page,
       R"(name="Edit10" kind="edit" x=88 y=184 width=41 height=24 font="fontWindowBold" )"
       R"(tab=12 listRowHeight=0 accessibleName="%O2 in der Nitroxmischkomponente" )"
       R"(accessibleDescription="Luft: 20,8%" caption="Label9" secondCaption=null unit=null)"},
      // A caption is sized to its text, takes no tab stop and is read by its own text.
      {Control::Label7, LayoutDetail::Page,
       R"(name="Label7" kind="label" x=568 y=136 width=null height=null font="fontField" )"
       R"(tab=null listRowHeight=0 accessibleName="" accessibleDescription="" caption=null )"
       R"(secondCaption=null unit=null)"},
      {Control::Label7, LayoutDetail::Placement,
       R"(name="Label7" x=568 y=136 width=null height=null tab=null caption=null )"
       R"(secondCaption=null unit=null)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(controlName(c.control));
    EXPECT_EQ(written(layoutFieldsOf(windowControl(c.control), c.detail)), c.fields);
  }
}

TEST(LayoutFields, NamesEveryKindOfControlAsThePageDoes) {
  struct Case {
    ControlKind kind;
    std::string_view name;
  };
  const Case cases[] = {
      {ControlKind::EditField, "edit"},   {ControlKind::DropDownList, "list"},
      {ControlKind::Label, "label"},      {ControlKind::RadioButton, "radio"},
      {ControlKind::CheckBox, "check"},   {ControlKind::PushButton, "button"},
      {ControlKind::GroupFrame, "frame"}, {ControlKind::Bevel, "bevel"},
  };
  for (const Case& c : cases) EXPECT_EQ(kindName(c.kind), c.name);
}

}  // namespace
}  // namespace form
