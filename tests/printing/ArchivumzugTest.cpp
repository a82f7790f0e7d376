// The move of a file archive to a server of the tests' own and back, through the real batch
// program: what it reports per label type, that a second run copies nothing, and that the
// open dialog's list and the batch print read the same from the server as from the files.
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <pqxx/pqxx>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "Druckdaten.h"
#include "app/zustand/Programmzustand.h"
#include "archive/model/Archivliste.h"
#include "editor/model/Archivort.h"
#include "platform/desktop/Installationsdatei.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "storage/Anweisung.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Datenbank.h"
#include "storage/Passwort.h"
#include "storage/Registerstore.h"
#include "storage/Serverschema.h"
#include "storage/Serververbindung.h"
#include "storage/Vorlagendatenbank.h"
#include "tests/support/Dateien.h"
#include "tests/support/Postgresserver.h"

namespace varnelo::test {

namespace tn = platform::textnummer;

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
        dok->speichern(false);
      }
    // Two register series.
    storage::Datenbank::erstellen(pfad("register.mdb"), storage::datenbankPasswort());
    {
      storage::Datenbank db(pfad("register.mdb"), storage::Oeffnungsmodus::GeteiltSchreiben);
      db.tabelleErstellen("Registernamen", {{"Name", 255}, {"Bezeichnung", 255}, {"Anzahl", 255}});
    }
    for (const auto& [tabelle, serie] : {std::pair{"Reg_A", "A-Z, 3-teilig"}, std::pair{"Reg_B", "Monate"}}) {
      storage::archivablage(pfad("register.mdb")).fuegeRegisterserieHinzu(pfad("register.mdb"), tabelle, serie, 3);
      storage::archivablage(pfad("register.mdb"))
          .erstelleRegistertabelle(pfad("register.mdb"), tabelle, 3, "_von%d", "_bis%d");
    }
    // Row 1 of T3 goes: the positions behind it move up, in the files as on the server.
    storage::archivablage(pfad("Probe/D_T3.mdb")).loescheGespeicherteZeile(pfad("Probe/D_T3.mdb"), 1);
  }
  void TearDown() override {
    storage::setzeArchivserver("", "");
    storage::trenneServer();
  }

  struct Lauf {
    int code;
    QString ausgabe, fehler;
  };
  Lauf starte(const QStringList& argumente, const QString& ladeprotokoll = {}) {
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("VARNELO_COMPUTERNAME"), QStringLiteral("testpc"));
    // The dynamic loader names every library it loads on the standard error output.
    if (!ladeprotokoll.isEmpty()) umgebung.insert(QStringLiteral("LD_DEBUG"), ladeprotokoll);
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(VARNELO_PROGRAMM), argumente);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
  }
  Lauf umziehen(const char* befehl) {
    return starte({QString::fromLatin1(befehl), QStringLiteral("--data"), QString::fromStdString(verzeichnis_)});
  }
  QStringList druckaufruf(const std::string& pdf) {
    return {QStringLiteral("--print-pdf"), QString::fromStdString(pfad(pdf)), QStringLiteral("--brand"),
            QStringLiteral("Probe"),       QStringLiteral("--type"),           QStringLiteral("Probe Dreier"),
            QStringLiteral("--data"),      QString::fromStdString(verzeichnis_)};
  }
  PdfInhalt drucke(const std::string& pdf) {
    const Lauf lauf = starte(druckaufruf(pdf));
    EXPECT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    return lesePdf(pfad(pdf));
  }
  std::vector<std::pair<int, std::string>> liste() {
    editor::archivortSetzen(verzeichnis_);
    archive::Filterzustand filter;
    std::vector<std::pair<int, std::string>> zeilen;
    for (const auto& z :
         archive::fuelleListe({pfad("Probe/Database.mdb"), pfad("Probe/")}, filter, archive::Listenart::Oeffnen))
      zeilen.emplace_back(z.position, z.typName + ": " + z.texte.at(0) + " / " + z.texte.at(2));
    return zeilen;
  }
  void nenneServer(const std::string& verbindung, const std::string& ordner = {}) {
    platform::Installationsdatei((ordner.empty() ? verzeichnis_ : ordner) + "inst.ini")
        .schreibeArchivServer(verbindung);
  }
  Lauf umziehen(const char* befehl, const std::string& ordner) {
    return starte({QString::fromLatin1(befehl), QStringLiteral("--data"), QString::fromStdString(ordner)});
  }
  // Labels of the archive file as their first fields, read from the files.
  std::vector<std::string> inDatei(const std::string& datei) {
    storage::setzeArchivserver("", "");
    std::vector<std::string> texte;
    for (const auto& z : storage::archivablage(datei).leseArchivzeilen(datei, 1)) texte.push_back(z.felder.at(0).text);
    return texte;
  }
  // The same from the server's archive of that name (first fields, natural order).
  std::vector<std::string> aufServer(const std::string& datenbank, const std::string& schluessel) {
    const std::string aus = Postgresserver::gemeinsam().abfrage(
        datenbank, "SELECT i.\"Texte\"[1] FROM \"Inhalt_Feld\" i JOIN \"Archiv\" a ON a.\"Nummer\" = i.\"Archiv\" "
                   "WHERE a.\"Datei\" = '" +
                       schluessel + "' ORDER BY i.\"Kennung\"");
    std::vector<std::string> texte;
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = aus.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
      texte.push_back(aus.substr(anfang, ende - anfang));
    return texte;
  }
  void schreibeSchilder(const std::string& datei, const std::vector<std::string>& texte) {
    std::vector<storage::Archivzeile> zeilen(texte.size());
    std::vector<storage::Archivzeile*> auftrag;
    for (std::size_t i = 0; i < texte.size(); ++i) {
      storage::GespeichertesFeld f;
      f.text = texte[i];
      zeilen[i].felder = {f, storage::GespeichertesFeld{}, storage::GespeichertesFeld{}};
      auftrag.push_back(&zeilen[i]);
    }
    storage::archivablage(datei).schreibeAufkleber(datei, auftrag);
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
  EXPECT_TRUE(erster.ausgabe.contains(zeile(tn::AufServerKopiert, QStringLiteral("Probe Dreier"), 6, 0, 0)))
      << erster.ausgabe.toStdString();
  EXPECT_TRUE(erster.ausgabe.contains(zeile(tn::AufServerKopiert, QStringLiteral("Probe Zweier"), 3, 0, 0)))
      << erster.ausgabe.toStdString();
  EXPECT_TRUE(erster.ausgabe.contains(platform::zeichenkette(tn::RegisterAufServerKopiert).arg(2).arg(0)))
      << erster.ausgabe.toStdString();
  {
    // A server whose schema an older program made: the move completes it, and the server notes
    // that each existing table is skipped.
    pqxx::connection c(verbindung_);
    pqxx::work w(c);
    w.exec("DELETE FROM \"Schemaversion\"");
    w.commit();
  }
  const Lauf zweiter = umziehen("--archiv-auf-server");
  EXPECT_TRUE(zweiter.ausgabe.contains(platform::zeichenkette(tn::RegisterAufServerKopiert).arg(0).arg(2)))
      << zweiter.ausgabe.toStdString();
  ASSERT_EQ(zweiter.code, 0) << zweiter.fehler.toStdString();
  EXPECT_TRUE(zweiter.ausgabe.contains(zeile(tn::AufServerKopiert, QStringLiteral("Probe Dreier"), 0, 0, 6)))
      << zweiter.ausgabe.toStdString();
  // Nothing but the lines above: neither the server's notes (tables that exist already) nor
  // Qt's reach the user.
  EXPECT_TRUE(erster.fehler.isEmpty()) << erster.fehler.toStdString();
  EXPECT_TRUE(zweiter.fehler.isEmpty()) << zweiter.fehler.toStdString();

  // The files stay as they were, and the list from the server has the same rows in the same
  // order with the same positions.
  storage::setzeArchivserver(verzeichnis_, "");
  EXPECT_EQ(storage::archivablage(pfad("Probe/D_T3.mdb")).leseArchivzeilen(pfad("Probe/D_T3.mdb"), 1).size(), 6u);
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

// The PostgreSQL client comes with the server: a data directory kept in its files prints without
// loading it, one that names a server loads the archive's module with it and prints the same.
TEST_F(Archivumzug, PostgresNurMitServerGeladen) {
  const char* const serverteile[] = {"libvarnelo_serverablage.so", "libpq.so", "libpqxx"};
  const Lauf dateien = starte(druckaufruf("dateien.pdf"), QStringLiteral("files"));
  ASSERT_EQ(dateien.code, 0) << dateien.fehler.toStdString();
  ASSERT_TRUE(dateien.fehler.contains(QLatin1String("libQt6Gui"))) << "the loader names what it loads";
  for (const char* teil : serverteile) EXPECT_FALSE(dateien.fehler.contains(QLatin1String(teil))) << teil;

  nenneServer(verbindung_);
  const Lauf umzug = umziehen("--archiv-auf-server");
  ASSERT_EQ(umzug.code, 0) << umzug.fehler.toStdString();
  // Rows deleted in the files while the server holds them: the print shows the server's rows.
  storage::setzeArchivserver(verzeichnis_, "");
  ASSERT_TRUE(storage::archivablage(pfad("Probe/D_T3.mdb")).loescheGespeicherteZeile(pfad("Probe/D_T3.mdb"), 1));
  const Lauf server = starte(druckaufruf("server.pdf"), QStringLiteral("files"));
  ASSERT_EQ(server.code, 0) << server.fehler.toStdString();
  for (const char* teil : serverteile) EXPECT_TRUE(server.fehler.contains(QLatin1String(teil))) << teil;
  auto texte = [](const PdfInhalt& pdf) {
    std::vector<QString> t;
    for (const auto& w : pdf.woerter) t.push_back(w.text);
    return t;
  };
  EXPECT_EQ(texte(lesePdf(pfad("server.pdf"))), texte(lesePdf(pfad("dateien.pdf"))));
  nenneServer("");
  EXPECT_NE(texte(drucke("ohne_server.pdf")), texte(lesePdf(pfad("dateien.pdf"))))
      << "without the server the files' own rows print";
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
  const std::vector<std::string> texte = {"a;b;c",
                                          "1;2",
                                          "Akte;2024",
                                          "x,y",
                                          ";",
                                          ",",
                                          ";;,,",
                                          "\"zitiert\"",
                                          "\"",
                                          "back\\slash",
                                          "\\",
                                          "{klammer}",
                                          "{a,b}",
                                          "}",
                                          "NULL",
                                          "null",
                                          "",
                                          " vorne und hinten ",
                                          "Zeile1\r\nZeile2",
                                          "Zeile1\nZeile2;3",
                                          "tab\tx",
                                          "a=b",
                                          "[1:2]={x}",
                                          "'apostroph'",
                                          "M\xC3\xBCller;Stra\xC3\x9F"
                                          "e",
                                          "Ordner \xF0\x9F\x93\x81;\xE2\x9C\x93",
                                          lang};
  auto felder = [](const std::string& t) { return std::vector<std::string>{t, ";" + t, t + ","}; };
  nenneServer(verbindung_);
  ASSERT_EQ(umziehen("--archiv-auf-server").code, 0);
  storage::setzeArchivserver(verzeichnis_, verbindung_);
  const std::string archiv = pfad("Probe/D_T3.mdb");
  const int vorher = static_cast<int>(storage::archivablage(archiv).leseArchivzeilen(archiv, 3).size());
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
  storage::archivablage(archiv).schreibeAufkleber(archiv, auftrag);

  auto pruefeZeilen = [&](const std::vector<storage::GespeicherteZeile>& zeilen, const char* leser) {
    SCOPED_TRACE(leser);
    ASSERT_EQ(zeilen.size(), vorher + texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i)
      for (std::size_t j = 0; j < 3; ++j)
        EXPECT_EQ(zeilen[vorher + i].felder.at(j).text, felder(texte[i])[j]) << "Schild " << i << ", Feld " << j;
  };
  pruefeZeilen(storage::archivablage(archiv).leseArchivzeilen(archiv, 3), "Stapel vom Server");

  // Reopened, field 3 changed and stored again: no conflict, and field 1 stays whole.
  for (std::size_t i = 0; i < texte.size(); ++i) {
    SCOPED_TRACE(i);
    storage::Archivzeile z;
    std::vector<bool> gelesen;
    ASSERT_TRUE(storage::archivablage(archiv).leseAufkleber(archiv, vorher + static_cast<int>(i), 3, z, gelesen));
    for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(z.felder.at(j).text, felder(texte[i])[j]);
    z.felder[2].text = texte[i] + ",";
    std::vector<storage::Archivzeile*> wieder = {&z};
    storage::archivablage(archiv).schreibeAufkleber(archiv, wieder);
    EXPECT_FALSE(z.konflikt);
    EXPECT_EQ(z.position, vorher + static_cast<int>(i));
  }
  pruefeZeilen(storage::archivablage(archiv).leseArchivzeilen(archiv, 3), "nach dem zweiten Speichern");

  // The window's store: "Akte;2024" stored, another field changed and stored again, without a
  // conflict question, and both fields come back whole.
  {
    auto dok = leeresDokument(pfad("Probe/T3.mdb"));
    beschrifte(*dok, 0, 0, "Akte;2024");
    dok->speichern(false);
    beschrifte(*dok, 0, 1, "Feld;2,b");
    dok->speichern(false);
    EXPECT_TRUE(meldungen_.texte.isEmpty()) << meldungen_.texte.join(QStringLiteral(" | ")).toStdString();
    const auto zeilen = storage::archivablage(archiv).leseArchivzeilen(archiv, 3);
    ASSERT_EQ(zeilen.size(), vorher + texte.size() + 1);
    EXPECT_EQ(zeilen.back().felder.at(0).text, "Akte;2024");
    EXPECT_EQ(zeilen.back().felder.at(1).text, "Feld;2,b");
    storage::archivablage(archiv).loescheGespeicherteZeile(archiv, static_cast<int>(zeilen.size()) - 1);
  }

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
  for (const char* wort : {"a;b;c", "1;2", "Akte;2024", "x,y", "\"zitiert\"", "back\\slash", "{klammer}", "{a,b}",
                           "NULL", "[1:2]={x}", "'apostroph'"})
    EXPECT_TRUE(gedruckt.contains(QString::fromUtf8(wort))) << wort;

  // Back into the files, and from them to another server.
  const Lauf zurueck = umziehen("--archiv-in-dateien");
  ASSERT_EQ(zurueck.code, 0) << zurueck.fehler.toStdString();
  storage::setzeArchivserver(verzeichnis_, "");
  pruefeZeilen(storage::archivablage(archiv).leseArchivzeilen(archiv, 3), "Sicherung in den Dateien");
  const std::string anderer = Postgresserver::gemeinsam().neueDatenbank();
  nenneServer(anderer);
  ASSERT_EQ(umziehen("--archiv-auf-server").code, 0);
  storage::setzeArchivserver(verzeichnis_, anderer);
  pruefeZeilen(storage::archivablage(archiv).leseArchivzeilen(archiv, 3), "auf dem anderen Server");
}

TEST_F(Archivumzug, ZurueckInDieDateienAlsSicherung) {
  nenneServer(verbindung_);
  ASSERT_EQ(umziehen("--archiv-auf-server").code, 0);
  // Work on the server: a label goes, one is changed.
  editor::archivortSetzen(verzeichnis_);
  ASSERT_TRUE(storage::archivablage(pfad("Probe/D_T3.mdb")).loescheGespeicherteZeile(pfad("Probe/D_T3.mdb"), 0));
  ASSERT_TRUE(storage::archivablage(pfad("Probe/D_T2.mdb")).schreibeGruppenliste(pfad("Probe/D_T2.mdb"), 0, "Neu;"));
  ASSERT_TRUE(
      storage::archivablage(pfad("register.mdb")).schreibeRegister(pfad("register.mdb"), "Monate", 0, "Januar", ""));
  ASSERT_TRUE(storage::archivablage(pfad("register.mdb"))
                  .fuegeRegisterserieHinzu(pfad("register.mdb"), "Reg_C", "Neu am Server", 2));
  storage::archivablage(pfad("register.mdb"))
      .erstelleRegistertabelle(pfad("register.mdb"), "Reg_C", 2, "_von%d", "_bis%d");
  const auto vomServer = liste();

  for (int lauf = 0; lauf < 2; ++lauf) {
    const Lauf zurueck = umziehen("--archiv-in-dateien");
    ASSERT_EQ(zurueck.code, 0) << zurueck.fehler.toStdString();
    EXPECT_TRUE(zurueck.ausgabe.contains(
        platform::zeichenkette(tn::InDateienKopiert).arg(QStringLiteral("Probe Dreier")).arg(5).arg(0)))
        << zurueck.ausgabe.toStdString();
  }
  // Without a server the program finds the server's archive in its files.
  nenneServer("");
  EXPECT_EQ(liste(), vomServer);
  std::string gruppen;
  ASSERT_TRUE(storage::archivablage(pfad("Probe/D_T2.mdb")).leseGruppenliste(pfad("Probe/D_T2.mdb"), 0, gruppen));
  EXPECT_EQ(gruppen, "Neu;");
  std::vector<std::string> serien;
  EXPECT_EQ(storage::archivablage(pfad("register.mdb")).listeRegisterserien(pfad("register.mdb"), serien), 3);
  EXPECT_EQ(serien, (std::vector<std::string>{"A-Z, 3-teilig", "Monate", "Neu am Server"}));
  std::vector<storage::Register> monate;
  ASSERT_TRUE(storage::archivablage(pfad("register.mdb")).listeRegister(pfad("register.mdb"), "Monate", monate));
  EXPECT_EQ(storage::registerText(monate.at(0)), "Januar");
  ASSERT_TRUE(storage::archivablage(pfad("register.mdb")).listeRegister(pfad("register.mdb"), "Neu am Server", monate));
  EXPECT_EQ(monate.size(), 2u);
  // And a move to the server after that copies nothing twice.
  nenneServer(verbindung_);
  const Lauf wieder = umziehen("--archiv-auf-server");
  EXPECT_TRUE(wieder.ausgabe.contains(QStringLiteral(": 0 Schilder"))) << wieder.ausgabe.toStdString();
  EXPECT_TRUE(wieder.ausgabe.contains(platform::zeichenkette(tn::RegisterAufServerKopiert).arg(0).arg(3)))
      << wieder.ausgabe.toStdString();
  EXPECT_FALSE(wieder.ausgabe.contains(QRegularExpression(QStringLiteral(": [1-9][0-9]* Schilder"))))
      << wieder.ausgabe.toStdString();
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
    storage::archivablage(pfad("Probe/D_" + name)).schreibeAufkleber(pfad("Probe/D_" + name), auftrag);
    // Deleted rows leave gaps in the identities; the positions close up.
    storage::archivablage(pfad("Probe/D_" + name)).loescheGespeicherteZeile(pfad("Probe/D_" + name), 3);
  }
  legeKatalogAn(pfad("Probe/Database.mdb"), katalog);
  auto drucke = [&](const std::string& pdf) {
    const Lauf lauf =
        starte({QStringLiteral("--print-pdf"), QString::fromStdString(pfad(pdf)), QStringLiteral("--brand"),
                QStringLiteral("Probe"), QStringLiteral("--type"), QStringLiteral("Gitter 4"), QStringLiteral("--data"),
                QString::fromStdString(verzeichnis_)});
    EXPECT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    return lesePdf(pfad(pdf));
  };
  const auto ausDateien = liste();
  ASSERT_EQ(ausDateien.size(), std::size_t(9 + schilder - typen));
  const PdfInhalt druckAusDateien = drucke("dateien.pdf");

  nenneServer(verbindung_);
  const Lauf lauf = umziehen("--archiv-auf-server");
  ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
  EXPECT_TRUE(lauf.ausgabe.contains(zeile(tn::AufServerKopiert, QStringLiteral("Gitter 1"), 1111, 0, 0)))
      << lauf.ausgabe.toStdString();
  EXPECT_EQ(liste(), ausDateien);
  const PdfInhalt druckVomServer = drucke("server.pdf");
  ASSERT_EQ(druckVomServer.seiten.size(), druckAusDateien.seiten.size());
  ASSERT_EQ(druckVomServer.woerter.size(), druckAusDateien.woerter.size());
  std::size_t abweichend = 0;
  for (std::size_t i = 0; i < druckAusDateien.woerter.size(); ++i) {
    const PdfWort& a = druckVomServer.woerter[i];
    const PdfWort& b = druckAusDateien.woerter[i];
    if (a.text != b.text || a.seite != b.seite || std::abs(a.links - b.links) > 0.01 ||
        std::abs(a.unten - b.unten) > 0.01)
      ++abweichend;
  }
  EXPECT_EQ(abweichend, 0u);
  // Groups came along.
  std::string gruppen;
  ASSERT_TRUE(storage::archivablage(pfad("Probe/D_G1.mdb")).leseGruppenliste(pfad("Probe/D_G1.mdb"), 0, gruppen));
  EXPECT_EQ(gruppen, "Steuer;");
}

std::vector<std::string> sortiert(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

std::vector<std::string> nummeriert(const std::string& vor, int von, int bis) {
  std::vector<std::string> t;
  for (int i = von; i <= bis; ++i) t.push_back(vor + std::to_string(i));
  return t;
}

// Two data directories made from the same data, each with labels of its own, move into one
// server: every label arrives once per directory, a second move copies nothing, and the
// backup into either directory brings the other's labels without dropping its own.
TEST_F(Archivumzug, ZweiDatenordnerAufEinenServerUndZurueck) {
  QTemporaryDir zweiter;
  const std::string b = zweiter.path().toStdString() + "/";
  std::filesystem::copy(verzeichnis_, b, std::filesystem::copy_options::recursive);
  schreibeSchilder(pfad("Probe/D_T3.mdb"), nummeriert("A", 1, 5));
  schreibeSchilder(b + "Probe/D_T3.mdb", nummeriert("B", 1, 5));
  const std::vector<std::string> eigeneA = inDatei(pfad("Probe/D_T3.mdb"));
  const std::string datenbank = Postgresserver::gemeinsam().neuerDatenbankname();
  const std::string server = Postgresserver::gemeinsam().verbindung(datenbank);
  nenneServer(server);
  nenneServer(server, b);
  const QString dreier = QStringLiteral("Probe Dreier");
  struct Schritt {
    const char* befehl;
    std::string ordner;
    int kopiert, vorhanden, aufServer;
  };
  for (const Schritt& s :
       {Schritt{"--archiv-auf-server", verzeichnis_, 11, 0, 11}, Schritt{"--archiv-auf-server", b, 11, 0, 22},
        Schritt{"--archiv-auf-server", verzeichnis_, 0, 11, 22}, Schritt{"--archiv-auf-server", b, 0, 11, 22},
        Schritt{"--archiv-in-dateien", b, 22, 0, 22}, Schritt{"--archiv-auf-server", b, 0, 22, 22},
        Schritt{"--archiv-auf-server", verzeichnis_, 0, 11, 22},
        Schritt{"--archiv-in-dateien", verzeichnis_, 22, 0, 22},
        Schritt{"--archiv-auf-server", verzeichnis_, 0, 22, 22}}) {
    SCOPED_TRACE(std::string(s.befehl) + " " + s.ordner);
    const Lauf lauf = umziehen(s.befehl, s.ordner);
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    const QString erwartet = std::string(s.befehl) == "--archiv-auf-server"
                                 ? zeile(tn::AufServerKopiert, dreier, s.kopiert, 0, s.vorhanden)
                                 : platform::zeichenkette(tn::InDateienKopiert).arg(dreier).arg(s.kopiert).arg(0);
    EXPECT_TRUE(lauf.ausgabe.contains(erwartet + "\n")) << lauf.ausgabe.toStdString();
    EXPECT_EQ(aufServer(datenbank, "probe/d_t3.mdb").size(), static_cast<std::size_t>(s.aufServer));
  }
  // The installed series are the same in both directories: the server holds them once.
  EXPECT_EQ(Postgresserver::gemeinsam().abfrage(datenbank, "SELECT count(*) FROM \"Registernamen\""), "2\n");
  const std::vector<std::string> alle = aufServer(datenbank, "probe/d_t3.mdb");
  for (const std::string t : {"A1", "A5", "B1", "B5"}) EXPECT_EQ(std::count(alle.begin(), alle.end(), t), 1) << t;
  EXPECT_EQ(sortiert(inDatei(b + "Probe/D_T3.mdb")), sortiert(alle));
  const std::vector<std::string> a = inDatei(pfad("Probe/D_T3.mdb"));
  EXPECT_EQ(sortiert(a), sortiert(alle));
  // The directory's own labels keep their rows and their order.
  ASSERT_GE(a.size(), eigeneA.size());
  EXPECT_EQ(std::vector<std::string>(a.begin(), a.begin() + static_cast<long>(eigeneA.size())), eigeneA);
}

// Both moves stopped by kill -9 at many moments, each followed by the other move and the
// stopped one again: the server and the files end up with every label once, none missing.
TEST_F(Archivumzug, AbgebrocheneUmzuegeKopierenNichtsDoppelt) {
  constexpr int typen = 3, schilder = 700, runden = 12;
  std::map<std::string, std::vector<std::string>> erwartet;  // archive name on the server -> labels
  for (int t = 1; t <= typen; ++t) {
    const std::string datei = pfad("Probe/D_G" + std::to_string(t) + ".mdb");
    legeArchivAn(datei, 3);
    schreibeSchilder(datei, nummeriert("G" + std::to_string(t) + "-", 1, schilder));
  }
  for (const std::string n : {"t3", "t2", "g1", "g2", "g3"}) {
    const std::string datei =
        pfad("Probe/D_" + std::string(1, static_cast<char>(n[0] - 'a' + 'A')) + n.substr(1) + ".mdb");
    erwartet["probe/d_" + n + ".mdb"] = inDatei(datei);
  }
  auto dateiVon = [&](const std::string& schluessel) {
    return platform::findeOhneGrossKlein(verzeichnis_ + schluessel);
  };
  // How long an undisturbed run takes, to spread the kills over it.
  auto dauer = [&](const char* befehl) {
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_EQ(umziehen(befehl).code, 0);
    return std::max<qint64>(uhr.elapsed(), 50);
  };
  const std::string probe = Postgresserver::gemeinsam().neueDatenbank();
  nenneServer(probe);
  const qint64 hin = dauer("--archiv-auf-server");
  const qint64 her = dauer("--archiv-in-dateien");
  auto abbrechen = [&](const char* befehl, qint64 nach) {
    QProcess p;
    p.start(QStringLiteral(VARNELO_PROGRAMM),
            {QString::fromLatin1(befehl), QStringLiteral("--data"), QString::fromStdString(verzeichnis_)});
    ASSERT_TRUE(p.waitForStarted());
    QThread::msleep(static_cast<unsigned long>(nach));
    p.kill();
    p.waitForFinished();
  };
  int mitten = 0;
  for (int r = 0; r < runden; ++r) {
    const bool aufServerStoppen = r % 2 == 0;
    const qint64 nach = (aufServerStoppen ? hin : her) * (r / 2 * 2 + 1) / runden;
    SCOPED_TRACE("Runde " + std::to_string(r) + (aufServerStoppen ? ": auf den Server" : ": in die Dateien") +
                 " nach " + std::to_string(nach) + " ms");
    const std::string datenbank = Postgresserver::gemeinsam().neuerDatenbankname();
    nenneServer(Postgresserver::gemeinsam().verbindung(datenbank));
    if (aufServerStoppen) {
      abbrechen("--archiv-auf-server", nach);
      const std::size_t da =
          aufServer(datenbank, "probe/d_g1.mdb").size() + aufServer(datenbank, "probe/d_g3.mdb").size();
      if (da > 0 && da < 2 * schilder) ++mitten;
      const Lauf her2 = umziehen("--archiv-in-dateien");
      ASSERT_EQ(her2.code, 0) << her2.fehler.toStdString();
      const Lauf hin2 = umziehen("--archiv-auf-server");
      ASSERT_EQ(hin2.code, 0) << hin2.fehler.toStdString();
    } else {
      ASSERT_EQ(umziehen("--archiv-auf-server").code, 0);
      // Labels stored on the server meanwhile, which the backup has to bring into the files.
      storage::setzeArchivserver(verzeichnis_, Postgresserver::gemeinsam().verbindung(datenbank));
      for (int t = 1; t <= typen; ++t) {
        const std::vector<std::string> neu =
            nummeriert("R" + std::to_string(r) + "-G" + std::to_string(t) + "-", 1, 300);
        schreibeSchilder(pfad("Probe/D_G" + std::to_string(t) + ".mdb"), neu);
        auto& liste = erwartet["probe/d_g" + std::to_string(t) + ".mdb"];
        liste.insert(liste.end(), neu.begin(), neu.end());
      }
      storage::trenneServer();
      abbrechen("--archiv-in-dateien", nach);
      // A writer's open rolls back what the stopped run left in its journal.
      for (const char* d : {"Probe/D_G1.mdb", "Probe/D_G3.mdb"})
        storage::Datenbank(pfad(d), storage::Oeffnungsmodus::GeteiltSchreiben).abfrage("Inhalt_Feld");
      const std::size_t da = inDatei(pfad("Probe/D_G1.mdb")).size() + inDatei(pfad("Probe/D_G3.mdb")).size();
      if (da > erwartet["probe/d_g1.mdb"].size() + erwartet["probe/d_g3.mdb"].size() - 600 &&
          da < erwartet["probe/d_g1.mdb"].size() + erwartet["probe/d_g3.mdb"].size())
        ++mitten;
      const Lauf hin2 = umziehen("--archiv-auf-server");
      ASSERT_EQ(hin2.code, 0) << hin2.fehler.toStdString();
      const Lauf her2 = umziehen("--archiv-in-dateien");
      ASSERT_EQ(her2.code, 0) << her2.fehler.toStdString();
    }
    const Lauf nochmal = umziehen("--archiv-auf-server");
    EXPECT_FALSE(nochmal.ausgabe.contains(QRegularExpression(QStringLiteral(": [1-9][0-9]* Schilder"))))
        << nochmal.ausgabe.toStdString();
    for (const auto& [schluessel, labels] : erwartet) {
      SCOPED_TRACE(schluessel);
      EXPECT_EQ(sortiert(aufServer(datenbank, schluessel)), sortiert(labels));
      EXPECT_EQ(sortiert(inDatei(dateiVon(schluessel))), sortiert(labels));
    }
    if (HasFailure()) return;
  }
  // Some of the kills stopped a move half-way (one type copied, another not yet).
  EXPECT_GT(mitten, 0);
}

// The backup into a data directory that lost its archive and template files: both are made
// again where the label type's files are, spelled as they are there, with every template.
TEST_F(Archivumzug, SicherungLegtFehlendeArchivUndVorlagendateiAn) {
  storage::erstelleVorlagendatenbank(pfad("Probe/V_T3.mdb"), pfad("Probe/T3.mdb"));
  storage::archivablage(pfad("Probe/V_T3.mdb")).haengeVorlageAn(pfad("Probe/V_T3.mdb"), "Meine Vorlage");
  storage::archivablage(pfad("Probe/V_T3.mdb")).haengeVorlageAn(pfad("Probe/V_T3.mdb"), "Zweite;Vorlage");
  nenneServer(verbindung_);
  const Lauf hin = umziehen("--archiv-auf-server");
  ASSERT_EQ(hin.code, 0) << hin.fehler.toStdString();
  EXPECT_TRUE(hin.ausgabe.contains(zeile(tn::AufServerKopiert, QStringLiteral("Probe Dreier"), 6, 2, 0)))
      << hin.ausgabe.toStdString();
  const std::vector<std::string> vorher = inDatei(pfad("Probe/D_T3.mdb"));
  std::filesystem::remove(pfad("Probe/D_T3.mdb"));
  std::filesystem::remove(pfad("Probe/V_T3.mdb"));

  const Lauf her = umziehen("--archiv-in-dateien");
  ASSERT_EQ(her.code, 0) << her.fehler.toStdString();
  EXPECT_TRUE(her.ausgabe.contains(
      platform::zeichenkette(tn::InDateienKopiert).arg(QStringLiteral("Probe Dreier")).arg(6).arg(2)))
      << her.ausgabe.toStdString();
  EXPECT_FALSE(std::filesystem::exists(pfad("probe"))) << "no folder in the server's spelling";
  EXPECT_EQ(inDatei(pfad("Probe/D_T3.mdb")), vorher);
  std::vector<std::string> vorlagen;
  EXPECT_EQ(storage::archivablage(pfad("Probe/V_T3.mdb")).listeVorlagen(pfad("Probe/V_T3.mdb"), vorlagen), 2);
  EXPECT_EQ(vorlagen, (std::vector<std::string>{"Meine Vorlage", "Zweite;Vorlage"}));
  // A template database the template store can open: the type's layout is in it.
  EXPECT_EQ(schildtyp::leseSchildtyp(pfad("Probe/V_T3.mdb")).name, schildtyp::leseSchildtyp(pfad("Probe/T3.mdb")).name);
  // And the files made so are known to the server: moving again copies nothing.
  const Lauf wieder = umziehen("--archiv-auf-server");
  EXPECT_TRUE(wieder.ausgabe.contains(zeile(tn::AufServerKopiert, QStringLiteral("Probe Dreier"), 0, 0, 8)))
      << wieder.ausgabe.toStdString();
}

// The two moments a kill would have to hit exactly, made to happen: the server refuses the
// move's write after the files got their numbers, and the file refuses the backup's rows after
// the server recorded where they go. Every following move still copies nothing twice, and a
// label stored in the files meanwhile is not taken for one of the server's.
TEST_F(Archivumzug, FehlschlagZwischenDenSchrittenKopiertNichtsDoppelt) {
  const std::string datenbank = Postgresserver::gemeinsam().neuerDatenbankname();
  const std::string server = Postgresserver::gemeinsam().verbindung(datenbank);
  storage::pruefeArchivserver(server);
  storage::trenneServer();
  nenneServer(server);
  const QString dreier = QStringLiteral("Probe Dreier");
  Postgresserver::gemeinsam().abfrage(
      datenbank, "CREATE FUNCTION stopp() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION 'Leitung weg'; "
                 "END$$; CREATE TRIGGER stopp BEFORE INSERT ON \"Herkunft\" FOR EACH ROW EXECUTE FUNCTION stopp()");
  EXPECT_EQ(umziehen("--archiv-auf-server").code, 1);
  Postgresserver::gemeinsam().abfrage(datenbank, "DROP TRIGGER stopp ON \"Herkunft\"");
  EXPECT_TRUE(aufServer(datenbank, "probe/d_t3.mdb").empty());
  EXPECT_TRUE(umziehen("--archiv-auf-server").ausgabe.contains(zeile(tn::AufServerKopiert, dreier, 6, 0, 0)));
  EXPECT_TRUE(umziehen("--archiv-auf-server").ausgabe.contains(zeile(tn::AufServerKopiert, dreier, 0, 0, 6)));

  storage::setzeArchivserver(verzeichnis_, server);
  schreibeSchilder(pfad("Probe/D_T3.mdb"), nummeriert("Server ", 1, 4));
  storage::trenneServer();
  const std::string datei = pfad("Probe/D_T3.mdb");
  auto trigger = [&](const std::string& sql) {
    storage::Datenbank db(datei, storage::Oeffnungsmodus::GeteiltSchreiben);
    storage::ausfuehren(db.handle(), sql, datei);
  };
  trigger("CREATE TRIGGER stopp BEFORE INSERT ON Inhalt_Feld BEGIN SELECT RAISE(ABORT, 'Platte voll'); END");
  const Lauf gescheitert = umziehen("--archiv-in-dateien");
  EXPECT_EQ(gescheitert.code, 1);
  trigger("DROP TRIGGER stopp");
  EXPECT_EQ(inDatei(datei).size(), 6u);
  // Stored in the files before the backup is done again.
  schreibeSchilder(datei, {"Offline"});
  const Lauf hin = umziehen("--archiv-auf-server");
  EXPECT_TRUE(hin.ausgabe.contains(zeile(tn::AufServerKopiert, dreier, 1, 0, 6))) << hin.ausgabe.toStdString();
  const Lauf her = umziehen("--archiv-in-dateien");
  ASSERT_EQ(her.code, 0) << her.fehler.toStdString();
  EXPECT_TRUE(her.ausgabe.contains(platform::zeichenkette(tn::InDateienKopiert).arg(dreier).arg(11).arg(0)))
      << her.ausgabe.toStdString();
  EXPECT_EQ(sortiert(inDatei(datei)), sortiert(aufServer(datenbank, "probe/d_t3.mdb")));
  EXPECT_EQ(inDatei(datei).size(), 11u);
  EXPECT_TRUE(umziehen("--archiv-auf-server").ausgabe.contains(zeile(tn::AufServerKopiert, dreier, 0, 0, 11)));
}

// A role that may only read prints from the server, but a backup with it stops before it
// changes any file.
TEST_F(Archivumzug, SicherungOhneSchreibrechtAendertKeineDatei) {
  legeFormatAn(pfad("Demostart.mdb"), gitterFormat("Probe Dreier", 3, 1));
  legeArchivAn(pfad("D_Demostart.mdb"), 3);
  schreibeSchilder(pfad("D_Demostart.mdb"), {"Demo 1", "Demo 2"});
  const std::string datenbank = Postgresserver::gemeinsam().neuerDatenbankname();
  nenneServer(Postgresserver::gemeinsam().verbindung(datenbank));
  ASSERT_EQ(umziehen("--archiv-auf-server").code, 0);
  // New on the server, so that a backup would have something to write into every file.
  storage::setzeArchivserver(verzeichnis_, Postgresserver::gemeinsam().verbindung(datenbank));
  schreibeSchilder(pfad("D_Demostart.mdb"), {"Demo 3"});
  schreibeSchilder(pfad("Probe/D_T3.mdb"), {"Neu"});
  storage::trenneServer();
  const std::string leser = "leser_" + datenbank;
  Postgresserver::gemeinsam().abfrage(
      datenbank, "CREATE ROLE " + leser + " LOGIN; GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + leser);
  nenneServer(Postgresserver::gemeinsam().verbindung(datenbank) + " user=" + leser);
  std::map<std::string, std::string> vorher;
  for (const auto& e : std::filesystem::recursive_directory_iterator(verzeichnis_))
    if (e.is_regular_file() && e.path().extension() == ".mdb") vorher[e.path().string()] = leseDatei(e.path());

  const Lauf sicherung = umziehen("--archiv-in-dateien");
  EXPECT_EQ(sicherung.code, 1);
  EXPECT_TRUE(sicherung.fehler.contains(QStringLiteral("Es wurde nichts geändert"))) << sicherung.fehler.toStdString();
  for (const auto& [datei, inhalt] : vorher) EXPECT_EQ(leseDatei(datei), inhalt) << datei;
  EXPECT_EQ(inDatei(pfad("D_Demostart.mdb")), (std::vector<std::string>{"Demo 1", "Demo 2"}));
  drucke("leser.pdf");
}

// A server filled by the layout before file numbers: its labels knew only their file row. The
// first directory that moves again claims them and copies nothing twice; another directory
// with the same row numbers then copies its own labels.
TEST_F(Archivumzug, ServerDesFruherenAufbausWirdUebernommen) {
  QTemporaryDir zweiter;
  const std::string b = zweiter.path().toStdString() + "/";
  std::filesystem::copy(verzeichnis_, b, std::filesystem::copy_options::recursive);
  const std::string datenbank = Postgresserver::gemeinsam().neuerDatenbankname();
  std::string sql =
      "CREATE TABLE \"Schemaversion\" (\"Version\" integer NOT NULL); INSERT INTO \"Schemaversion\" VALUES (1); "
      "CREATE TABLE \"Archiv\" (\"Nummer\" serial PRIMARY KEY, \"Datei\" text NOT NULL UNIQUE, \"Felder\" integer NOT "
      "NULL DEFAULT 0); CREATE TABLE \"Inhalt_Feld\" (\"Kennung\" bigserial PRIMARY KEY, \"Archiv\" integer NOT NULL "
      "REFERENCES \"Archiv\" ON DELETE CASCADE, \"Texte\" text[] NOT NULL DEFAULT '{}', \"Typen\" text[] NOT NULL "
      "DEFAULT '{}', \"Schriften\" text[] NOT NULL DEFAULT '{}', \"Aufkleber_Gruppe\" text NOT NULL DEFAULT '', "
      "\"Aufkleber_Vorlage\" text NOT NULL DEFAULT '', \"Herkunft\" bigint); CREATE UNIQUE INDEX "
      "\"Inhalt_Feld_Herkunft\" ON \"Inhalt_Feld\" (\"Archiv\", \"Herkunft\") WHERE \"Herkunft\" IS NOT NULL; "
      "INSERT INTO \"Archiv\" (\"Datei\", \"Felder\") VALUES ('probe/d_t3.mdb', 3); ";
  for (const auto& z : storage::dateiablage().leseInhaltspalten(pfad("Probe/D_T3.mdb"), {"rowid", "Text_1"}))
    sql += "INSERT INTO \"Inhalt_Feld\" (\"Archiv\", \"Texte\", \"Herkunft\") VALUES (1, ARRAY['" + z[1] +
           "', '', ''], " + z[0] + "); ";
  Postgresserver::gemeinsam().abfrage(datenbank, sql);
  const std::string server = Postgresserver::gemeinsam().verbindung(datenbank);
  nenneServer(server);
  nenneServer(server, b);
  const Lauf a = umziehen("--archiv-auf-server", verzeichnis_);
  ASSERT_EQ(a.code, 0) << a.fehler.toStdString();
  EXPECT_TRUE(a.ausgabe.contains(zeile(tn::AufServerKopiert, QStringLiteral("Probe Dreier"), 0, 0, 6)))
      << a.ausgabe.toStdString();
  EXPECT_EQ(Postgresserver::gemeinsam().abfrage(datenbank, "SELECT \"Version\" FROM \"Schemaversion\""),
            std::to_string(storage::serverSchemaversion) + "\n");
  const Lauf zweiterLauf = umziehen("--archiv-auf-server", b);
  ASSERT_EQ(zweiterLauf.code, 0) << zweiterLauf.fehler.toStdString();
  EXPECT_TRUE(zweiterLauf.ausgabe.contains(zeile(tn::AufServerKopiert, QStringLiteral("Probe Dreier"), 6, 0, 0)))
      << zweiterLauf.ausgabe.toStdString();
  EXPECT_TRUE(umziehen("--archiv-auf-server", verzeichnis_)
                  .ausgabe.contains(zeile(tn::AufServerKopiert, QStringLiteral("Probe Dreier"), 0, 0, 6)));
  EXPECT_EQ(aufServer(datenbank, "probe/d_t3.mdb").size(), 12u);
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
  for (const Fall& fall :
       {Fall{QStringLiteral("Probe Dreier"), 6, 6}, Fall{QStringLiteral("Probe Zweier (Probe/T2.mdb)"), 3, 3},
        Fall{QStringLiteral("Probe Zweier (Probe/T4.mdb)"), 0, 0}, Fall{QStringLiteral("Probe/Alt.mdb"), 0, 0},
        Fall{QStringLiteral("Demo-Datei"), 0, 0}}) {
    SCOPED_TRACE(fall.name.toStdString());
    EXPECT_TRUE(hin.ausgabe.contains(zeile(tn::AufServerKopiert, fall.name, fall.kopiert, 0, 0) + "\n"))
        << hin.ausgabe.toStdString();
    EXPECT_TRUE(her.ausgabe.contains(
        platform::zeichenkette(tn::InDateienKopiert).arg(fall.name).arg(fall.zurueck).arg(0) + "\n"))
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
  const QStringList import = {QStringLiteral("--import-liste"), QString::fromStdString(liste),
                              QStringLiteral("--brand"),        QStringLiteral("Probe"),
                              QStringLiteral("--type"),         QStringLiteral("Probe Zweier"),
                              QStringLiteral("--data"),         QString::fromStdString(verzeichnis_)};
  const Lauf lauf = starte(import);
  ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
  EXPECT_FALSE(std::filesystem::exists(pfad("Probe/D_T2.mdb")));
  storage::setzeArchivserver(verzeichnis_, verbindung_);
  auto texte = [&] {
    std::vector<std::string> t;
    for (const auto& z : storage::archivablage(pfad("Probe/D_T2.mdb")).leseArchivzeilen(pfad("Probe/D_T2.mdb"), 3))
      t.push_back(z.felder.at(0).text + "/" + z.felder.at(1).text);
    return t;
  };
  const std::vector<std::string> gespeichert = {"Meier/M\xC3\xBCnchen", "Schulz/K\xC3\xB6ln"};
  EXPECT_EQ(texte(), gespeichert);

  Postgresserver::gemeinsam().stoppen();
  const Lauf ohne = starte(import);
  Postgresserver::gemeinsam().starten();
  EXPECT_EQ(ohne.code, 1);
  EXPECT_TRUE(ohne.fehler.startsWith(platform::zeichenkette(tn::ListeNichtGespeichert, QString())))
      << ohne.fehler.toStdString();
  EXPECT_FALSE(std::filesystem::exists(pfad("Probe/D_T2.mdb")));
  storage::trenneServer();
  EXPECT_EQ(texte(), gespeichert);
}

TEST_F(Archivumzug, OhneServerEineMeldung) {
  const Lauf lauf = umziehen("--archiv-auf-server");
  EXPECT_EQ(lauf.code, 1);
  EXPECT_TRUE(lauf.fehler.contains(platform::zeichenkette(tn::KeinArchivserver, QString::fromStdString(verzeichnis_))))
      << lauf.fehler.toStdString();
  const Lauf fremd = starte({QStringLiteral("--archiv-auf-server"), QStringLiteral("--brand"), QStringLiteral("x")});
  EXPECT_EQ(fremd.code, 2);
}

}  // namespace
}  // namespace varnelo::test
