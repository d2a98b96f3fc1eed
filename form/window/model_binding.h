#pragma once
// Keeps the window's widgets and the form model the same.
//
// Every text the user changes, by typing, pasting, picking a list item or through the
// accessibility interface, goes into the model at once, so a command never reads a stale text.
// Every change the model reports is shown by its widget. Selecting a mode radio button, however
// it gets selected, runs the mode selection of the model through the command runner.
#include <QObject>
#include <array>
#include <functional>

#include "form/command_runner.h"
#include "form/form_model.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace window {

class AutoSizeLabel;

class ModelBinding : public QObject {
  Q_OBJECT

 public:
  // Finds the widget of a control.
  using WidgetLookup = std::function<QWidget*(form::Control control)>;

  // Shows the model's contents in the widgets and observes the model until destroyed. The model
  // must outlive the binding.
  ModelBinding(form::FormModel& model, const WidgetLookup& widgetOf, form::CommandRunner runner,
               QObject* parent = nullptr);
  ~ModelBinding() override;

  ModelBinding(const ModelBinding&) = delete;
  ModelBinding& operator=(const ModelBinding&) = delete;

 private:
  struct Widgets {
    QLineEdit* edit = nullptr;
    QComboBox* list = nullptr;
    AutoSizeLabel* label = nullptr;
    QAbstractButton* button = nullptr;
  };

  void bind(form::Control control, QWidget& widget);
  void show(form::Control control, form::Change change);
  void showText(form::Control control);
  void showModeSelection();
  void takeText(form::Control control, const QString& text);
  void selectMode(form::Control radioButton);
  Widgets& widgets(form::Control control);

  form::FormModel& model_;
  form::CommandRunner runner_;
  std::array<Widgets, form::dataControlCount> widgets_{};
  // Set while the model's state is being shown, so the widgets' own signals are not fed back.
  bool showing_ = false;
};

}  // namespace window
