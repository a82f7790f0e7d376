// The brand dialog and the new-label dialog, driven like a user through their controls.
#include <sys/stat.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "Testdaten.h"
#include "controls/Hilfeaufruf.h"
#include "editor/ansicht/CMarkenauswahl.h"
#include "editor/ansicht/CNeu.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "tests/support/Bedienelemente.h"
#include "tests/support/Zugaenglichkeit.h"

namespace varnelo::test {
namespace {

// Clicks go to the viewport because visualItemRect answers in its coordinates. The row needs a
// laid-out place on screen, so callers show the dialog first.
void doppelklick(QListWidget* liste, int zeile) {
  QRect r = liste->visualItemRect(liste->item(zeile));
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, r.center());
}

// Catches requests for help pages in seiten_ instead of opening them, on top of the data folder
// that Datenordner provides.
class Hilfeknopf : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    controls::setzeZeigeHilfeThema([this](const QString& seite) { seiten_ << seite; });
  }
  // The handler set in SetUp captures this fixture, so it has to be taken out before the fixture
  // is destroyed; a later help click would otherwise reach a dead object.
  void TearDown() override { controls::setzeZeigeHilfeThema(nullptr); }
  QStringList seiten_;
};

using Markenauswahl = Hilfeknopf;

// The constructor itself writes the missing list, before anything is shown. The name passed in
// decides the preselected row: "Zweckform" is the second of the two default brands, so plain OK
// returns it.
TEST_F(Markenauswahl, LegtFehlendeMarkenlisteAnUndWaehltDieAktuelleMarke) {
  ASSERT_FALSE(platform::dateiExistiert(pfad("Marken.mdb")));
  editor::CMarkenauswahl dialog(QStringLiteral("Zweckform"));
  EXPECT_TRUE(platform::dateiExistiert(pfad("Marken.mdb")));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Markenauswahl"));
  auto* liste = control<QListWidget>(dialog, "1165");
  ASSERT_EQ(liste->count(), 2);
  EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Kestra"));
  ASSERT_EQ(liste->selectedItems().size(), 1);
  EXPECT_EQ(liste->selectedItems()[0]->text(), QStringLiteral("Zweckform"));

  // Controls are fetched by their id: "1" confirms in both dialogs, "1038" asks for help, and "2"
  // closes the brand dialog.
  control<QPushButton>(dialog, "1")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.gewaehlteMarke().name, "Zweckform");
  EXPECT_TRUE(meldungen_.texte.isEmpty());
}

TEST_F(Markenauswahl, OhneAuswahlMeldung1184UndVerzeichnisMitSchraegstrich) {
  // Rows are given as name, directory, text. The directory is stored with a trailing backslash and
  // must come back with a slash: "Zweckform\" is read as "Zweckform/".
  legeMarkenAn(pfad("Marken.mdb"), {{"Kestra", "Kestra\\", "Ordnerrücken von Kestra"},
                                    {"Zweckform", "Zweckform\\", "Ordnerrücken von Zweckform"}});
  editor::CMarkenauswahl dialog(QStringLiteral("kestra"));  // exact match only: nothing selected
  dialog.show();
  auto* liste = control<QListWidget>(dialog, "1165");
  EXPECT_TRUE(liste->selectedItems().isEmpty());

  control<QPushButton>(dialog, "1")->click();
  // Fatal, because the next line reads element 0 and must not run on an empty list.
  ASSERT_EQ(meldungen_.texte.size(), 1);
  EXPECT_EQ(meldungen_.texte[0], platform::zeichenkette(1184));
  EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";

  // A double click selects the row and confirms in one go, so the same dialog that has just
  // refused OK now closes with the second brand.
  doppelklick(liste, 1);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const editor::Marke& marke = dialog.gewaehlteMarke();
  EXPECT_EQ(marke.name, "Zweckform");
  EXPECT_EQ(marke.verzeichnis, "Zweckform/");
  EXPECT_EQ(marke.text, "Ordnerrücken von Zweckform");
}

// A data directory copied with other letter case ("MARKEN.MDB") keeps its brands: the list
// is read from that file, and no second, default one is created beside it.
TEST_F(Markenauswahl, MarkenlisteInAndererSchreibweise) {
  legeMarkenAn(pfad("MARKEN.MDB"), {{"Eigene", "Eigene\\", "Ordnerrücken, eigene"}});
  editor::CMarkenauswahl dialog(QStringLiteral("Eigene"));
  // This only means something while dateiExistiert compares the exact spelling; a lookup that
  // ignored case would find "MARKEN.MDB" and fail here.
  EXPECT_FALSE(platform::dateiExistiert(pfad("Marken.mdb")));
  auto* liste = control<QListWidget>(dialog, "1165");
  ASSERT_EQ(liste->count(), 1);
  control<QPushButton>(dialog, "1")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.gewaehlteMarke().verzeichnis, "Eigene/");
  EXPECT_EQ(dialog.gewaehlteMarke().text, "Ordnerrücken, eigene");
}

TEST_F(Markenauswahl, KnoepfeBeschriftungUndHilfe) {
  editor::CMarkenauswahl dialog(QString{});
  auto* liste = control<QListWidget>(dialog, "1165");
  auto* beschriftung = dialog.findChild<QLabel*>();
  ASSERT_NE(beschriftung, nullptr);
  EXPECT_EQ(beschriftung->buddy(), liste);
  // The name assistive tools get for the list is the text of its label, which is why the buddy
  // link above matters.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(liste)->text(QAccessible::Name), QStringLiteral("Marken:"));
  EXPECT_EQ(control<QPushButton>(dialog, "2")->text(), QStringLiteral("Schließen"));
  control<QPushButton>(dialog, "1038")->click();
  EXPECT_EQ(seiten_, QStringList{QStringLiteral("Markenauswahl.htm")});
  dialog.show();
  control<QPushButton>(dialog, "2")->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// Sets up a brand with two label types, of which only Typ A has a template database, and an
// opening request filled with values the dialog has to replace.
class NeuesSchild : public Hilfeknopf {
 protected:
  void SetUp() override {
    Hilfeknopf::SetUp();
    // The order here is name, text, directory, unlike the rows of legeMarkenAn, which put the
    // directory second.
    editor::anwendung().marke = {"Kestra", "Ordnerrücken von Kestra", "Kestra/"};
    // The directory has to exist before the databases below are created in it. A failure here is
    // fatal, and the test body is then not run.
    ASSERT_EQ(mkdir(pfad("Kestra").c_str(), 0755), 0);
    legeKatalogAn(pfad("Kestra/Database.mdb"), {{"A.mdb", "Typ A"}, {"B.mdb", "Typ B"}});
    // Typ A is built with 10 where Typ B has 4; the 10 is what the request's anzahl must show
    // after Typ A is chosen.
    schildtyp::erstelleFormatdatenbank(bogen(pfad("Kestra/A.mdb"), 10, 2));
    schildtyp::erstelleFormatdatenbank(bogen(pfad("Kestra/B.mdb"), 4, 2));
    // The template file is named after the type's file with "V_" in front: "A.mdb" gives
    // "V_A.mdb". The templates are offered in the order they are added, so "Erste" has index 0 and
    // "Zweite" index 1.
    legeArchivAn(pfad("Kestra/V_A.mdb"), 2);
    legeVorlageAn(pfad("Kestra/V_A.mdb"), "Erste");
    legeVorlageAn(pfad("Kestra/V_A.mdb"), "Zweite");
    // Mode and positions start with values no accepted dialog may leave behind, so a field it
    // forgot to write shows up in the tests.
    editor::anwendung().auftrag.modus = editor::Oeffnungsmodus::NeueVorlage;
    editor::anwendung().auftrag.positionen.fill(7);
  }
  // The callback the dialog uses to create a document. It only notes the title, so a test can tell
  // that confirming asked for one document and a refusal for none. It captures the fixture and
  // must not outlive the test.
  editor::CNeu::Dokumenterzeugung merke() {
    return [this](const QString& titel) { titel_ << titel; };
  }
  QStringList titel_;
};

TEST_F(NeuesSchild, VorlagenNurBeiTypenMitVorlagendatenbank) {
  editor::CNeu dialog(merke());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Neues Schild"));
  EXPECT_EQ(control<QLabel>(dialog, "1166")->text(), QStringLiteral("Ordnerrücken von Kestra"));
  auto* typen = control<QListWidget>(dialog, "1000");
  auto* benutzen = control<QCheckBox>(dialog, "1001");
  auto* vorlagen = control<QComboBox>(dialog, "1003");
  ASSERT_EQ(typen->count(), 2);
  EXPECT_FALSE(benutzen->isChecked());
  // Each type keeps its whole name: the list is as wide as the longest, the name is the tool tip.
  for (int i = 0; i < typen->count(); ++i) {
    EXPECT_EQ(typen->item(i)->toolTip(), typen->item(i)->text());
    EXPECT_GE(typen->minimumWidth(), typen->fontMetrics().horizontalAdvance(typen->item(i)->text()));
  }
  EXPECT_EQ(typen->textElideMode(), Qt::ElideMiddle);
  // The first type is chosen on opening, and with it its templates are offered.
  ASSERT_EQ(typen->selectedItems().size(), 1);
  EXPECT_EQ(typen->currentRow(), 0);
  EXPECT_TRUE(vorlagen->isEnabled());
  ASSERT_EQ(vorlagen->count(), 2);
  EXPECT_EQ(vorlagen->currentText(), QStringLiteral("Erste"));

  // Ticked first, so that the change to Typ B can be seen to clear it again.
  benutzen->click();
  typen->setCurrentRow(1);  // no "V_B.mdb"
  EXPECT_FALSE(vorlagen->isEnabled());
  EXPECT_EQ(vorlagen->count(), 0);
  EXPECT_FALSE(benutzen->isChecked());
  // Ticking the box enables the combo box even though it has no entries; this is how a user gets
  // to message 1161.
  benutzen->click();
  EXPECT_TRUE(vorlagen->isEnabled());
}

// With the box clear, a missing type gives 1158. With the box set, both the template and the type
// are missing, and 1161 alone appears. Neither refusal closes the dialog or creates a document.
TEST_F(NeuesSchild, Meldung1161VorMeldung1158) {
  editor::CNeu dialog(merke());
  dialog.show();
  auto* benutzen = control<QCheckBox>(dialog, "1001");
  auto* ok = control<QPushButton>(dialog, "1");
  // The dialog opens with the first type chosen, so the selection has to be removed to get the
  // refusal.
  control<QListWidget>(dialog, "1000")->clearSelection();
  ok->click();
  benutzen->click();  // set, with an empty template list and no type chosen
  ok->click();
  ASSERT_EQ(meldungen_.texte.size(), 2);
  EXPECT_EQ(meldungen_.texte[0], platform::zeichenkette(1158));
  EXPECT_EQ(meldungen_.texte[1], platform::zeichenkette(1161));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(titel_.isEmpty());
}

TEST_F(NeuesSchild, MitVorlageFuelltDenAuftrag) {
  editor::CNeu dialog(merke());
  dialog.show();
  control<QListWidget>(dialog, "1000")->setCurrentRow(0);
  control<QCheckBox>(dialog, "1001")->click();
  control<QComboBox>(dialog, "1003")->setCurrentIndex(1);
  control<QPushButton>(dialog, "1")->click();

  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(titel_, QStringList{QStringLiteral("Typ A")});
  const editor::Oeffnungsauftrag& a = editor::anwendung().auftrag;
  EXPECT_EQ(a.formatDatei, pfad("Kestra/A.mdb"));
  EXPECT_EQ(a.vorlagenPfad, pfad("Kestra/V_A.mdb"));
  // Index 1, "Zweite", lands in the first position, and the other positions checked go from 7 to
  // -1, which stands for empty.
  EXPECT_EQ(a.positionen[0], 1);
  EXPECT_EQ(a.positionen[1], -1);
  EXPECT_EQ(a.positionen[98], -1);
  EXPECT_EQ(a.anzahl, 10);
  EXPECT_EQ(a.modus, editor::Oeffnungsmodus::Normal);
}

// Typ B has no templates and the box stays clear, so the template path is empty and every position
// becomes -1. The title is the catalogue's description, while the file path joins the brand's
// directory and the catalogue's file name.
TEST_F(NeuesSchild, OhneVorlageAllePositionenLeer) {
  editor::CNeu dialog(merke());
  dialog.show();
  doppelklick(control<QListWidget>(dialog, "1000"), 1);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(titel_, QStringList{QStringLiteral("Typ B")});
  const editor::Oeffnungsauftrag& a = editor::anwendung().auftrag;
  EXPECT_EQ(a.formatDatei, pfad("Kestra/B.mdb"));
  EXPECT_TRUE(a.vorlagenPfad.empty());
  for (int p : a.positionen) EXPECT_EQ(p, -1);
  EXPECT_EQ(a.modus, editor::Oeffnungsmodus::Normal);
  EXPECT_TRUE(meldungen_.texte.isEmpty());
}

TEST_F(NeuesSchild, MarkeOhneKatalogZeigtKeineTypen) {
  // Replaces the brand from SetUp before the dialog is built. No directory "Leer" is created, so
  // there is no catalogue to read; that counts as an empty type list, not as an error, and only OK
  // brings up a message.
  editor::anwendung().marke = {"Leer", "Ordnerrücken ohne Typen", "Leer/"};
  editor::CNeu dialog(merke());
  dialog.show();
  EXPECT_EQ(control<QListWidget>(dialog, "1000")->count(), 0);
  EXPECT_TRUE(meldungen_.fehlerTexte.isEmpty());
  control<QPushButton>(dialog, "1")->click();
  EXPECT_EQ(meldungen_.texte, QStringList{platform::zeichenkette(1158)});
  control<QPushButton>(dialog, "1038")->click();
  EXPECT_EQ(seiten_, QStringList{QStringLiteral("Neu.htm")});
}

TEST_F(NeuesSchild, JedesBedienelementHatEinenKlarenNamen) {
  editor::CNeu neu(merke());
  // No brand list exists in this fixture, so this constructor creates the default one, which
  // contains "Kestra".
  editor::CMarkenauswahl marken(QStringLiteral("Kestra"));
  for (QDialog* dialog : std::initializer_list<QDialog*>{&neu, &marken}) {
    dialog->show();
    // Comparing the joined names with an empty string makes a failure print the controls
    // concerned.
    EXPECT_EQ(ohneKlarenNamen(dialog).join(QStringLiteral(" | ")).toStdString(), "")
        << dialog->windowTitle().toStdString();
    dialog->activateWindow();
    // The second check runs only once the window is active; if it does not become active, the test
    // ends here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_EQ(listenMitTabInnen(dialog).join(QStringLiteral(" | ")).toStdString(), "")
        << dialog->windowTitle().toStdString();
    // Hidden before the next round, so that only one of the two dialogs is on screen at a time.
    dialog->hide();
  }
}

}  // namespace
}  // namespace varnelo::test
