// A bare Qt Widgets window of the calculator's make-up, the yardstick for its start-up time and
// memory: the same controls of the same kinds at the same places, in the same fonts asked for by
// the same names, on a scroll area, shown maximized with the program icon set before the show;
// but plain Qt widgets with their names as texts, and no form model, no commands, no error
// report.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStringList>

#include "app/program_identity.h"
#include "form/window/window_fonts.h"
#include "form/window_layout.h"

namespace {

QWidget* plainWidget(const form::ControlLayout& layout, const QString& name, QWidget* parent) {
  switch (layout.kind) {
    case form::ControlKind::Label:
      return new QLabel(name, parent);
    case form::ControlKind::EditField:
      return new QLineEdit(name, parent);
    case form::ControlKind::DropDownList: {
      auto* list = new QComboBox(parent);
      list->setEditable(true);
      list->addItems({"1", "10", "20", "40", "60", "80", "100"});
      return list;
    }
    case form::ControlKind::PushButton:
      return new QPushButton(name, parent);
    case form::ControlKind::RadioButton:
      return new QRadioButton(name, parent);
    case form::ControlKind::CheckBox:
      return new QCheckBox(name, parent);
    case form::ControlKind::GroupFrame:
      return new QGroupBox(parent);
    case form::ControlKind::Bevel: {
      auto* bevel = new QFrame(parent);
      bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
      return bevel;
    }
  }
  return new QWidget(parent);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setWindowIcon(app::mainIcon());
  QScrollArea window;
  window.setWindowTitle(QStringLiteral("bare window"));
  auto* content = new QWidget;
  for (const form::ControlLayout& layout : form::windowControls()) {
    const QString name =
        QString::fromUtf8(layout.name.data(), static_cast<qsizetype>(layout.name.size()));
    QWidget* widget = plainWidget(layout, name, content);
    widget->setFont(window::qtFont(form::fontStyle(layout.font)));
    widget->move(layout.x, layout.y);
    if (layout.width && layout.height)
      widget->resize(*layout.width, *layout.height);
    else
      widget->adjustSize();
  }
  content->resize(777, form::windowProperties.contentHeight);
  window.setWidget(content);
  window.showMaximized();
  return QApplication::exec();
}
