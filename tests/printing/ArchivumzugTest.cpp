// The move of a file archive to a server of the tests' own and back, through the real batch
// program: what it reports per label type, that a second run copies nothing, and that the
// open dialog's list and the batch print read the same from the server as from the files.
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Druckdaten.h"
#include "archive/model/Archivliste.h"
#include "editor/model/Archivort.h"
#include "platform/desktop/Installationsdatei.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "storage/Archivablage.h"
#include "storage/Archiv.h"
#include "storage/Archivzeilen.h"
#include "storage/Datenbank.h"
#include "storage/Passwort.h"
#include "storage/Registerstore.h"
#include "storage/Serververbindung.h"
#include "tests/support/Dateien.h"
#include "tests/support/Postgresserver.h"

namespace varnelo::test {
namespace {

class Archivumzug : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    if (!Postgresserver::gemeinsam().verfuegbar()) GTEST_SKIP() << Postgresserver::gemeinsam().grund();
    verbindung_ = Postgresserver::gemeinsam().neueDatenbank();
    legeMarkenAn(pfad("Marken.mdb"), {{"Probe", "Probe\\", "Schilder zur Probe"}});
    std::filesystem::create_directories(pfad("Probe"));
    legeKatalogAn(pfad("Probe/Database.mdb"), {{"T3.mdb", "Probe Dreier"}, {"T2.mdb", "Probe Zweier"}});
    legeFormatAn(pfad("Probe/T3.mdb"), gitterFormat("Probe Dreier", 3, 1));
    legeFormatAn(pfad("Probe/T2.mdb"), gitterFormat("Probe Zweier", 2, 1));
    legeArchivAn(pfad("Probe/D_T3.mdb"), 3);
    legeArchivAn(pfad("Probe/D_T2.mdb"), 3);
    storage::setzeArchivserver(verzeichnis_, "");
    for (const auto& [format, anzahl] : {std::pair{"Probe/T3.mdb", 7}, std::pair{"Probe/T2.mdb", 3}})
      for (int erste = 0; erste < anzahl;) {
        auto dok = leeresDokument(pfad(format));
        const int auf = dok->Aufkleber[1].FeldAnzahl > 0 && std::string(format) == "Probe/T2.mdb" ? 2 : 3;
        for (int k = 0; k < auf && erste < anzahl; ++k, ++erste) {
          beschrifte(*dok, k, 0, std::string(format).substr(6, 2) + "-Ordner" + std::to_string(erste + 1));
          beschrifte(*dok, k, 2, erste == 4 ? "Steuer" : "Akten");
        }
        dok->speichern(false, editor::anwendung());
      }
    // Two register series.
    storage::Datenbank::erstellen(pfad("register.mdb"), storage::datenbankPasswort());
    {
      storage::Datenbank db(pfad("register.mdb"), storage::Oeffnungsmodus::GeteiltSchreiben);
      db.tabelleErstellen("Registernamen", {{"Name", 255}, {"Bezeichnung", 255}, {"Anzahl", 255}});
    }
    for (const auto& [tabelle, serie] : {std::pair{"Reg_A", "A-Z, 3-teilig"}, std::pair{"Reg_B", "Monate"}}) {
      storage::fuegeRegisterserieHinzu(pfad("register.mdb"), tabelle, serie, 3);
      storage::erstelleRegistertabelle(pfad("register.mdb"), tabelle, 3, "_von%d", "_bis%d");
    }
    // Row 1 of T3 goes: the positions behind it move up, in the files as on the server.
    storage::loescheGespeicherteZeile(pfad("Probe/D_T3.mdb"), 1);
  }
  void TearDown() override {
    storage::setzeArchivserver("", "");
    storage::trenneServer();
  }

  struct Lauf {
    int code;
    QString ausgabe, fehler;
  };
  Lauf starte(const QStringList& argumente) {
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("VARNELO_COMPUTERNAME"), QStringLiteral("testpc"));
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(VARNELO_PROGRAMM), argumente);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
  }
  Lauf umziehen(const char* befehl) {
    return starte({QString::fromLatin1(befehl), QStringLiteral("--data"), QString::fromStdString(verzeichnis_)});
  }
  PdfInhalt drucke(const std::string& pdf) {
    const Lauf lauf = starte({QStringLiteral("--print-pdf"), QString::fromStdString(pfad(pdf)), QStringLiteral("--brand"),
                              QStringLiteral("Probe"), QStringLiteral("--type"), QStringLiteral("Probe Dreier"),
                              QStringLiteral("--data"), QString::fromStdString(verzeichnis_)});
    EXPECT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    return lesePdf(pfad(pdf));
  }
  std::vector<std::pair<int, std::string>> liste() {
    editor::archivortSetzen(verzeichnis_);
    archive::Filterzustand filter;
    std::vector<std::pair<int, std::string>> zeilen;
    for (const auto& z : archive::fuelleListe({pfad("Probe/Database.mdb"), pfad("Probe/")}, filter,
                                              archive::Listenart::Oeffnen))
      zeilen.emplace_back(z.position, z.typName + ": " + z.texte.at(0) + " / " + z.texte.at(2));
    return zeilen;
  }
  void nenneServer(const std::string& verbindung) {
    platform::Installationsdatei(pfad("inst.ini")).schreibeArchivServer(verbindung);
  }
  std::string verbindung_;
};

QString zeile(int nummer, const QString& typ, int a, int b, int c) {
  return platform::zeichenkette(nummer).arg(typ).arg(a).arg(b).arg(c);
}

TEST_F(Archivumzug, AufDenServerEinmalUndGleichGelesen) {
  const auto ausDateien = liste();
  ASSERT_EQ(ausDateien.size(), 9u);
  const PdfInhalt druckAusDateien = drucke("dateien.pdf");

  nenneServer(verbindung_);
  const Lauf erster = umziehen("--archiv-auf-server");
  ASSERT_EQ(erster.code, 0) << erster.fehler.toStdString();
  EXPECT_TRUE(erster.ausgabe.contains(zeile(4125, QStringLiteral("Probe Dreier"), 6, 0, 0))) << erster.ausgabe.toStdString();
  EXPECT_TRUE(erster.ausgabe.contains(zeile(4125, QStringLiteral("Probe Zweier"), 3, 0, 0))) << erster.ausgabe.toStdString();
  EXPECT_TRUE(erster.ausgabe.contains(platform::zeichenkette(4126).arg(2).arg(0))) << erster.ausgabe.toStdString();
  const Lauf zweiter = umziehen("--archiv-auf-server");
  EXPECT_TRUE(zweiter.ausgabe.contains(platform::zeichenkette(4126).arg(0).arg(2))) << zweiter.ausgabe.toStdString();
  ASSERT_EQ(zweiter.code, 0) << zweiter.fehler.toStdString();
  EXPECT_TRUE(zweiter.ausgabe.contains(zeile(4125, QStringLiteral("Probe Dreier"), 0, 0, 6))) << zweiter.ausgabe.toStdString();

  // The files stay as they were, and the list from the server has the same rows in the same
  // order with the same positions.
  storage::setzeArchivserver(verzeichnis_, "");
  EXPECT_EQ(storage::leseArchivzeilen(pfad("Probe/D_T3.mdb"), 1).size(), 6u);
  EXPECT_EQ(liste(), ausDateien);
  EXPECT_EQ(storage::archivserver(), verbindung_);

  const PdfInhalt druckVomServer = drucke("server.pdf");
  ASSERT_EQ(druckVomServer.seiten.size(), druckAusDateien.seiten.size());
  ASSERT_EQ(druckVomServer.woerter.size(), druckAusDateien.woerter.size());
  for (std::size_t i = 0; i < druckAusDateien.woerter.size(); ++i) {
    EXPECT_EQ(druckVomServer.woerter[i].text, druckAusDateien.woerter[i].text);
    EXPECT_EQ(druckVomServer.woerter[i].seite, druckAusDateien.woerter[i].seite);
    EXPECT_NEAR(druckVomServer.woerter[i].links, druckAusDateien.woerter[i].links, 0.01);
    EXPECT_NEAR(druckVomServer.woerter[i].unten, druckAusDateien.woerter[i].unten, 0.01);
  }
}

// Every text a user can type comes back from the server as it was stored, through every
// reader: reopening and storing again (the conflict check), the open dialog's list, the batch
// print, the backup into the files and the move of those files to another server.
TEST_F(Archivumzug, JederTextKommtUnveraendertZurueck) {
  const std::string lang = [] {
    std::string t;
    for (int i = 0; i < 300; ++i) t += "Akte " + std::to_string(i) + ";2024,\"x\"\\{}\n";
    return t;
  }();
  const std::vector<std::string> texte = {
      "a;b;c", "1;2", "Akte;2024", "x,y", ";", ",", ";;,,", "\"zitiert\"", "\"", "back\\slash", "\\", "{klammer}",
      "{a,b}", "}", "NULL", "null", "", " vorne und hinten ", "Zeile1\r\nZeile2", "Zeile1\nZeile2;3", "tab\tx",
      "a=b", "[1:2]={x}", "'apostroph'", "M\xC3\xBCller;Stra\xC3\x9F" "e", "Ordner \xF0\x9F\x93\x81;\xE2\x9C\x93", lang};
  auto felder = [](const std::string& t) { return std::vector<std::string>{t, ";" + t, t + ","}; };
  nenneServer(verbindung_);
  ASSERT_EQ(umziehen("--archiv-auf-server").code, 0);
  storage::setzeArchivserver(verzeichnis_, verbindung_);
  const std::string archiv = pfad("Probe/D_T3.mdb");
  const int vorher = static_cast<int>(storage::leseArchivzeilen(archiv, 3).size());
  std::vector<storage::Archivzeile> neu(texte.size());
  std::vector<storage::Archivzeile*> auftrag;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    for (const std::string& t : felder(texte[i])) {
      storage::GespeichertesFeld f;
      f.text = t;
      f.schriftliste = "DejaVu Sans;0;-16;400;0;0;0;0; ";
      neu[i].felder.push_back(f);
    }
    auftrag.push_back(&neu[i]);
  }
  storage::schreibeAufkleber(archiv, auftrag);

  auto pruefeZeilen = [&](const std::vector<storage::GespeicherteZeile>& zeilen, const char* leser) {
    SCOPED_TRACE(leser);
    ASSERT_EQ(zeilen.size(), vorher + texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i)
      for (std::size_t j = 0; j < 3; ++j)
        EXPECT_EQ(zeilen[vorher + i].felder.at(j).text, felder(texte[i])[j]) << "Schild " << i << ", Feld " << j;
  };
  pruefeZeilen(storage::leseArchivzeilen(archiv, 3), "Stapel vom Server");

  // Reopened, field 3 changed and stored again: no conflict, and field 1 stays whole.
  for (std::size_t i = 0; i < texte.size(); ++i) {
    SCOPED_TRACE(i);
    storage::Archivzeile z;
    std::vector<bool> gelesen;
    ASSERT_TRUE(storage::leseAufkleber(archiv, vorher + static_cast<int>(i), 3, z, gelesen));
    for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(z.felder.at(j).text, felder(texte[i])[j]);
    z.felder[2].text = texte[i] + ",";
    std::vector<storage::Archivzeile*> wieder = {&z};
    storage::schreibeAufkleber(archiv, wieder);
    EXPECT_FALSE(z.konflikt);
    EXPECT_EQ(z.position, vorher + static_cast<int>(i));
  }
  pruefeZeilen(storage::leseArchivzeilen(archiv, 3), "nach dem zweiten Speichern");

  // The open dialog shows line breaks as blanks, nothing else changed.
  const auto inListe = [&] {
    editor::archivortSetzen(verzeichnis_);
    std::vector<std::string> erste;
    for (const auto& z : archive::fuelleListe({pfad("Probe/Database.mdb"), pfad("Probe/")}, archive::Filterzustand{},
                                              archive::Listenart::Oeffnen))
      if (z.typName == "Probe Dreier") erste.push_back(z.texte.at(0));
    return erste;
  }();
  ASSERT_EQ(inListe.size(), vorher + texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i) {
    std::string gezeigt = texte[i];
    std::replace(gezeigt.begin(), gezeigt.end(), '\r', ' ');
    std::replace(gezeigt.begin(), gezeigt.end(), '\n', ' ');
    EXPECT_EQ(inListe[vorher + i], gezeigt);
  }

  // The batch print prints each short one-word text whole.
  const PdfInhalt druck = drucke("texte.pdf");
  QStringList gedruckt;  // pdftotext writes its words as HTML text
  for (const PdfWort& w : druck.woerter)
    gedruckt << QString(w.text)
                    .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                    .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
                    .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                    .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                    .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                    .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  for (const char* wort : {"a;b;c", "1;2", "Akte;2024", "x,y", "\"zitiert\"", "back\\slash", "{klammer}", "{a,b}", "NULL",
                           "[1:2]={x}", "'apostroph'"})
    EXPECT_TRUE(gedruckt.contains(QString::fromUtf8(wort))) << wort;

  // Back into the files, and from them to another server.
  const Lauf zurueck = umziehen("--archiv-in-dateien");
  ASSERT_EQ(zurueck.code, 0) << zurueck.fehler.toStdString();
  storage::setzeArchivserver(verzeichnis_, "");
  pruefeZeilen(storage::leseArchivzeilen(archiv, 3), "Sicherung in den Dateien");
  const std::string anderer = Postgresserver::gemeinsam().neueDatenbank();
  nenneServer(anderer);
  ASSERT_EQ(umziehen("--archiv-auf-server").code, 0);
  storage::setzeArchivserver(verzeichnis_, anderer);
  pruefeZeilen(storage::leseArchivzeilen(archiv, 3), "auf dem anderen Server");
}

TEST_F(Archivumzug, ZurueckInDieDateienAlsSicherung) {
  nenneServer(verbindung_);
  ASSERT_EQ(umziehen("--archiv-auf-server").code, 0);
  // Work on the server: a label goes, one is changed.
  editor::archivortSetzen(verzeichnis_);
  ASSERT_TRUE(storage::loescheGespeicherteZeile(pfad("Probe/D_T3.mdb"), 0));
  ASSERT_TRUE(storage::schreibeGruppenliste(pfad("Probe/D_T2.mdb"), 0, "Neu;"));
  ASSERT_TRUE(storage::schreibeRegister(pfad("register.mdb"), "Monate", 0, "Januar", ""));
  ASSERT_TRUE(storage::fuegeRegisterserieHinzu(pfad("register.mdb"), "Reg_C", "Neu am Server", 2));
  storage::erstelleRegistertabelle(pfad("register.mdb"), "Reg_C", 2, "_von%d", "_bis%d");
  const auto vomServer = liste();

  for (int lauf = 0; lauf < 2; ++lauf) {
    const Lauf zurueck = umziehen("--archiv-in-dateien");
    ASSERT_EQ(zurueck.code, 0) << zurueck.fehler.toStdString();
    EXPECT_TRUE(zurueck.ausgabe.contains(
        platform::zeichenkette(4127).arg(QStringLiteral("Probe Dreier")).arg(5).arg(0)))
        << zurueck.ausgabe.toStdString();
  }
  // Without a server the program finds the server's archive in its files.
  nenneServer("");
  EXPECT_EQ(liste(), vomServer);
  std::string gruppen;
  ASSERT_TRUE(storage::leseGruppenliste(pfad("Probe/D_T2.mdb"), 0, gruppen));
  EXPECT_EQ(gruppen, "Neu;");
  std::vector<std::string> serien;
  EXPECT_EQ(storage::listeRegisterserien(pfad("register.mdb"), serien), 3);
  EXPECT_EQ(serien, (std::vector<std::string>{"A-Z, 3-teilig", "Monate", "Neu am Server"}));
  std::vector<storage::Register> monate;
  ASSERT_TRUE(storage::listeRegister(pfad("register.mdb"), "Monate", monate));
  EXPECT_EQ(storage::registerText(monate.at(0)), "Januar");
  ASSERT_TRUE(storage::listeRegister(pfad("register.mdb"), "Neu am Server", monate));
  EXPECT_EQ(monate.size(), 2u);
  // And a move to the server after that copies nothing twice.
  nenneServer(verbindung_);
  const Lauf wieder = umziehen("--archiv-auf-server");
  EXPECT_TRUE(wieder.ausgabe.contains(QStringLiteral(": 0 Schilder"))) << wieder.ausgabe.toStdString();
  EXPECT_TRUE(wieder.ausgabe.contains(platform::zeichenkette(4126).arg(0).arg(3))) << wieder.ausgabe.toStdString();
  EXPECT_FALSE(wieder.ausgabe.contains(QRegularExpression(QStringLiteral(": [1-9][0-9]* Schilder")))) << wieder.ausgabe.toStdString();
}

// 10,000 labels over 9 label types: every one on the server, the open dialog lists the same
// rows in the same order, and the batch print of a type gives the same pages.
TEST_F(Archivumzug, ZehntausendSchilderUeberNeunTypen) {
  constexpr int typen = 9, schilder = 10000;
  std::filesystem::remove(pfad("Probe/Database.mdb"));
  std::vector<std::pair<std::string, std::string>> katalog = {{"T3.mdb", "Probe Dreier"}, {"T2.mdb", "Probe Zweier"}};
  for (int t = 1; t <= typen; ++t) {
    const std::string name = "G" + std::to_string(t) + ".mdb";
    katalog.emplace_back(name, "Gitter " + std::to_string(t));
    legeFormatAn(pfad("Probe/" + name), gitterFormat("Gitter " + std::to_string(t), 3, 5));
    legeArchivAn(pfad("Probe/D_" + name), 3);
    std::vector<storage::Archivzeile> zeilen;
    for (int k = t - 1; k < schilder; k += typen) {
      storage::Archivzeile& z = zeilen.emplace_back();
      for (int j = 0; j < 3; ++j) {
        storage::GespeichertesFeld f;
        f.text = "S" + std::to_string(k) + (j == 1 ? " Müller & Co" : "") + (j == 2 ? "\r\nZeile" : "");
        f.attribute.ausrichtung = j;
        f.schriftliste = "DejaVu Sans;0;-16;" + std::string(j ? "400" : "700") + ";0;0;0;0; ";
        z.felder.push_back(f);
      }
      if (k % 7 == 0) z.gruppen = "Steuer;";
    }
    std::vector<storage::Archivzeile*> auftrag;
    for (auto& z : zeilen) auftrag.push_back(&z);
    storage::schreibeAufkleber(pfad("Probe/D_" + name), auftrag);
    // Deleted rows leave gaps in the identities; the positions close up.
    storage::loescheGespeicherteZeile(pfad("Probe/D_" + name), 3);
  }
  legeKatalogAn(pfad("Probe/Database.mdb"), katalog);
  auto drucke = [&](const std::string& pdf) {
    const Lauf lauf = starte({QStringLiteral("--print-pdf"), QString::fromStdString(pfad(pdf)), QStringLiteral("--brand"),
                              QStringLiteral("Probe"), QStringLiteral("--type"), QStringLiteral("Gitter 4"),
                              QStringLiteral("--data"), QString::fromStdString(verzeichnis_)});
    EXPECT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    return lesePdf(pfad(pdf));
  };
  const auto ausDateien = liste();
  ASSERT_EQ(ausDateien.size(), std::size_t(9 + schilder - typen));
  const PdfInhalt druckAusDateien = drucke("dateien.pdf");

  nenneServer(verbindung_);
  const Lauf lauf = umziehen("--archiv-auf-server");
  ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
  EXPECT_TRUE(lauf.ausgabe.contains(zeile(4125, QStringLiteral("Gitter 1"), 1111, 0, 0))) << lauf.ausgabe.toStdString();
  EXPECT_EQ(liste(), ausDateien);
  const PdfInhalt druckVomServer = drucke("server.pdf");
  ASSERT_EQ(druckVomServer.seiten.size(), druckAusDateien.seiten.size());
  ASSERT_EQ(druckVomServer.woerter.size(), druckAusDateien.woerter.size());
  std::size_t abweichend = 0;
  for (std::size_t i = 0; i < druckAusDateien.woerter.size(); ++i) {
    const PdfWort& a = druckVomServer.woerter[i];
    const PdfWort& b = druckAusDateien.woerter[i];
    if (a.text != b.text || a.seite != b.seite || std::abs(a.links - b.links) > 0.01 || std::abs(a.unten - b.unten) > 0.01)
      ++abweichend;
  }
  EXPECT_EQ(abweichend, 0u);
  // Groups came along.
  std::string gruppen;
  ASSERT_TRUE(storage::leseGruppenliste(pfad("Probe/D_G1.mdb"), 0, gruppen));
  EXPECT_EQ(gruppen, "Steuer;");
}

// Each line names its label type as the catalogue shows it; the file only where the name does
// not tell two apart or the catalogue has none.
TEST_F(Archivumzug, ZeilenNennenDieSchildtypenBeimNamen) {
  std::filesystem::remove(pfad("Probe/Database.mdb"));
  legeKatalogAn(pfad("Probe/Database.mdb"),
                {{"T3.mdb", "Probe Dreier"}, {"T2.mdb", "Probe Zweier"}, {"T4.mdb", "Probe Zweier"}});
  legeFormatAn(pfad("Probe/T4.mdb"), gitterFormat("Probe Zweier", 2, 1));
  legeArchivAn(pfad("Probe/D_T4.mdb"), 3);
  legeArchivAn(pfad("Probe/D_Alt.mdb"), 3);
  // The demo sheet shows a type of the catalogue and bears its name; it is not that type.
  legeFormatAn(pfad("Demostart.mdb"), gitterFormat("Probe Dreier", 3, 1));
  legeArchivAn(pfad("D_Demostart.mdb"), 3);
  nenneServer(verbindung_);
  const Lauf hin = umziehen("--archiv-auf-server");
  ASSERT_EQ(hin.code, 0) << hin.fehler.toStdString();
  const Lauf her = umziehen("--archiv-in-dateien");
  ASSERT_EQ(her.code, 0) << her.fehler.toStdString();
  struct Fall {
    QString name;
    int kopiert, zurueck;
  };
  for (const Fall& fall : {Fall{QStringLiteral("Probe Dreier"), 6, 6}, Fall{QStringLiteral("Probe Zweier (Probe/T2.mdb)"), 3, 3},
                           Fall{QStringLiteral("Probe Zweier (Probe/T4.mdb)"), 0, 0}, Fall{QStringLiteral("Probe/Alt.mdb"), 0, 0},
                           Fall{QStringLiteral("Demo-Datei"), 0, 0}}) {
    SCOPED_TRACE(fall.name.toStdString());
    EXPECT_TRUE(hin.ausgabe.contains(zeile(4125, fall.name, fall.kopiert, 0, 0) + "\n")) << hin.ausgabe.toStdString();
    EXPECT_TRUE(her.ausgabe.contains(platform::zeichenkette(4127).arg(fall.name).arg(fall.zurueck).arg(0) + "\n"))
        << her.ausgabe.toStdString();
  }
  EXPECT_FALSE(hin.ausgabe.contains(QStringLiteral("Probe/T3.mdb"))) << hin.ausgabe.toStdString();
  EXPECT_FALSE(hin.ausgabe.contains(QStringLiteral("Demostart"))) << hin.ausgabe.toStdString();
}

// The list import of the command line into a data directory whose archive is on the server:
// the rows go to the server and no archive file appears beside it; with the server gone the
// import says that nothing was stored, and nothing is.
TEST_F(Archivumzug, ListeAufDenServerUndOhneServer) {
  nenneServer(verbindung_);
  std::filesystem::remove(pfad("Probe/D_T2.mdb"));
  const std::string liste = pfad("namen.csv");
  schreibeDatei(liste, "Meier;M\xC3\xBCnchen;Akten\nSchulz;K\xC3\xB6ln;Steuer\n");
  const QStringList import = {QStringLiteral("--import-liste"), QString::fromStdString(liste), QStringLiteral("--brand"),
                              QStringLiteral("Probe"), QStringLiteral("--type"), QStringLiteral("Probe Zweier"),
                              QStringLiteral("--data"), QString::fromStdString(verzeichnis_)};
  const Lauf lauf = starte(import);
  ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
  EXPECT_FALSE(std::filesystem::exists(pfad("Probe/D_T2.mdb")));
  storage::setzeArchivserver(verzeichnis_, verbindung_);
  auto texte = [&] {
    std::vector<std::string> t;
    for (const auto& z : storage::leseArchivzeilen(pfad("Probe/D_T2.mdb"), 3)) t.push_back(z.felder.at(0).text + "/" + z.felder.at(1).text);
    return t;
  };
  const std::vector<std::string> gespeichert = {"Meier/M\xC3\xBCnchen", "Schulz/K\xC3\xB6ln"};
  EXPECT_EQ(texte(), gespeichert);

  Postgresserver::gemeinsam().stoppen();
  const Lauf ohne = starte(import);
  Postgresserver::gemeinsam().starten();
  EXPECT_EQ(ohne.code, 1);
  EXPECT_TRUE(ohne.fehler.startsWith(platform::zeichenkette(4154, QString()))) << ohne.fehler.toStdString();
  EXPECT_FALSE(std::filesystem::exists(pfad("Probe/D_T2.mdb")));
  storage::trenneServer();
  EXPECT_EQ(texte(), gespeichert);
}

TEST_F(Archivumzug, OhneServerEineMeldung) {
  const Lauf lauf = umziehen("--archiv-auf-server");
  EXPECT_EQ(lauf.code, 1);
  EXPECT_TRUE(lauf.fehler.contains(platform::zeichenkette(4128, QString::fromStdString(verzeichnis_)))) << lauf.fehler.toStdString();
  const Lauf fremd = starte({QStringLiteral("--archiv-auf-server"), QStringLiteral("--brand"), QStringLiteral("x")});
  EXPECT_EQ(fremd.code, 2);
}

}  // namespace
}  // namespace varnelo::test
