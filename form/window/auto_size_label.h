#pragma once
// A one-line label that always has the size of its text: no word wrap, blanks (double and
// trailing ones included) kept and measured, and an empty text measured as a single blank.
#include <QLabel>

namespace window {

class AutoSizeLabel : public QLabel {
  Q_OBJECT

 public:
  explicit AutoSizeLabel(QWidget* parent = nullptr);

  // Shows `text` and takes its size at once; the left edge stays where it is.
  void setCaption(const QString& text);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void fitToText();
};

}  // namespace window
