// What the user sees and does in the window: its texts, the tab order, the mode buttons, the
// Compute and Cancel buttons, typing, Enter and Escape.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "form/compute_command.h"
#include "form/mode_handlers.h"
#include "window_fixture.h"

namespace {

using form::Control;

// Every test starts with the window shown and activated, so the first activation has already taken
// place when its body begins.
class WindowBehaviour : public WindowTest {
 protected:
  void SetUp() override { showAndActivate(); }
};

// The captions are literals here because the model refuses to give the text of captions such as
// Label2. Blanks count in the comparison, such as the one that ends "Füllplan : " and the double
// ones in the text of RadioButton1.
TEST_F(WindowBehaviour, FirstActivationShowsTheGermanTexts) {
  const struct {
    const char* control;
    const char* text;
  } captions[] = {
      {"label1", "QUOZMAR"},
      {"Label2", "Berechnungsprogramm für Mischgas Flaschenfüllungen"},
      {"Label31", "Füllplan : "},
      {"Label32", "Fülldrücke und Füllmengen:"},
      {"Label20", "Druckbehälter mit O2 füllen bis:"},
      {"Label21", "Druckbehälter mit Nitrox"},
      {"Label24", "füllen bis:"},
      {"Label22", "Druckbehälter mit He füllen bis:"},
      {"Label3", "Zielgemisch:"},
      {"Label12", "Restgas:"},
      {"Label9", "%O2 in der Nitroxmischkomponente (Luft: 20,8%)"},
      {"Label8", "bar"},
      {"Label23", "bar"},
      {"Label17", "bar"},
      {"Label18", "bar"},
      {"Label19", "bar"},
      {"Label25", "bar"},
      {"Label26", "bar"},
      {"Label27", "bar"},
      {"Label11", "Liter"},
      {"Label4", "%O2"},
      {"Label13", "%O2"},
      {"Label5", "%N2"},
      {"Label14", "%N2"},
      {"Label6", "%He"},
      {"Label15", "%He"},
      {"Label16", "Restdruck:"},
      {"Label7", "Fülldruck:"},
      {"Label10", "Druckbehältervolumen:"},
      {"Button1", "Abbruch"},
      {"Button2", "Berechnen"},
      {"RadioButton1", "Nitrox/Trimix, gemischt aus O2,  Nitrox X  (Luft=Nitrox21),  He"},
      {"RadioButton2", "Heliair Trimix, gemischt aus Luft und He"},
      {"CheckBox1", "Helium Realgaskorrektur ein"},
      {"RadioButton3", "Auffüllen mit Luft/Nitrox (Airtopping)"},
      // Left empty: the litres lines, the error line and the hint line.
      {"Label28", ""},
      {"Label29", ""},
      {"Label30", ""},
      {"Label33", ""},
      {"Label34", ""},
  };
  for (const auto& caption : captions)
    EXPECT_EQ(shownText(control(caption.control)), caption.text) << caption.control;
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("QUOZMAR"));
  EXPECT_EQ(window_.objectName(), QStringLiteral("qz1_f"));
  EXPECT_TRUE(as<QAbstractButton>("RadioButton1").isChecked());
  EXPECT_FALSE(as<QAbstractButton>("CheckBox1").isChecked());
  EXPECT_TRUE(as<QGroupBox>("RadioGroup1").title().isEmpty());
  // The contents of the fields are compared with a fresh model instead of being listed again;
  // form_model_test.cpp pins down those values.
  expectWindowShows(form::FormModel(","));

  // The focus is in the first field, its text selected for typing over.
  EXPECT_EQ(focusedControl(), QStringLiteral("Edit1"));
  EXPECT_EQ(as<QLineEdit>("Edit1").selectedText(), QStringLiteral("40"));
}

// The window must really lose and regain activation for this to prove anything, hence the second
// window and a wait after each step. A window system may carry out such requests late, and
// checking at once could pass before the second activation arrives.
TEST_F(WindowBehaviour, OnlyTheFirstActivationMaximizes) {
  window_.showNormal();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !window_.isMaximized(); }));
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  // Handles events still queued by the activation, so that a maximizing triggered by it would show
  // in the check below.
  QApplication::processEvents();
  EXPECT_FALSE(window_.isMaximized()) << "switching back maximized the window again";
}

TEST_F(WindowBehaviour, TabVisitsTheStopsInOrderWithOnlyTheSelectedModeButton) {
  const QStringList fields = {"Edit1",  "Edit2",  "Edit3",   "ComboBox1", "ComboBox3",
                              "Edit4",  "Edit5",  "Edit6",   "ComboBox4", "Edit7",
                              "Edit8",  "Edit9",  "Edit10",  "Edit11",    "Edit12",
                              "Edit13", "Edit14", "Button1", "Button2"};
  // The stops behind "Berechnen" depend on the mode: the selected button comes before the check
  // box, except RadioButton3, which comes after it. The two unselected buttons are no stops at
  // all.
  const struct {
    const char* mode;
    QStringList afterButtons;
  } cases[] = {
      {"RadioButton1", {"RadioButton1", "CheckBox1"}},
      {"RadioButton2", {"RadioButton2", "CheckBox1"}},
      {"RadioButton3", {"CheckBox1", "RadioButton3"}},
  };
  for (const auto& mode : cases) {
    SCOPED_TRACE(mode.mode);
    click(mode.mode);
    // The click may have moved the focus, so the round starts from Edit1 again.
    control("Edit1").setFocus(Qt::TabFocusReason);
    QStringList visited{focusedControl()};
    // One press per stop: 19 fields and buttons plus 2 make 21 presses and, with the starting
    // point, 22 names. The last has to be Edit1 again, which shows that the order closes into a
    // ring with no extra stop.
    const qsizetype stops = fields.size() + mode.afterButtons.size();
    for (qsizetype step = 0; step < stops; ++step) {
      press(Qt::Key_Tab);
      visited << focusedControl();
    }
    EXPECT_EQ(visited, fields + mode.afterButtons + QStringList{"Edit1"});
  }
}

// Tab and Shift+Tab select the whole text so that typing replaces it. A mouse click only places
// the cursor, since the user may want to edit at that spot.
TEST_F(WindowBehaviour, FocusEnteringAFieldOtherThanByClickSelectsItsText) {
  press(Qt::Key_Tab);
  EXPECT_EQ(focusedControl(), QStringLiteral("Edit2"));
  EXPECT_EQ(as<QLineEdit>("Edit2").selectedText(), QStringLiteral("60"));

  press(Qt::Key_Backtab);
  EXPECT_EQ(as<QLineEdit>("Edit1").selectedText(), QStringLiteral("40"));

  auto& residualO2 = as<QLineEdit>("Edit4");
  // The click lands 4 pixels inside the right edge of the field, 12 pixels down.
  QTest::mouseClick(&residualO2, Qt::LeftButton, {}, QPoint(residualO2.width() - 4, 12));
  EXPECT_EQ(focusedControl(), QStringLiteral("Edit4"));
  EXPECT_FALSE(residualO2.hasSelectedText());
}

// Each mode button, however it gets selected, prepares the fields as its mode does.
TEST_F(WindowBehaviour, SelectingAModeButtonRunsItsModeHandler) {
  // The handler must hang on the change of selection and not on the mouse: a button checked by
  // code has to prepare the fields just as a clicked one does.
  const struct {
    const char* how;
    std::function<void(WindowTest&, const char*)> select;
  } ways[] = {
      {"mouse click", [](WindowTest& test, const char* button) { test.click(button); }},
      {"programmatic check",
       [](WindowTest& test, const char* button) {
         test.as<QAbstractButton>(button).setChecked(true);
       }},
  };
  // Starting from RadioButton1, this gives four changes and one repeat. The typed 25 is cleared by
  // the first, second and fifth step; it stays on the repeat of RadioButton2 and on the change to
  // RadioButton1, which empties only the hint line.
  const Control sequence[] = {Control::RadioButton3, Control::RadioButton2, Control::RadioButton2,
                              Control::RadioButton1, Control::RadioButton3};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    // Copied from the current model, not made new: the second way starts with what the first one
    // left behind, such as the presets of air-topping in Edit4 to Edit6.
    form::FormModel reference = copyOf(model_);
    for (const Control button : sequence) {
      const std::string name(form::controlName(button));
      SCOPED_TRACE(name);
      // What the user typed goes when the mode changes and stays when it does not.
      as<QLineEdit>("Edit1").setText(QStringLiteral("25"));
      // The reference gets the same text as the widget, so both sides enter the selection in the
      // same state.
      reference.setText(Control::Edit1, "25");
      way.select(*this, name.c_str());
      form::selectRadioButton(reference, button);
      expectWindowShows(reference);
    }
    EXPECT_TRUE(errors_.empty());
    // The sequence ends on RadioButton3. Without going back, the first step of the next way, and
    // the click after the loop, would select the button already selected and run no handler.
    click("RadioButton1");
  }
  // The air-topping example as the user sees it.
  click("RadioButton3");
  EXPECT_EQ(shownText(control("Label34")), "Gemischzusammensetzung nach dem Auftoppen");
  EXPECT_EQ(shownText(control("Edit4")), "10");
  EXPECT_EQ(shownText(control("ComboBox4")), "60");
}

// Giving RadioButton1 the focus selects nothing new; it is the Down key that moves both focus and
// selection. The hint line and the emptied Edit1 show that the handler ran as well.
TEST_F(WindowBehaviour, ArrowKeysMoveTheModeSelectionAndRunTheHandler) {
  control("RadioButton1").setFocus(Qt::TabFocusReason);
  press(Qt::Key_Down);
  EXPECT_EQ(focusedControl(), QStringLiteral("RadioButton2"));
  EXPECT_TRUE(model_.checked(Control::RadioButton2));
  EXPECT_FALSE(model_.checked(Control::RadioButton1));
  EXPECT_EQ(model_.text(Control::Label34), "Eine Eingabe genügt, entweder %O2, %N2 oder %He ");
  EXPECT_EQ(shownText(control("Edit1")), "");
}

TEST_F(WindowBehaviour, ComputeShowsTheResultsOfTheModel) {
  click("Button2");
  EXPECT_TRUE(errors_.empty());
  // From 50 bar of air: oxygen up to 98,6 bar, no helium, air on to 200,0 bar.
  EXPECT_EQ(shownText(control("Edit7")), "98,6");
  // The fill pressure from ComboBox1, initially 200, written with one decimal and the model's
  // comma.
  EXPECT_EQ(shownText(control("Edit8")), "200,0");

  // The same command on an untouched model gives the expected results, so the window must add
  // nothing of its own to them.
  form::FormModel reference(",");
  form::Button2Click(reference);
  expectWindowShows(reference);
  // The litres lines got texts and the size of them.
  const auto& oxygenLitres = as<QLabel>("Label28");
  // Checked first because an empty label of width 0 would also satisfy the comparison of widths
  // below.
  EXPECT_FALSE(oxygenLitres.text().isEmpty());
  EXPECT_EQ(oxygenLitres.width(),
            oxygenLitres.fontMetrics().horizontalAdvance(oxygenLitres.text()));
  // The command read the lists by selecting their whole line; with the focus on the button,
  // none of them shows the highlight (window_selection_test.cpp).
  for (const Control list : {Control::ComboBox1, Control::ComboBox3, Control::ComboBox4})
    EXPECT_TRUE(model_.wholeTextSelected(list)) << form::controlName(list);
}

// Feeds the inputs through the widgets on one side and straight into a second model on the other,
// then computes on both. A widget whose change did not reach the window's model would make the
// results differ.
TEST_F(WindowBehaviour, TextsSetThroughTheWidgetsReachTheNextCompute) {
  // Edit6 keeps its initial 0, so the residual shares still add up to 100: 32, 68 and 0. ComboBox1
  // and ComboBox3 cover both ways of filling a list, choosing an item and writing into its line.
  const struct {
    const char* control;
    const char* text;
    bool pickItem;  // pick it from the list instead of setting the line
  } inputs[] = {
      {"Edit10", "32", false},     // nitrox component EAN32
      {"ComboBox1", "300", true},  // fill pressure from the list
      {"ComboBox3", "12", false},  // vessel volume typed
      {"Edit4", "32", false},      // residual nitrox ...
      {"Edit5", "68", false},
  };
  form::FormModel reference(",");
  for (const auto& input : inputs) {
    // The cast gives null for a plain edit field, which then takes the other branch. A list is
    // written through its inner line edit.
    if (auto* list = qobject_cast<QComboBox*>(&control(input.control))) {
      if (input.pickItem)
        list->setCurrentIndex(list->findText(QString::fromLatin1(input.text)));
      else
        list->lineEdit()->setText(QString::fromLatin1(input.text));
    } else {
      as<QLineEdit>(input.control).setText(QString::fromLatin1(input.text));
    }
    // The optional is dereferenced unchecked, so each name in the table has to be that of a
    // control.
    reference.setText(*form::controlByName(input.control), input.text);
  }
  click("Button2");
  form::Button2Click(reference);
  EXPECT_TRUE(errors_.empty());
  expectWindowShows(reference);
  // Edit11 started at 20,8; it now follows the 32 entered in Edit10.
  EXPECT_EQ(shownText(control("Edit11")), "32,0");

  // Typed by keys, and a text that is no number: the error names it as typed.
  as<QLineEdit>("Edit6").setFocus(Qt::TabFocusReason);
  // The focus arrived as if by Tab, so the initial "0" is selected and the keys replace it.
  // Otherwise the text would not be "0 %", and the message expected below would not match.
  QTest::keyClicks(&as<QLineEdit>("Edit6"), "0 %");
  click("Button2");
  // The first Compute left the list empty, so the single entry belongs to this click. The ASSERT
  // also keeps front() from being called on an empty vector.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_.front(), "'0 %' ist kein gültiger Gleitkommawert");
}

TEST_F(WindowBehaviour, EnterAndEscapeTriggerNothing) {
  auto& fillPressure = as<QComboBox>("ComboBox1");
  // Counted before any key is pressed. By default an editable QComboBox adds the typed text to its
  // items on Enter, which this window must prevent.
  const int items = fillPressure.count();
  for (const char* focus : {"Edit1", "ComboBox1", "Edit10"}) {
    SCOPED_TRACE(focus);
    control(focus).setFocus(Qt::TabFocusReason);
    // 275 is not among the items, so an insertion would raise the count. Comparing with a
    // std::string compares the characters; two char pointers would compare only addresses.
    if (focus == std::string("ComboBox1")) QTest::keyClicks(QApplication::focusWidget(), "275");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) press(key);
    EXPECT_TRUE(window_.isVisible()) << "Escape closed the window";
    // Edit7 is empty at the start and filled by Compute, so it tells whether the command ran.
    EXPECT_EQ(shownText(control("Edit7")), "") << "Enter ran the Compute command";
  }
  EXPECT_EQ(fillPressure.count(), items) << "Enter added the typed text to the list";
  // Suppressing the insertion must not lose the input: the typed pressure still reaches the model.
  EXPECT_EQ(model_.text(Control::ComboBox1), "275");
}

// Cancel closes the window without reporting an error.
TEST_F(WindowBehaviour, CancelClosesTheWindow) {
  click("Button1");
  EXPECT_FALSE(window_.isVisible());
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
