// Qt's standard dialogs speak German in all three programs: the folder dialog of setup's
// "Durchsuchen" and the label program's file, font, print and page dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include "platform/texte/Sprache.h"

namespace {

// findChildren searches the whole widget tree, so labels and buttons nested deep inside the dialog
// are included.
QStringList texteDerBeschriftungen(QWidget* fenster) {
  QStringList texte;
  for (auto* beschriftung : fenster->findChildren<QLabel*>()) texte << beschriftung->text();
  for (auto* knopf : fenster->findChildren<QAbstractButton*>()) texte << knopf->text();
  return texte;
}

TEST(Sprache, OrdnerdialogSprichtDeutsch) {
  QFileDialog dialog(nullptr, QStringLiteral("Durchsuchen"));
  // Only Qt's own dialog is built from child widgets whose texts can be read here; a native one
  // would show the system's texts.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  const QStringList texte = texteDerBeschriftungen(&dialog);
  // The absence of English alone would also hold for an empty list, so the German texts are
  // checked as well. contains compares whole entries, not parts of them.
  for (const char* englisch : {"Look in:", "Directory:", "Choose", "Cancel"})
    EXPECT_FALSE(texte.contains(QString::fromLatin1(englisch))) << englisch << ": " << texte.join('|').toStdString();
  EXPECT_TRUE(texte.contains(QStringLiteral("Suchen in:"))) << texte.join('|').toStdString();
  EXPECT_TRUE(texte.contains(QStringLiteral("Abbrechen"))) << texte.join('|').toStdString();
}

TEST(Sprache, DruckUndSchriftdialogeSprechenDeutsch) {
  // Print, page setup, preview and font dialogs take their texts from the same catalogue.
  const std::pair<const char*, const char*> faelle[] = {{"QPrintDialog", "Print"},
                                                        {"QPageSetupWidget", "Paper"},
                                                        {"QPrintPreviewDialog", "Print Preview"},
                                                        {"QFontDialog", "&Font"},
                                                        {"QFileDialog", "Look in:"}};
  // translate returns the source text when the catalogue has no entry, so a differing result
  // proves that a translation was found.
  for (const auto& [kontext, text] : faelle)
    EXPECT_NE(QCoreApplication::translate(kontext, text), QString::fromLatin1(text)) << kontext << " " << text;
  EXPECT_EQ(QLocale().language(), QLocale::German);
}

}  // namespace

// Has its own main because the German texts must be installed after the application object exists
// and before a test builds a dialog.
int main(int argc, char** argv) {
  // Qt reads the platform while QApplication is constructed, so this comes first. Offscreen lets
  // the tests run without a display; a value set by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Without the catalogue the run ends here with one clear message instead of a failure in each
  // test.
  if (!varnelo::platform::deutscheOberflaeche(app)) {
    fprintf(stderr, "Qt's German translation (qtbase_de.qm) is not installed\n");
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
