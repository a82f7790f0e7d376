// The year update dialog on real archives and real open documents: add one and set, only the
// first year field, opening the changed labels a sheet at a time, and the reload of open
// documents; the archive is read back through the sqlcipher client.
#include <QCheckBox>
#include <QDate>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <memory>

#include <QWidget>

#include "Archivdaten.h"
#include "app/zustand/Programmzustand.h"
#include "archive/dialoge/CJahrgang_update.h"
#include "archive/model/Listenmodell.h"
#include "controls/Zahlenfeld.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Archivumzug.h"
#include "storage/Passwort.h"
#include "storage/Serververbindung.h"
#include "tests/support/Bedienelemente.h"
#include "tests/support/Postgresserver.h"

namespace varnelo::test {

namespace tn = platform::textnummer;

namespace {

const std::string jahr = "2;0;0;;0; ";
const std::string text = "0;0;0;;0; ";

std::string perClient(const std::string& datei, const std::string& sql) {
  const std::string befehl = std::string("'") + SQLCIPHER_CLI + "' -batch '" + datei + "' \"PRAGMA key='" +
                             storage::datenbankPasswort() + "';\" \"" + sql + "\" 2>&1";
  std::string aus;
  if (FILE* p = popen(befehl.c_str(), "r")) {
    char puffer[512];
    while (std::size_t n = fread(puffer, 1, sizeof puffer, p)) aus.append(puffer, n);
    pclose(p);
  }
  // The key pragma answers "ok" on its own line.
  if (aus.rfind("ok\n", 0) == 0) aus.erase(0, 3);
  return aus;
}

class Jahrgang : public Archivmarke {
 protected:
  void SetUp() override {
    Archivmarke::SetUp();
    a_ = legeTypAn("A.mdb", "Typ A", 2, 3);
    b_ = legeTypAn("B.mdb", "Typ B", 2, 2);
    speichere(a_, {{{"Akten", "2005", "2005"}, {text, jahr, jahr}},
                   {{"ohne Jahr", "x"}},
                   {{"Kasse", "neu"}, {text, jahr}},
                   {{"Steuer", "2005"}, {text, jahr}}});
    speichere(b_, {{{"2005", "B1"}, {jahr, text}}, {{"2007", "B2"}, {jahr, text}}});
  }
  std::unique_ptr<archive::CJahrgang_update> dialog() {
    return std::make_unique<archive::CJahrgang_update>(
        [this](const QString& titel) {
          titel_ << titel;
          auto d = std::make_unique<editor::CKelvoDoc>();
          d->aufbauen(app::anwendung().auftrag, app::anwendung());
          geoeffnet_.push_back(std::move(d));
        },
        [this] {
          std::vector<editor::CKelvoDoc*> offen;
          for (auto& d : offen_) offen.push_back(d.get());
          return offen;
        });
  }
  static void markiere(archive::CJahrgang_update& d, const std::vector<int>& reihen) {
    for (int r : reihen)
      d.liste()->selectionModel()->select(d.modell()->index(r, archive::spalteFormat),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  // A third type whose one label has its year field shown as a code.
  std::string legeCodeJahrgangAn() {
    const std::string c = legeTypAn("C.mdb", "Typ C", 2, 2);
    speichere(c, {{{"Akten", "2005"}, {"4;0;1;QR:M;0; ", "4;1;0;Code128;0;2; "}}});
    return c;
  }
  // The dialog lists the five labels with a year field and that one; all of them plus one.
  void aktualisiereAlleSechs() {
    auto d = dialog();
    d->show();
    ASSERT_EQ(d->modell()->rowCount(), 6) << "the five of the other types and this one";
    control<QPushButton>(*d, "1005")->click();  // mark all
    control<QPushButton>(*d, "1")->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
  }
  std::string a_, b_;
  QStringList titel_;
  std::vector<std::unique_ptr<editor::CKelvoDoc>> geoeffnet_, offen_;
};

TEST_F(Jahrgang, ListetNurSchilderMitJahresfeldUndStartetMitPlusEins) {
  auto d = dialog();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Jahreszahl Update"));
  ASSERT_EQ(d->modell()->rowCount(), 5);
  EXPECT_TRUE(control<QRadioButton>(*d, "1015")->isChecked());
  EXPECT_FALSE(control<QRadioButton>(*d, "1016")->isChecked());
  EXPECT_FALSE(d->jahr()->isEnabled());
  EXPECT_EQ(d->jahr()->text(), QString::number(QDate::currentDate().year()));
  EXPECT_FALSE(control<QCheckBox>(*d, "1050")->isChecked());
  control<QRadioButton>(*d, "1016")->click();
  EXPECT_TRUE(d->jahr()->isEnabled());
  EXPECT_FALSE(control<QRadioButton>(*d, "1015")->isChecked());
  control<QRadioButton>(*d, "1015")->click();
  EXPECT_FALSE(d->jahr()->isEnabled());
  EXPECT_FALSE(control<QRadioButton>(*d, "1016")->isChecked());
}

TEST_F(Jahrgang, PlusEinsImErstenJahresfeld) {
  auto d = dialog();
  d->show();
  control<QPushButton>(*d, "1")->click();
  EXPECT_EQ(meldungen_.texte, QStringList{platform::zeichenkette(tn::MindestensEinenEintragMarkieren)});
  EXPECT_TRUE(d->isVisible());
  control<QPushButton>(*d, "1005")->click();  // mark all
  control<QPushButton>(*d, "1")->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_EQ(perClient(editor::archivPfad(a_), "SELECT Text_2, Text_3 FROM Inhalt_Feld ORDER BY rowid;"),
            "2006|2005\nx|\n1|\n2006|\n");
  EXPECT_EQ(perClient(editor::archivPfad(b_), "SELECT Text_1 FROM Inhalt_Feld ORDER BY rowid;"), "2006\n2008\n");
  EXPECT_TRUE(titel_.isEmpty()) << "nothing opened without the check box";
}

// A year field shown as a code is a year field: the dialog lists its label, the update
// changes the year the code carries and keeps the code.
TEST_F(Jahrgang, JahresfeldAlsCodeWirdAktualisiert) {
  const std::string c = legeCodeJahrgangAn();
  aktualisiereAlleSechs();
  EXPECT_EQ(perClient(editor::archivPfad(c), "SELECT Text_1, Text_2, Type_2 FROM Inhalt_Feld;"),
            "Akten|2006|4;1;0;Code128;0;2; \n");
}

TEST_F(Jahrgang, JahrSetzenAuchLeer) {
  auto d = dialog();
  control<QRadioButton>(*d, "1016")->click();
  d->jahr()->setText(QStringLiteral("2010"));
  markiere(*d, {0, 3});
  control<QPushButton>(*d, "1")->click();
  EXPECT_EQ(perClient(editor::archivPfad(a_), "SELECT Text_2, Text_3 FROM Inhalt_Feld ORDER BY rowid;"),
            "2010|2005\nx|\nneu|\n2005|\n");
  EXPECT_EQ(perClient(editor::archivPfad(b_), "SELECT Text_1 FROM Inhalt_Feld ORDER BY rowid;"), "2010\n2007\n");

  auto leer = dialog();
  control<QRadioButton>(*leer, "1016")->click();
  leer->jahr()->clear();
  markiere(*leer, {0});
  control<QPushButton>(*leer, "1")->click();
  EXPECT_EQ(zelle(editor::archivPfad(a_), "Inhalt_Feld", 0, "Text_2"), "");
}

TEST_F(Jahrgang, DrehknopfBleibtImBereich) {
  auto d = dialog();
  control<QRadioButton>(*d, "1016")->click();
  const auto pfeile = control<QWidget>(*d, "2010")->findChildren<QToolButton*>();
  ASSERT_EQ(pfeile.size(), 2);
  d->jahr()->setText(QStringLiteral("2100"));
  pfeile[0]->click();
  EXPECT_EQ(d->jahr()->text(), QStringLiteral("2100"));
  pfeile[1]->click();
  EXPECT_EQ(d->jahr()->text(), QStringLiteral("2099"));
  EXPECT_EQ(pfeile[0]->accessibleName(), QStringLiteral("Jahreszahl erhöhen"));
}

TEST_F(Jahrgang, GeaenderteSchilderJeTypUndBogenGeoeffnet) {
  auto d = dialog();
  control<QCheckBox>(*d, "1050")->click();
  control<QPushButton>(*d, "1005")->click();
  control<QPushButton>(*d, "1")->click();
  // Typ A: 3 labels, 2 per sheet; Typ B: 2 labels.
  EXPECT_EQ(titel_, (QStringList{"Bogen Typ A", "Bogen Typ A", "Bogen Typ B"}));
  ASSERT_EQ(geoeffnet_.size(), 3u);
  EXPECT_EQ(geoeffnet_[0]->Aufkleber[0].Felder[1].Text, "2006") << "opened with the new year";
  EXPECT_EQ(geoeffnet_[1]->Aufkleber[0].Felder[0].Text, "Steuer");
  EXPECT_EQ(geoeffnet_[1]->Aufkleber[1].ArchivNummer, -1);
  EXPECT_EQ(geoeffnet_[2]->Aufkleber[1].Felder[0].Text, "2008");
}

TEST_F(Jahrgang, OffeneDokumenteZeigenDasArchiv) {
  offen_.push_back(baueDokument(a_, {0, 1}));
  editor::CKelvoDoc& offen = *offen_[0];
  offen.Aufkleber[0].Felder[1].Text = "ungespeichert";
  offen.Aufkleber[1].Felder[0].Text = "ohne Jahr, geändert";

  auto d = dialog();
  markiere(*d, {3});  // Typ B, first label: the open document's labels are not marked
  control<QPushButton>(*d, "1")->click();
  EXPECT_EQ(offen.Aufkleber[0].Felder[1].Text, "2005") << "reloaded from the archive";
  EXPECT_EQ(offen.Aufkleber[0].Felder[1].Typ, editor::FeldTyp::Jahreszahl);
  EXPECT_EQ(offen.Aufkleber[1].Felder[0].Text, "ohne Jahr, geändert") << "no year field: kept";
}

TEST_F(Jahrgang, VorlagenWerdenNichtNeuGeladen) {
  offen_.push_back(baueDokument(a_, {0}));
  offen_[0]->Aufkleber[0].IstVorlage = 1;
  offen_[0]->Aufkleber[0].Felder[1].Text = "Vorlage";
  auto d = dialog();
  markiere(*d, {0});
  control<QPushButton>(*d, "1")->click();
  EXPECT_EQ(offen_[0]->Aufkleber[0].Felder[1].Text, "Vorlage");
}

// The same dialog on an archive that lives on the server (the files above, moved there by the
// real move): the list comes from the server and OK changes the rows there, the files stay.
// A list filled before another workstation deleted a row: the year goes to the label the
// marked row shows, and a marked label that is gone is named.
TEST_F(Jahrgang, AlteListeAendertDasGezeigteSchild) {
  auto d = dialog();
  ASSERT_TRUE(
      storage::archivablage(editor::archivPfad(a_)).loescheGespeicherteZeile(editor::archivPfad(a_), 0));  // "Akten"
  control<QRadioButton>(*d, "1016")->click();
  d->jahr()->setText(QStringLiteral("2031"));
  markiere(*d, {0, 1});  // "Akten" (gone) and "Kasse"
  control<QPushButton>(*d, "1")->click();
  ASSERT_EQ(meldungen_.texte.size(), 1);
  EXPECT_EQ(meldungen_.texte[0], platform::zeichenkette(tn::SchilderGeloescht, QStringLiteral("1")));
  EXPECT_EQ(perClient(editor::archivPfad(a_), "SELECT Text_1, Text_2 FROM Inhalt_Feld ORDER BY rowid;"),
            "ohne Jahr|x\nKasse|2031\nSteuer|2005\n");
}

class JahrgangAufDemServer : public Jahrgang {
 protected:
  void SetUp() override {
    Jahrgang::SetUp();
    if (!server().verfuegbar()) GTEST_SKIP() << server().grund();
    datenbank_ = server().neuerDatenbankname();
    storage::archivAufServer(verzeichnis_, server().verbindung(datenbank_));
    storage::setzeArchivserver(verzeichnis_, server().verbindung(datenbank_));
  }
  void TearDown() override {
    storage::setzeArchivserver("", "");
    storage::trenneServer();
  }
  static Postgresserver& server() { return Postgresserver::gemeinsam(); }
  // Fields 1 to 3 of each stored label of the type, in the order of the rows, as psql shows them.
  std::string aufDemServer(const std::string& typ) const {
    return server().abfrage(datenbank_,
                            "SELECT array_to_string(i.\"Texte\"[1:3], '|', '') FROM \"Inhalt_Feld\" i "
                            "JOIN \"Archiv\" a ON a.\"Nummer\" = i.\"Archiv\" WHERE a.\"Datei\" = 'kestra/d_" +
                                typ + ".mdb' ORDER BY i.\"Kennung\"");
  }
  std::string datenbank_;
};

TEST_F(JahrgangAufDemServer, ListeVomServerUndOkAendertDort) {
  // Changed on the server only: the dialog's list shows it, so it reads from there.
  server().abfrage(datenbank_,
                   "UPDATE \"Inhalt_Feld\" SET \"Texte\"[1] = 'Kasse am Server' WHERE \"Texte\"[1] = 'Kasse'");
  auto d = dialog();
  d->show();
  ASSERT_EQ(d->modell()->rowCount(), 5);
  QStringList erste;
  for (int r = 0; r < 5; ++r) erste << d->modell()->index(r, archive::spalteFormat + 1).data().toString();
  EXPECT_EQ(erste, (QStringList{"Akten", "Kasse am Server", "Steuer", "2005", "2007"}));

  control<QPushButton>(*d, "1005")->click();  // mark all
  control<QPushButton>(*d, "1")->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_EQ(aufDemServer("a"), "Akten|2006|2005\nohne Jahr|x|\nKasse am Server|1|\nSteuer|2006|\n");
  EXPECT_EQ(aufDemServer("b"), "2006|B1\n2008|B2\n");
  // The storage layer reads the same back; the files were copied, not changed.
  EXPECT_EQ(
      storage::archivablage(editor::archivPfad(b_)).leseArchivzeilen(editor::archivPfad(b_), 2).at(1).felder.at(0).text,
      "2008");
  EXPECT_EQ(perClient(editor::archivPfad(a_), "SELECT Text_2, Text_3 FROM Inhalt_Feld ORDER BY rowid;"),
            "2005|2005\nx|\nneu|\n2005|\n");

  // Set to a given year, on the labels marked in the list.
  auto setzen = dialog();
  control<QRadioButton>(*setzen, "1016")->click();
  setzen->jahr()->setText(QStringLiteral("2030"));
  markiere(*setzen, {2, 4});
  control<QPushButton>(*setzen, "1")->click();
  EXPECT_EQ(aufDemServer("a"), "Akten|2006|2005\nohne Jahr|x|\nKasse am Server|1|\nSteuer|2030|\n");
  EXPECT_EQ(aufDemServer("b"), "2006|B1\n2030|B2\n");
}

// A year field shown as a code, on the server: listed, its year updated, its code kept.
TEST_F(JahrgangAufDemServer, JahresfeldAlsCodeWirdDortAktualisiert) {
  legeCodeJahrgangAn();
  storage::archivAufServer(verzeichnis_, server().verbindung(datenbank_));  // the new type moves too
  aktualisiereAlleSechs();
  EXPECT_EQ(aufDemServer("c"), "Akten|2006\n");
  EXPECT_EQ(
      server().abfrage(datenbank_, "SELECT i.\"Typen\"[2] FROM \"Inhalt_Feld\" i JOIN \"Archiv\" a ON a.\"Nummer\" = "
                                   "i.\"Archiv\" WHERE a.\"Datei\" = 'kestra/d_c.mdb'"),
      "4;1;0;Code128;0;2; \n");
}

}  // namespace
}  // namespace varnelo::test
