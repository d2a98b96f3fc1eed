#pragma once
// A single-line edit field that selects its whole text whenever the focus enters it other than
// by a mouse click (Tab, Shift+Tab, a mnemonic, the program), so typing replaces the value.
#include <QLineEdit>
#include <limits>

namespace window {

// A field or list line takes a text of any length (Qt's default cuts at 32,767 characters).
inline constexpr int unlimitedTextLength = std::numeric_limits<int>::max();

class EditField : public QLineEdit {
  Q_OBJECT

 public:
  explicit EditField(QWidget* parent = nullptr);

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

// Whether the focus entering a field for `reason` selects its whole text. A mouse click places
// the cursor instead; a window that becomes active again, or a closed popup, gives the focus
// back to where it was and keeps the selection the user left.
bool selectsAllOnFocus(Qt::FocusReason reason);

}  // namespace window
