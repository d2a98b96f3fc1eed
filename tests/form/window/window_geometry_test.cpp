// Places, sizes, fonts and stacking of the window's controls, after the first activation.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "window_fixture.h"

namespace {

// Used in two ways: qfont turns a row into the font that measures label texts, and the geometry
// test compares the fields one by one with the font and text colour a widget really has. The
// family must therefore name an installed face, since the comparison looks at the face that was
// matched, not the one asked for.
struct ExpectedFont {
  const char* family;
  int pixelSize;
  bool bold;
  bool italic;
  bool underline;
  std::optional<QColor> colour;  // nullopt: the system's text colour
};

// Expected whatever the palette holds, unlike nullopt, which follows the application's palette.
const QColor black(0, 0, 0);
// The designed faces stand in as: Times New Roman -> Liberation Serif, Arial and the plain
// System face -> Liberation Sans.
const ExpectedFont fontWindow{"Liberation Sans", 13, false, false, false, std::nullopt};
const ExpectedFont fontWindowBold{"Liberation Sans", 13, true, false, false, black};
const ExpectedFont fontTitle{"Liberation Serif", 48, true, true, false, QColor(0, 0, 128)};
const ExpectedFont fontSubtitle{"Liberation Serif", 24, true, true, false, black};
const ExpectedFont fontRowCaption{"Liberation Serif", 21, true, false, false, black};
const ExpectedFont fontField{"Liberation Serif", 19, true, false, false, black};
const ExpectedFont fontResidualField{"Liberation Serif", 19, false, false, false, black};
const ExpectedFont fontFillPressure{"Liberation Serif", 16, true, false, false, black};
const ExpectedFont fontPlanHeading{"Liberation Serif", 24, true, true, true, QColor(128, 0, 0)};
const ExpectedFont fontPlanColumns{"Liberation Serif", 21, true, true, true, QColor(128, 0, 0)};
const ExpectedFont fontError{"Liberation Sans", 13, false, true, true, QColor(255, 0, 0)};
const ExpectedFont fontHint{"Liberation Serif", 12, false, true, false, black};

// No real width is negative, so -1 cannot be mistaken for a size.
constexpr int autoSize = -1;

// Positions count from the content widget's top left corner. A row whose width is autoSize must
// name a QLabel and have a font: the geometry test casts the control and dereferences the font
// before it tests the pointer for null. The height of such a row is not read.
struct ExpectedControl {
  const char* name;
  int x;
  int y;
  int width;  // autoSize: the size of the text in the font
  int height;
  const ExpectedFont* font;  // nullptr: bevels, which show no text
};

// Row by row, as the window is laid out.
const ExpectedControl expectedControls[] = {
    {"label1", 288, 16, autoSize, autoSize, &fontTitle},
    {"Label2", 120, 72, autoSize, autoSize, &fontSubtitle},
    {"Bevel2", 24, 120, 753, 57, nullptr},
    {"Label3", 40, 136, autoSize, autoSize, &fontRowCaption},
    {"Edit1", 176, 136, 49, 30, &fontField},
    {"Label4", 232, 136, autoSize, autoSize, &fontField},
    {"Edit2", 288, 136, 49, 30, &fontField},
    {"Label5", 344, 136, autoSize, autoSize, &fontField},
    {"Edit3", 416, 136, 49, 30, &fontField},
    {"Label6", 472, 136, autoSize, autoSize, &fontField},
    {"Label7", 568, 136, autoSize, autoSize, &fontField},
    {"ComboBox1", 672, 136, 65, 27, &fontFillPressure},
    {"Label8", 744, 144, autoSize, autoSize, &fontWindow},
    {"Label34", 192, 168, autoSize, autoSize, &fontHint},
    {"Edit10", 88, 184, 41, 24, &fontWindowBold},
    {"Label9", 136, 192, autoSize, autoSize, &fontWindow},
    {"Label10", 512, 192, autoSize, autoSize, &fontWindow},
    {"ComboBox3", 672, 192, 65, 24, &fontWindowBold},
    {"Label11", 744, 192, autoSize, autoSize, &fontWindowBold},
    {"Bevel1", 24, 224, 753, 57, nullptr},
    {"Label12", 40, 240, autoSize, autoSize, &fontRowCaption},
    {"Edit4", 168, 240, 49, 29, &fontResidualField},
    {"Label13", 224, 240, autoSize, autoSize, &fontField},
    {"Edit5", 288, 240, 49, 29, &fontResidualField},
    {"Label14", 344, 240, autoSize, autoSize, &fontField},
    {"Edit6", 416, 240, 49, 29, &fontResidualField},
    {"Label15", 472, 240, autoSize, autoSize, &fontField},
    {"Label16", 568, 240, autoSize, autoSize, &fontField},
    {"ComboBox4", 672, 240, 65, 24, &fontWindow},
    {"Label23", 740, 240, autoSize, autoSize, &fontWindow},
    {"RadioGroup1", 64, 288, 473, 73, &fontWindow},
    {"RadioButton1", 88, 304, 441, 17, &fontWindow},
    {"RadioButton2", 88, 320, 441, 17, &fontWindow},
    {"RadioButton3", 88, 336, 441, 17, &fontWindow},
    {"CheckBox1", 88, 360, 305, 17, &fontWindow},
    {"Button1", 544, 296, 97, 57, &fontWindow},
    {"Button2", 664, 296, 113, 97, &fontWindow},
    {"Label33", 32, 376, autoSize, autoSize, &fontError},
    {"Bevel3", 24, 384, 473, 161, nullptr},
    {"Label31", 72, 392, autoSize, autoSize, &fontPlanHeading},
    {"Label32", 520, 400, autoSize, autoSize, &fontPlanColumns},
    {"Label20", 40, 432, autoSize, autoSize, &fontField},
    {"Edit7", 400, 424, 57, 30, &fontField},
    {"Label17", 464, 432, autoSize, autoSize, &fontField},
    {"Edit12", 520, 432, 49, 24, &fontWindow},
    {"Label25", 572, 432, autoSize, autoSize, &fontWindow},
    {"Label28", 600, 432, autoSize, autoSize, &fontWindow},
    {"Label22", 40, 472, autoSize, autoSize, &fontField},
    {"Edit9", 400, 464, 57, 30, &fontField},
    {"Label18", 464, 472, autoSize, autoSize, &fontField},
    {"Edit14", 520, 472, 49, 24, &fontWindow},
    {"Label27", 572, 472, autoSize, autoSize, &fontWindow},
    {"Label30", 604, 472, autoSize, autoSize, &fontWindow},
    {"Label21", 40, 512, autoSize, autoSize, &fontField},
    {"Edit11", 256, 512, 41, 24, &fontWindow},
    {"Label24", 312, 512, autoSize, autoSize, &fontField},
    {"Edit8", 400, 504, 57, 30, &fontField},
    {"Label19", 464, 512, autoSize, autoSize, &fontField},
    {"Edit13", 520, 512, 49, 24, &fontWindow},
    {"Label26", 572, 512, autoSize, autoSize, &fontWindow},
    {"Label29", 600, 512, autoSize, autoSize, &fontWindow},
};

// The size is set in pixels, not points, so the measured texts do not depend on the screen's
// resolution.
QFont qfont(const ExpectedFont& expected) {
  QFont font(QString::fromLatin1(expected.family));
  font.setPixelSize(expected.pixelSize);
  font.setBold(expected.bold);
  font.setItalic(expected.italic);
  font.setUnderline(expected.underline);
  return font;
}

// The size a one-line label needs for `text` in `font`; an empty one holds a blank.
QSize textSize(const QString& text, const QFont& font) {
  // The advance counts trailing blanks, which a caption such as "Füllplan : " needs. The height
  // belongs to the font alone, so an empty text still gives one full line.
  const QFontMetrics metrics(font);
  return {metrics.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text), metrics.height()};
}

// A palette holds a colour for every role, so asking for the wrong one would compare a colour the
// text is not drawn in. Whatever is neither a line edit, a combo box nor a push button falls
// through to WindowText.
QPalette::ColorRole textRole(const QWidget& widget) {
  if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget))
    return QPalette::Text;
  if (qobject_cast<const QPushButton*>(&widget)) return QPalette::ButtonText;
  return QPalette::WindowText;
}

// Each test starts with its own model and window, already activated, so a text one test writes
// cannot change the sizes another one measures.
class WindowGeometry : public WindowTest {
 protected:
  void SetUp() override { showAndActivate(); }
};

// Walks the table and checks each control's parent, place and size, then font and colour. Labels
// are measured with the expected font, so a wrong font usually shows up as a wrong size too.
TEST_F(WindowGeometry, EveryControlHasItsPlaceSizeAndFont) {
  // 34 labels, 14 edit fields, 3 lists, 3 bevels, 3 radio buttons with their group, a check box
  // and 2 buttons. A row lost from the table would otherwise leave its control unchecked without a
  // failure.
  EXPECT_EQ(std::size(expectedControls), 61u);
  for (const ExpectedControl& expected : expectedControls) {
    SCOPED_TRACE(expected.name);
    const QWidget& widget = control(expected.name);
    // Positions are relative to the parent, so the numbers mean nothing under another one. A
    // failure here ends the whole test, not just this control's turn.
    ASSERT_EQ(widget.parentWidget(), &content());
    EXPECT_TRUE(widget.isVisible());
    EXPECT_EQ(widget.pos(), QPoint(expected.x, expected.y));
    if (expected.width == autoSize) {
      const auto& label = as<QLabel>(expected.name);
      // The text comes from the label itself: this proves that the size fits the text, not that
      // the wording is right.
      EXPECT_EQ(widget.size(), textSize(label.text(), qfont(*expected.font)));
      EXPECT_FALSE(label.wordWrap());
    } else {
      EXPECT_EQ(widget.size(), QSize(expected.width, expected.height));
    }
    if (expected.font == nullptr) continue;

    // QFontInfo tells which font was matched. The widget's QFont would repeat the requested family
    // even where another face replaced it.
    const QFontInfo actual(widget.font());
    EXPECT_EQ(actual.family(), QString::fromLatin1(expected.font->family));
    EXPECT_EQ(actual.pixelSize(), expected.font->pixelSize);
    EXPECT_EQ(actual.bold(), expected.font->bold);
    EXPECT_EQ(actual.italic(), expected.font->italic);
    EXPECT_EQ(actual.underline(), expected.font->underline);
    const QPalette::ColorRole role = textRole(widget);
    // For nullopt the expected colour is read from the application's palette for this widget's
    // class, so the check holds under a light or a dark theme.
    EXPECT_EQ(widget.palette().color(role),
              expected.font->colour.value_or(QApplication::palette(&widget).color(role)))
        << "colour role " << role;
  }
}

// The opened list shows at most 8 items at once, its rows at the height laid out for each list,
// whatever the font.
TEST_F(WindowGeometry, EachListOpensWithRowsOfItsHeight) {
  const struct {
    const char* name;
    int rowHeight;
  } lists[] = {{"ComboBox1", 19}, {"ComboBox3", 16}, {"ComboBox4", 16}};
  for (const auto& list : lists) {
    SCOPED_TRACE(list.name);
    EXPECT_EQ(as<QComboBox>(list.name).maxVisibleItems(), 8);
    const QAbstractItemView& rows = *as<QComboBox>(list.name).view();
    // Without rows the loop below would pass without checking anything.
    ASSERT_GT(rows.model()->rowCount(), 0);
    for (int row = 0; row < rows.model()->rowCount(); ++row)
      EXPECT_EQ(rows.sizeHintForRow(row), list.rowHeight) << "row " << row;
  }
}

TEST_F(WindowGeometry, LabelsTakeTheSizeOfTheirText) {
  // The heading is exactly as large as its word in the title font.
  const QFont title = qfont(fontTitle);
  // Checks the heading's wording as well, because the word is written out here instead of being
  // read from the label.
  EXPECT_EQ(control("label1").size(),
            QSize(QFontMetrics(title).horizontalAdvance(QStringLiteral("QUOZMAR")),
                  QFontMetrics(title).height()));
  // A trailing blank is measured: "Füllplan : " is wider than the same text without it.
  EXPECT_GT(control("Label31").width(),
            QFontMetrics(qfont(fontPlanHeading)).horizontalAdvance(QStringLiteral("Füllplan :")));
  // An empty label is a few pixels wide and one line high.
  EXPECT_GT(control("Label33").width(), 0);
  EXPECT_LT(control("Label33").width(), 8);

  // A text written later resizes the label, and the content grows with it.
  const std::string longError(120, 'W');
  // Only the model is written; the window has to pick up the change and resize the label by
  // itself.
  model_.setText(form::Control::Label33, longError);
  const QSize errorSize = textSize(QString::fromStdString(longError), qfont(fontError));
  EXPECT_EQ(control("Label33").size(), errorSize);
  // Label33 starts at x = 32, so its right edge lies at 32 plus the text's width. With 120 wide
  // letters that is beyond the frames' edge at 777, and the label alone decides the content's
  // width.
  EXPECT_EQ(content().width(), 32 + errorSize.width());
  model_.setText(form::Control::Label33, "");
  // The content must shrink again once the text is gone: 777 is 24 + 753 from Bevel1 and Bevel2,
  // 545 is 384 + 161 from Bevel3.
  EXPECT_EQ(content().size(), QSize(777, 545))
      << "the content reaches the frames' right edge and the fill-plan frame's lower edge";
}

// Compares the exact order of the children, then checks its visible effect at two places where
// controls overlap: by hit testing and by the pixels of a rendered image.
TEST_F(WindowGeometry, LaterControlsLieAboveEarlierOnesAndWindowedAboveLabels) {
  // Not in numerical order: Label16 comes before Label13. The first 37 names are the labels and
  // bevels; the controls from CheckBox1 on lie above them.
  const char* const creationOrder[] = {
      "label1",      "Label2",    "Label3",  "Label4",      "Label5",       "Label6",
      "Label7",      "Label8",    "Label9",  "Label10",     "Label11",      "Label12",
      "Label16",     "Label13",   "Label14", "Label15",     "Label17",      "Label18",
      "Label19",     "Label20",   "Label21", "Label22",     "Label23",      "Label24",
      "Label25",     "Label26",   "Label27", "Label28",     "Label29",      "Label30",
      "Label31",     "Label32",   "Bevel1",  "Bevel2",      "Bevel3",       "Label33",
      "Label34",     "CheckBox1", "Edit1",   "Edit2",       "Edit3",        "ComboBox1",
      "ComboBox3",   "Edit4",     "Edit5",   "Edit6",       "ComboBox4",    "Edit7",
      "Edit8",       "Edit9",     "Edit10",  "Edit11",      "Edit12",       "Edit13",
      "Edit14",      "Button1",   "Button2", "RadioGroup1", "RadioButton1", "RadioButton2",
      "RadioButton3"};
  QStringList stacking;  // bottom to top
  // Qt keeps child widgets in stacking order, the topmost last. Children that are not widgets have
  // no place in it and are skipped.
  for (const QObject* child : content().children())
    if (child->isWidgetType()) stacking << child->objectName();
  QStringList expected;
  for (const char* name : creationOrder) expected << QString::fromLatin1(name);
  EXPECT_EQ(stacking, expected);

  // The mode frame lies over the top pixel row of the check box.
  EXPECT_EQ(content().childAt(200, 360), &control("RadioGroup1"));
  // RadioGroup1 covers y = 288 to 360 (288 + 73 - 1) and CheckBox1 starts at 360, so they share
  // just that row. One pixel lower only the check box is left.
  EXPECT_EQ(content().childAt(200, 361), &control("CheckBox1"));

  // The hint and error lines paint over the frame edges they straddle.
  const QImage image = content().grab().toImage();
  // The colours are read from the content's palette, so the pixel checks do not depend on a
  // particular theme.
  const QRgb background = content().palette().color(QPalette::Window).rgb();
  const QRgb shadow = content().palette().color(QPalette::Dark).rgb();
  const QRgb highlight = content().palette().color(QPalette::Light).rgb();
  // If the edge colours equalled the background, the checks below could not tell a painted edge
  // from a covered one.
  ASSERT_NE(background, highlight);
  ASSERT_NE(background, shadow);
  // Bevel2 ends at y = 120 + 57 - 1 = 176. At x = 100 the edge is free, since the hint label
  // starts at x = 192.
  EXPECT_EQ(image.pixel(100, 176), highlight) << "lower edge of the target frame";
  EXPECT_EQ(image.pixel(192, 176), background) << "hint line over that edge";
  EXPECT_EQ(image.pixel(100, 384), shadow) << "upper edge of the fill-plan frame";
  // Label33 is empty here but still as wide as a blank, so x = 33 falls inside it and the label
  // covers the edge at y = 384.
  EXPECT_EQ(image.pixel(33, 384), background) << "error line over that edge";
}

}  // namespace
