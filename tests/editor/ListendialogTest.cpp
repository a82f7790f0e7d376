// The dialog "Schilder aus Liste" driven headless on a real sheet: the preview, the column
// names, the assignment to the fields, the first position, and OK filling the sheet and new
// sheets, all stored in the real archive.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>
#include <filesystem>

#include "Ansichtdaten.h"
#include "Listendateien.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/ansicht/CSchilderAusListe.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "tests/support/Bedienelemente.h"
#include "tests/support/Dateien.h"
#include "tests/support/Zugaenglichkeit.h"

namespace varnelo::test {

namespace tn = platform::textnummer;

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
  std::vector<storage::GespeicherteZeile> archiv() const {
    return storage::archivablage(editor::archivPfad(format_)).leseArchivzeilen(editor::archivPfad(format_), 3);
  }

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
    EXPECT_GE(vorschau->columnWidth(s),
              vorschau->horizontalHeader()->fontMetrics().horizontalAdvance(vorschau->horizontalHeaderItem(s)->text()));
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

  // Filling a sheet is one step of its own history, named for what it covers: undo empties
  // the filled labels and keeps the one typed before, redo fills them again.
  QUndoStack& verlauf = aktiv_->dokument().verlauf();
  ASSERT_TRUE(verlauf.canUndo());
  EXPECT_EQ(verlauf.undoText(), q("Schilder aus Liste, nur dieser Bogen (1 von 3)"));
  EXPECT_EQ(neue_[1]->dokument().verlauf().undoText(), q("Schilder aus Liste, nur dieser Bogen (3 von 3)"));
  EXPECT_FALSE(aktiv_->dokument().hatUngespeicherteAenderungen()) << "every sheet is stored";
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
    if (f.keineSpalteFuer >= 0)
      control<QComboBox>(dialog, std::to_string(1410 + f.keineSpalteFuer).c_str())->setCurrentIndex(0);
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
  EXPECT_EQ(meldungen_.texte, QStringList{platform::zeichenkette(tn::BoegenUngespeichert, QStringLiteral("3"))});
}

// Return in the list's field is how a user confirms a typed name: it loads and shows the
// list, and only OK makes labels of it.
TEST_F(Listendialog, ReturnImListenfeldLaedtDieListeUndNimmtNichtsAn) {
  editor::CSchilderAusListe dialog(*aktiv_, neueAnsicht());
  dialog.show();
  auto* datei = control<QLineEdit>(dialog, "1401");
  datei->setFocus();
  QTest::keyClicks(datei, QString::fromStdString(liste_));
  QTest::keyClick(datei, Qt::Key_Return);
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(control<QTableWidget>(dialog, "1404")->rowCount(), 8) << "the list is shown";
  EXPECT_TRUE(control<QLabel>(dialog, "1406")->text().startsWith(q("Aus der Liste werden 26 Schilder")));
  QTest::keyClick(datei, Qt::Key_Enter);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(neue_.empty());
  EXPECT_TRUE(archiv().empty());
  EXPECT_TRUE(meldungen_.texte.isEmpty()) << meldungen_.texte.join(u'|').toStdString();
}

// A field without a column comes onto every label as the first label shows it (here a year
// field), on this sheet and on the new ones; a label's own text there stays. The list starts
// at the first label free for the assignment shown.
TEST_F(Listendialog, FeldOhneSpalteKommtAufJedesSchild) {
  editor::CKelvoDoc& d = aktiv_->dokument();
  d.Aufkleber[0].Felder[0].Text.clear();
  d.Aufkleber[0].Felder[1].Typ = editor::FeldTyp::Jahreszahl;
  d.Aufkleber[0].Felder[1].Text = "2027";
  d.Aufkleber[3].Felder[1].Text = "eigen";
  Zeilen zeilen;
  for (int n = 1; n <= 12; ++n) zeilen.push_back({q("Akte %1").arg(n), q("Köln")});
  const std::string liste = pfad("akten.xlsx");
  schreibeXlsx(liste, zeilen);

  editor::CSchilderAusListe dialog(*aktiv_, neueAnsicht());
  auto* start = control<QSpinBox>(dialog, "1405");
  EXPECT_EQ(start->value(), 2) << "before a list: the first label without contents";
  ASSERT_TRUE(dialog.ladeListe(QString::fromStdString(liste)));
  control<QComboBox>(dialog, "1411")->setCurrentIndex(0);
  control<QComboBox>(dialog, "1412")->setCurrentIndex(2);
  ASSERT_EQ(dialog.zuordnung(), (editor::Spaltenzuordnung{0, -1, 1}));
  EXPECT_EQ(start->value(), 1) << "label 1 is free for this assignment";
  dialog.bestaetigen();
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(neue_.size(), 1u);

  const std::vector<storage::GespeicherteZeile> gespeichert = archiv();
  ASSERT_EQ(gespeichert.size(), 12u);
  for (std::size_t n = 0; n < gespeichert.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(gespeichert[n].felder[0].text, "Akte " + std::to_string(n + 1));
    EXPECT_EQ(gespeichert[n].felder[1].text, n == 3 ? "eigen" : "2027");
    EXPECT_EQ(gespeichert[n].felder[2].text, "Köln");
  }
  EXPECT_EQ(neue_[0]->dokument().Aufkleber[1].Felder[1].Typ, editor::FeldTyp::Jahreszahl);
  EXPECT_EQ(d.Aufkleber[5].Felder[1].Typ, editor::FeldTyp::Jahreszahl);
}

// The list changes on disk between loading it and OK. Changed in place, it is named in a
// message and no sheet takes a row; written anew under its name (an office saves so: a new file
// renamed over it), the labels are the rows the preview counted, from the list as it was loaded.
TEST_F(Listendialog, EineInzwischenGeaenderteListe) {
  struct Fall {
    const char* name;
    bool anOrtUndStelle;
  };
  for (const Fall& f : {Fall{"an Ort und Stelle", true}, Fall{"neue Datei unter dem Namen", false}}) {
    SCOPED_TRACE(f.name);
    meldungen_.texte.clear();
    neue_.clear();
    const std::string liste = pfad("wechsel.csv");
    QString text = q("Name\n");
    for (int n = 1; n <= 25; ++n) text += q("Groß %1\n").arg(n);
    schreibeTextliste(liste, text, Kodierung::Utf8);
    editor::CSchilderAusListe dialog(*aktiv_, neueAnsicht());
    ASSERT_TRUE(dialog.ladeListe(QString::fromStdString(liste)));
    control<QCheckBox>(dialog, "1403")->setChecked(true);
    const std::string andere = pfad("andere.csv");
    schreibeTextliste(f.anOrtUndStelle ? liste : andere, q("Name\nNeu 1\nNeu 2\n"), Kodierung::Utf8);
    if (!f.anOrtUndStelle) std::filesystem::rename(andere, liste);
    dialog.bestaetigen();
    if (f.anOrtUndStelle) {
      EXPECT_EQ(meldungen_.texte, QStringList{platform::zeichenkette(4181, QString::fromStdString(liste))});
      EXPECT_NE(dialog.result(), QDialog::Accepted);
      EXPECT_TRUE(neue_.empty());
      EXPECT_EQ(aktiv_->dokument().Aufkleber[1].Felder[0].Text, "");
    } else {
      EXPECT_TRUE(meldungen_.texte.isEmpty()) << meldungen_.texte.join(u'|').toStdString();
      ASSERT_EQ(neue_.size(), 2u);
      EXPECT_EQ(aktiv_->dokument().Aufkleber[1].Felder[0].Text, "Groß 1");
      EXPECT_EQ(neue_[1]->dokument().Aufkleber[5].Felder[0].Text, "Groß 25");
    }
  }
}

// A file without a single cell is an empty list, whatever the assignment shows.
TEST_F(Listendialog, LeereDateiNenntDieLeereListe) {
  const std::string leer = pfad("leer.csv");
  schreibeTextliste(leer, QString(), Kodierung::Utf8);
  editor::CSchilderAusListe dialog(*aktiv_, neueAnsicht());
  ASSERT_TRUE(dialog.ladeListe(QString::fromStdString(leer)));
  dialog.bestaetigen();
  EXPECT_EQ(meldungen_.texte, QStringList{platform::zeichenkette(tn::ListeOhneText, QString::fromStdString(leer))});
  EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// The preview says which encoding a text list was read in, and names the rows whose damaged
// bytes it shows as U+FFFD; a sheet has no encoding to tell.
TEST_F(Listendialog, VorschauNenntDieKodierung) {
  editor::CSchilderAusListe dialog(*aktiv_, neueAnsicht());
  dialog.show();
  auto* kodierung = control<QLabel>(dialog, "1407");
  EXPECT_FALSE(kodierung->isVisible());
  struct Fall {
    const char* name;
    std::string bytes;
    QString hinweis;
  };
  const std::vector<Fall> faelle = {
      {"Windows-1252", "Name;Ort\nM\xfcller;K\xf6ln\n", platform::zeichenkette(tn::ListeGelesenAls, q("Windows-1252"))},
      {"UTF-8 mit einem falschen Byte", "Name;Ort\nM\xc3\xbcller;K\xc3\xb6ln\nJ\xf6rg;Ulm\n",
       platform::zeichenkette(tn::UngueltigeBytes, platform::zeichenkette(tn::InZeile, q("3")))},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string datei = pfad("kodierung.csv");
    schreibeDatei(datei, f.bytes);
    ASSERT_TRUE(dialog.ladeListe(QString::fromStdString(datei)));
    EXPECT_TRUE(kodierung->isVisible());
    EXPECT_EQ(kodierung->text(), f.hinweis);
    EXPECT_EQ(control<QTableWidget>(dialog, "1404")->item(1, 0)->text(), q("Müller"));
  }
  ASSERT_TRUE(dialog.ladeListe(QString::fromStdString(liste_)));
  EXPECT_FALSE(kodierung->isVisible());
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
  EXPECT_EQ(meldungen_.texte,
            (QStringList{platform::zeichenkette(tn::ListeWaehlen),
                         platform::zeichenkette(tn::ListeBeschaedigt, QString::fromStdString(kaputt)),
                         platform::zeichenkette(tn::ListeWaehlen), platform::zeichenkette(tn::SpalteZuordnen)}));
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
