// Qt's own texts in German: the context menus of the fields and lists, the scroll bars' menus,
// and the error box keeps its "OK".
#include "app/startup.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

#include "app/error_report.h"
#include "blend/errors.h"
#include "box_probe.h"
#include "test_application.h"

namespace {

// The entries of a menu as the user reads them: without the mnemonic marks and shortcuts.
QStringList entriesOf(QMenu& menu) {
  QStringList entries;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    entries << text.remove(QLatin1Char('&'));
  }
  return entries;
}

QStringList contextMenuOf(QLineEdit& line) {
  const std::unique_ptr<QMenu> menu(line.createStandardContextMenu());
  return entriesOf(*menu);
}

const QStringList germanEditEntries{
    QStringLiteral("Rückgängig"), QStringLiteral("Ausschneiden"),
    QStringLiteral("Kopieren"),   QStringLiteral("Einfügen"),
    QStringLiteral("Löschen"),    QStringLiteral("Alles auswählen")};

class QtTexts : public testing::Test {
 protected:
  void SetUp() override { shelltest::testApplication(); }
  // Later tests in the same process see Qt's own texts again.
  void TearDown() override {
    for (QTranslator* translator : shelltest::testApplication().findChildren<QTranslator*>())
      delete translator;
  }
};

TEST_F(QtTexts, FieldAndListMenusReadGerman) {
  ASSERT_TRUE(app::installGermanQtTexts(shelltest::testApplication()))
      << "is qt6-translations-l10n installed?";
  QLineEdit field(QStringLiteral("20,8"));
  QComboBox list;
  list.setEditable(true);
  list.setEditText(QStringLiteral("200"));
  for (QLineEdit* line : {&field, list.lineEdit()}) {
    const QStringList entries = contextMenuOf(*line);
    for (const QString& entry : germanEditEntries)
      EXPECT_TRUE(entries.contains(entry))
          << entry.toStdString() << " missing in " << entries.join(u", ").toStdString();
  }
  // The scroll bars' menus take their texts from the same translation.
  EXPECT_EQ(QCoreApplication::translate("QScrollBar", "Scroll here"),
            QStringLiteral("Hierher scrollen"));
}

TEST_F(QtTexts, ErrorBoxKeepsItsOkButton) {
  ASSERT_TRUE(app::installGermanQtTexts(shelltest::testApplication()));
  shelltest::BoxProbe probe;
  app::runReportingErrors(QStringLiteral("Quozmar"), [] { throw blend::Error("x"); });
  ASSERT_EQ(probe.boxes().size(), 1u);
  EXPECT_EQ(probe.boxes().front().buttons, QStringList{QStringLiteral("OK")});
}

TEST_F(QtTexts, MissingTranslationLeavesQtsEnglishTexts) {
  const QTemporaryDir empty;
  EXPECT_FALSE(app::installGermanQtTexts(shelltest::testApplication(), empty.path()));
  QLineEdit field(QStringLiteral("20,8"));
  const QStringList entries = contextMenuOf(field);
  EXPECT_TRUE(entries.contains(QStringLiteral("Copy"))) << entries.join(u", ").toStdString();
  EXPECT_TRUE(entries.contains(QStringLiteral("Select All")));
}

}  // namespace
