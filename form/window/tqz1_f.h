#pragma once
// The main window qz1_f: every control of the form on one scrollable surface, showing the form
// model and running the commands on it.
//
// Lengths are the layout description's pixels taken as Qt's device-independent pixels, so on a
// screen of higher density Qt scales positions, sizes and fonts together.
#include <QString>
#include <QWidget>
#include <array>
#include <string_view>

#include "form/command_runner.h"
#include "form/form_model.h"

namespace window {
class ModelBinding;
class ScrollSurface;
}  // namespace window

class Tqz1_f : public QWidget {
  Q_OBJECT

 public:
  // Creates the window hidden, in its restored bounds, showing `model`, which must outlive it.
  Tqz1_f(form::FormModel& model, form::CommandRunner runner, QWidget* parent = nullptr);
  ~Tqz1_f() override;

  Tqz1_f(const Tqz1_f&) = delete;
  Tqz1_f& operator=(const Tqz1_f&) = delete;

  // The window's first activation: assigns the captions (the same the controls were created
  // with) and maximizes the window.
  void FormActivate();
  // "Abbruch": closes the window.
  void Button1Click();
  // "Berechnen": runs the Compute command.
  void Button2Click();

  // The widget of a control of the window.
  QWidget* control(form::Control control) const;
  window::ScrollSurface& surface() const { return *surface_; }

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void createControls();
  void assignCaptions();
  void showReadableColours();
  void chainTabStops();
  void focusFirstStop();
  bool isRestored() const;
  void fitRestoredBoundsToFrame();

  form::FormModel& model_;
  form::CommandRunner runner_;
  window::ScrollSurface* surface_;
  std::array<QWidget*, form::controlCount> controls_{};
  window::ModelBinding* binding_ = nullptr;
  QWidget* firstStop_ = nullptr;
  bool activated_ = false;
  bool restoredBoundsFitted_ = false;
};
