#pragma once
// The program's one message box for errors, ErrorBox: caption, stop icon, the message as plain
// text and a single "OK" button, modal to the whole program. Ctrl+C copies caption, message and
// button as a Windows message box does, on every system. Every caller shows its box through
// ErrorBox::show.
//
// A message that the toolkit's message box shows whole (ErrorBox::reckon) is shown in it:
// ErrorBox::Toolkit. A message that does not fit, for it quotes a long field, is shown in a box
// of the program's own, ErrorBox::Scrolling: the same parts, with the message in a read-only,
// selectable text area that scrolls, so that the box stays within the screen's available area
// with "OK" in reach and every character of the message can still be read.
#include <QDialog>
#include <QFont>
#include <QMargins>
#include <QMessageBox>
#include <QString>

class QPlainTextEdit;
class QPushButton;
class QScreen;

namespace app {

class ErrorBox {
 public:
  // Shows `text` under `caption` and returns when the user has closed the box. `owner` (may be
  // null) decides where the box is placed; the box blocks input to every window of the program
  // either way.
  static void show(const QString& caption, const QString& text, QWidget* owner);

  // What Ctrl+C copies from the box: caption, message and its button between ruled lines.
  static QString copyText(const QString& caption, const QString& text);

  // Whether the toolkit's message box shows a message whole on a screen, and how wide it makes
  // itself for it, reckoned before any box is shown. A message of a screenful at most is laid
  // out by the toolkit's box itself, unshown; a longer one is only measured by the font's
  // advances, as far as a screenful: a message may quote a field of any length, and laying out
  // a million characters takes seconds.
  struct Fit {
    // The toolkit's box shows every line of the message whole, and the box lies within the
    // screen's available area with room for the desktop's frame.
    bool fits = false;
    // The width the toolkit's box takes for the message (its client area), bounded by the room
    // the screen has.
    int boxWidth = 0;
    // The message is longer than the widest box could show on the screen: measuring stopped
    // there.
    bool overflowsScreen = false;
    // The font of the toolkit's box's message.
    QFont font;
  };
  static Fit reckon(const QString& caption, const QString& text, const QScreen& screen);

  // The room the toolkit leaves for a frame when it places a dialog: a title bar of up to 40
  // pixels and sides of up to 10.
  static constexpr int frameTop = 40;
  static constexpr int frameSide = 10;

  // The toolkit's message box, for a message it shows whole.
  class Toolkit : public QMessageBox {
   public:
    Toolkit(const QString& caption, const QString& text, QWidget* owner);

   protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
  };

  // The program's own box, for any other message.
  class Scrolling : public QDialog {
   public:
    // `fit`: the reckoning for the message, whose width and font the box takes.
    Scrolling(const QString& caption, const QString& text, const Fit& fit, QWidget* owner);

    const QString& text() const { return text_; }
    QPushButton* okButton() const { return ok_; }
    QPlainTextEdit* textArea() const { return textArea_; }

   protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

   private:
    int heightOfMessage(int most) const;
    int boxHeight(int textHeight) const;
    void fitIntoScreen();
    void keepOnScreen();
    QMargins frameRoom() const;
    void placeWithin(const QRect& area);

    QString text_;
    QPlainTextEdit* textArea_;
    QWidget* icon_;
    QPushButton* ok_;
    // How often the box has moved itself back onto the screen since it was shown.
    int corrections_ = 0;
  };
};

}  // namespace app
