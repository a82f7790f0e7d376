// The dialog "Schilder aus Liste" driven headless on a real sheet: the preview, the column
// names, the assignment to the fields, the first position, and OK filling the sheet and new
// sheets, all stored in the real archive.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QUndoStack>
#include <QTableWidget>
#include <QTest>

#include "Listendateien.h"
#include "Testdaten.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/ansicht/CSchilderAusListe.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "storage/Archiv.h"
#include "tests/support/Bedienelemente.h"
#include "tests/support/Dateien.h"
#include "tests/support/Zugaenglichkeit.h"

namespace varnelo::test {
namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

class Listendialog : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    format_ = pfad("Zehner.mdb");
    legeTypMitArchivAn(format_, 10, 3);
    aktiv_ = zeigeAnsicht(format_);
    aktiv_->erstAktualisierung();
    aktiv_->dokument().Aufkleber[0].Felder[0].Text = "Schon da";
    // 25 names with a header row, as an office keeps them.
    Zeilen zeilen = {{q("Name"), q("Vorname"), q("Ort")}};
    for (int n = 1; n <= 25; ++n) zeilen.push_back({q("Groß %1").arg(n), q("Jürgen"), q("Köln")});
    liste_ = pfad("namen.xlsx");
    schreibeXlsx(liste_, zeilen);
  }
  editor::CSchilderAusListe::Dokumenterzeugung neueAnsicht() {
    return [this](const QString&) {
      // As the program does: a view of the open request, built at once.
      neue_.push_back(std::make_unique<editor::CKelvoView>());
      neue_.back()->erstAktualisierung();
      return neue_.back().get();
    };
  }
  std::vector<storage::GespeicherteZeile> archiv() const { return storage::leseArchivzeilen(editor::archivPfad(format_), 3); }

  std::string format_, liste_;
  std::unique_ptr<editor::CKelvoView> aktiv_;
  std::vector<std::unique_ptr<editor::CKelvoView>> neue_;
};

TEST_F(Listendialog, VorschauSpaltennamenZuordnungUndOkFuellenBogenUndNeueBoegen) {
  editor::CSchilderAusListe dialog(*aktiv_, neueAnsicht());
  auto* vorschau = control<QTableWidget>(dialog, "1404");
  auto* kopf = control<QCheckBox>(dialog, "1403");
  auto* start = control<QSpinBox>(dialog, "1405");
  auto* umfang = control<QLabel>(dialog, "1406");
  std::vector<QComboBox*> felder = {control<QComboBox>(dialog, "1410"), control<QComboBox>(dialog, "1411"),
                                    control<QComboBox>(dialog, "1412")};
  EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("1413")), nullptr);  // three fields, three boxes
  // The first free label is where the list starts.
  EXPECT_EQ(start->value(), 2);

  ASSERT_TRUE(dialog.ladeListe(QString::fromStdString(liste_)));
  EXPECT_EQ(vorschau->columnCount(), 3);
  EXPECT_EQ(vorschau->rowCount(), 8);
  EXPECT_EQ(vorschau->horizontalHeaderItem(0)->text(), q("Spalte 1"));
  EXPECT_EQ(vorschau->item(0, 0)->text(), q("Name"));
  kopf->setChecked(true);
  EXPECT_EQ(vorschau->horizontalHeaderItem(1)->text(), q("Spalte 2: Vorname"));
  // The headings are read whole: each column is at least as wide as its heading.
  for (int s = 0; s < vorschau->columnCount(); ++s)
    EXPECT_GE(vorschau->columnWidth(s), vorschau->horizontalHeader()->fontMetrics().horizontalAdvance(vorschau->horizontalHeaderItem(s)->text()));
  EXPECT_EQ(vorschau->item(0, 0)->text(), q("Groß 1"));
  EXPECT_EQ(felder[2]->itemText(3), q("Spalte 3: Ort"));
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(felder[static_cast<std::size_t>(j)]->currentIndex(), j + 1);  // column n into field n
    EXPECT_EQ(felder[static_cast<std::size_t>(j)]->accessibleName(), q("Feld %1").arg(j + 1));
    EXPECT_TRUE(felder[static_cast<std::size_t>(j)]->accessibleDescription().contains(q("mm von oben")));
  }
  // Field 2 keeps what the labels hold.
  felder[1]->setCurrentIndex(0);
  EXPECT_EQ(dialog.zuordnung(), (editor::Spaltenzuordnung{0, -1, 2}));
  EXPECT_EQ(umfang->text(), q("Aus der Liste werden 25 Schilder: 9 auf diesem Bogen, 16 auf 2 neuen Bögen."));
  start->setValue(9);
  EXPECT_EQ(umfang->text(), q("Aus der Liste werden 25 Schilder: 2 auf diesem Bogen, 23 auf 3 neuen Bögen."));
  felder[0]->setCurrentIndex(0);
  felder[2]->setCurrentIndex(0);
  EXPECT_EQ(umfang->text(), q("Aus der Liste werden 0 Schilder: 0 auf diesem Bogen."));
  felder[0]->setCurrentIndex(1);
  felder[2]->setCurrentIndex(3);
  start->setValue(5);
  EXPECT_EQ(umfang->text(), q("Aus der Liste werden 25 Schilder: 6 auf diesem Bogen, 19 auf 2 neuen Bögen."));

  dialog.bestaetigen();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(meldungen_.texte.isEmpty()) << meldungen_.texte.join(u'|').toStdString();
  ASSERT_EQ(neue_.size(), 2u);
  EXPECT_EQ(aktiv_->dokument().Aufkleber[4].Felder[0].Text, "Groß 1");
  EXPECT_EQ(aktiv_->dokument().Aufkleber[1].Felder[0].Text, "");
  EXPECT_EQ(neue_[1]->dokument().Aufkleber[8].Felder[0].Text, "Groß 25");
  EXPECT_FALSE(neue_[1]->dokument().Aufkleber[9].hatInhalt());

  // Every sheet went into the archive: the label typed before and the 25 names.
  const std::vector<storage::GespeicherteZeile> gespeichert = archiv();
  ASSERT_EQ(gespeichert.size(), 26u);
  EXPECT_EQ(gespeichert[0].felder[0].text, "Schon da");
  for (int n = 1; n <= 25; ++n) {
    EXPECT_EQ(gespeichert[static_cast<std::size_t>(n)].felder[0].text, "Groß " + std::to_string(n));
    EXPECT_EQ(gespeichert[static_cast<std::size_t>(n)].felder[1].text, "");
    EXPECT_EQ(gespeichert[static_cast<std::size_t>(n)].felder[2].text, "Köln");
  }
  for (const auto& ansicht : neue_)
    for (int i = 0; i < 9; ++i) EXPECT_GE(ansicht->dokument().Aufkleber[static_cast<std::size_t>(i)].ArchivNummer, 0);

  // Filling this sheet is one step of its history: undo empties the filled labels and keeps
  // the one typed before, redo fills them again.
  QUndoStack& verlauf = aktiv_->dokument().verlauf();
  ASSERT_TRUE(verlauf.canUndo());
  EXPECT_EQ(verlauf.undoText(), q("Schilder aus Liste"));
  verlauf.undo();
  EXPECT_EQ(aktiv_->dokument().Aufkleber[4].Felder[0].Text, "");
  EXPECT_EQ(aktiv_->dokument().Aufkleber[8].Felder[2].Text, "");
  EXPECT_EQ(aktiv_->dokument().Aufkleber[0].Felder[0].Text, "Schon da");
  verlauf.redo();
  EXPECT_EQ(aktiv_->dokument().Aufkleber[4].Felder[0].Text, "Groß 1");
}

// A list picked by mistake first (an empty file, a list of fewer columns) leaves no field
// without its column when the right list follows; what the user assigned himself stays.
TEST_F(Listendialog, EineVorherGewaehlteListeLaesstKeinFeldOhneSpalte) {
  const std::string leer = pfad("leer.csv"), eine = pfad("eine.csv");
  schreibeTextliste(leer, QString(), Kodierung::Utf8);
  schreibeTextliste(eine, q("Müller\nMeier\n"), Kodierung::Utf8);
  struct Fall {
    const char* name;
    std::string vorher;
    int keineSpalteFuer;  // the field the user sets to no column before the right list, or -1
    editor::Spaltenzuordnung erwartet;
  };
  const std::vector<Fall> faelle = {
      {"zuerst eine leere Datei", leer, -1, {0, 1, 2}},
      {"zuerst eine Liste mit einer Spalte", eine, -1, {0, 1, 2}},
      {"Feld 2 vom Benutzer ohne Spalte", liste_, 1, {0, -1, 2}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    editor::CSchilderAusListe dialog(*aktiv_, neueAnsicht());
    dialog.ladeListe(QString::fromStdString(f.vorher));
    if (f.keineSpalteFuer >= 0) control<QComboBox>(dialog, std::to_string(1410 + f.keineSpalteFuer).c_str())->setCurrentIndex(0);
    ASSERT_TRUE(dialog.ladeListe(QString::fromStdString(liste_)));
    EXPECT_EQ(dialog.zuordnung(), f.erwartet);
  }

  // Through OK into the archive: every column of the right list on the labels.
  editor::CSchilderAusListe dialog(*aktiv_, neueAnsicht());
  dialog.ladeListe(QString::fromStdString(eine));
  ASSERT_TRUE(dialog.ladeListe(QString::fromStdString(liste_)));
  control<QCheckBox>(dialog, "1403")->setChecked(true);
  dialog.bestaetigen();
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  const std::vector<storage::GespeicherteZeile> gespeichert = archiv();
  ASSERT_EQ(gespeichert.size(), 26u);
  EXPECT_EQ(gespeichert[1].felder[0].text, "Groß 1");
  EXPECT_EQ(gespeichert[1].felder[1].text, "Jürgen");
  EXPECT_EQ(gespeichert[1].felder[2].text, "Köln");
}

// When the archive cannot take the labels, the sheets stay open, and the user is told how
// many are left to store and not to run the list again (that would make every label twice).
TEST_F(Listendialog, ArchivNimmtNichtsDannBleibenDieBoegenUndDerBenutzerWeissWarum) {
  schreibeDatei(editor::archivPfad(format_), "kein Archiv");
  editor::CSchilderAusListe dialog(*aktiv_, neueAnsicht());
  ASSERT_TRUE(dialog.ladeListe(QString::fromStdString(liste_)));
  control<QCheckBox>(dialog, "1403")->setChecked(true);
  dialog.bestaetigen();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(neue_.size(), 2u);
  EXPECT_EQ(aktiv_->dokument().Aufkleber[1].Felder[0].Text, "Groß 1");
  EXPECT_EQ(neue_[1]->dokument().Aufkleber[5].Felder[0].Text, "Groß 25");
  EXPECT_EQ(neue_[1]->dokument().Aufkleber[5].ArchivNummer, -1);
  EXPECT_EQ(meldungen_.fehlerTexte.size(), 1) << "the archive's error, once";
  EXPECT_EQ(meldungen_.texte, QStringList{platform::zeichenkette(4155, QStringLiteral("3"))});
}

// A file without a single cell is an empty list, whatever the assignment shows.
TEST_F(Listendialog, LeereDateiNenntDieLeereListe) {
  const std::string leer = pfad("leer.csv");
  schreibeTextliste(leer, QString(), Kodierung::Utf8);
  editor::CSchilderAusListe dialog(*aktiv_, neueAnsicht());
  ASSERT_TRUE(dialog.ladeListe(QString::fromStdString(leer)));
  dialog.bestaetigen();
  EXPECT_EQ(meldungen_.texte, QStringList{platform::zeichenkette(4151, QString::fromStdString(leer))});
  EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(Listendialog, OhneListeOhneZuordnungUndMitKaputterListeBleibtErOffen) {
  editor::CSchilderAusListe dialog(*aktiv_, neueAnsicht());
  dialog.bestaetigen();
  const std::string kaputt = pfad("kaputt.xlsx");
  schreibeDatei(kaputt, leseDatei(liste_).substr(0, 300));
  EXPECT_FALSE(dialog.ladeListe(QString::fromStdString(kaputt)));
  EXPECT_EQ(control<QTableWidget>(dialog, "1404")->rowCount(), 0);
  dialog.bestaetigen();
  ASSERT_TRUE(dialog.ladeListe(QString::fromStdString(liste_)));
  for (const char* feld : {"1410", "1411", "1412"}) control<QComboBox>(dialog, feld)->setCurrentIndex(0);
  dialog.bestaetigen();
  EXPECT_EQ(meldungen_.texte, (QStringList{platform::zeichenkette(4152),
                                           platform::zeichenkette(4141, QString::fromStdString(kaputt)),
                                           platform::zeichenkette(4152), platform::zeichenkette(4153)}));
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(neue_.empty());
  EXPECT_TRUE(archiv().empty());
}

TEST_F(Listendialog, JedesBedienelementHatEinenKlarenNamen) {
  editor::CSchilderAusListe dialog(*aktiv_, neueAnsicht());
  ASSERT_TRUE(dialog.ladeListe(QString::fromStdString(liste_)));
  dialog.show();
  EXPECT_EQ(ohneKlarenNamen(&dialog).join(QStringLiteral(" | ")).toStdString(), "");
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  EXPECT_EQ(listenMitTabInnen(&dialog).join(QStringLiteral(" | ")).toStdString(), "");
}

}  // namespace
}  // namespace varnelo::test
