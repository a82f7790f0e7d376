// A list of 100,000 rows through the command line's import, as a whole process, in both homes
// of the archive: every row arrives in its order, the labels go in in one transaction (a kill
// in the middle of the store leaves none of them), and a list damaged near its end stores
// nothing.
#include <signal.h>

#include <QProcess>
#include <QStringList>
#include <QThread>
#include <chrono>
#include <fstream>
#include <functional>

#include "Listendateien.h"
#include "Testdaten.h"
#include "platform/desktop/Installationsdatei.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "platform/texte/Zeichentabelle.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Serververbindung.h"
#include "tests/support/Postgresserver.h"

namespace varnelo::test {
namespace {

constexpr int zeilenAnzahl = 100000;
constexpr int felder = 5;

QString zelle(int zeile, int spalte) { return QStringLiteral("Zeile %1 Spalte %2 Ä").arg(zeile).arg(spalte); }

Zeilen listenzeilen(int von, int bis) {
  Zeilen z;
  for (int n = von; n <= bis; ++n) {
    std::vector<QString> zeile;
    for (int s = 1; s <= felder; ++s) zeile.push_back(zelle(n, s));
    z.push_back(std::move(zeile));
  }
  return z;
}

// A text list of rows von..bis, with `danach` written after row `nach` as it is.
void schreibeText(const std::string& datei, int bis, int nach = 0, const std::string& danach = {}) {
  std::ofstream aus(datei, std::ios::binary);
  for (int n = 1; n <= bis; ++n) {
    for (int s = 1; s <= felder; ++s) aus << zelle(n, s).toStdString() << (s < felder ? ";" : "\n");
    if (n == nach) aus << danach;
  }
}

// The same rows as cells of a sheet, each its own inline text.
std::string blattzeilen(const Zeilen& zeilen, int ab) {
  std::string x;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::string r = std::to_string(ab + static_cast<int>(i));
    x += "<row r=\"" + r + "\">";
    for (std::size_t j = 0; j < zeilen[i].size(); ++j)
      x += "<c r=\"" + std::string(1, static_cast<char>('A' + j)) + r + "\" t=\"inlineStr\"><is><t>" +
           zeilen[i][j].toStdString() + "</t></is></c>";
    x += "</row>";
  }
  return x;
}
void schreibeBlatt(const std::string& datei, const std::string& zeilenXml) {
  schreibeXlsxTeile(datei,
                    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><worksheet "
                    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
                        zeilenXml + "</sheetData></worksheet>",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst "
                    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"0\"/>");
}

class GrosseListe : public Datenordner, public ::testing::WithParamInterface<bool> {
 protected:
  bool server() const { return GetParam(); }

  void SetUp() override {
    Datenordner::SetUp();
    legeMarkenAn(pfad("Marken.mdb"), {{"Probe", "Probe\\", "Schilder zur Probe"}});
    std::filesystem::create_directories(pfad("Probe"));
    legeKatalogAn(pfad("Probe/Database.mdb"), {{"T5.mdb", "Probe Fuenfer"}});
    legeTypMitArchivAn(pfad("Probe/T5.mdb"), 4, felder);
    archiv_ = pfad("Probe/D_T5.mdb");
    if (server()) {
      if (!Postgresserver::gemeinsam().verfuegbar()) GTEST_SKIP() << Postgresserver::gemeinsam().grund();
      datenbank_ = Postgresserver::gemeinsam().neuerDatenbankname();
      const std::string verbindung = Postgresserver::gemeinsam().verbindung(datenbank_);
      platform::Installationsdatei(pfad("inst.ini")).schreibeArchivServer(verbindung);
      storage::setzeArchivserver(verzeichnis_, verbindung);
    }
    // Labels stored before the list: they stay whatever becomes of it.
    schreibeText(pfad("vorher.csv"), 3);
    ASSERT_EQ(importiere(pfad("vorher.csv")).code, 0);
  }
  void TearDown() override {
    storage::setzeArchivserver("", "");
    storage::trenneServer();
  }

  QStringList aufruf(const std::string& liste) const {
    return {QStringLiteral("--import-liste"), QString::fromStdString(liste),
            QStringLiteral("--brand"),        QStringLiteral("Probe"),
            QStringLiteral("--type"),         QStringLiteral("Probe Fuenfer"),
            QStringLiteral("--data"),         QString::fromStdString(verzeichnis_)};
  }
  struct Lauf {
    int code;
    QString ausgabe, fehler;
  };
  Lauf importiere(const std::string& liste) const {
    QProcess p;
    p.start(QStringLiteral(VARNELO_PROGRAMM), aufruf(liste));
    EXPECT_TRUE(p.waitForFinished(240000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(p.readAllStandardError()).trimmed()};
  }
  std::vector<storage::GespeicherteZeile> archiv() const {
    return storage::archivablage(archiv_).leseArchivzeilen(archiv_, felder);
  }
  // The rows stored before the list, and nothing else.
  void nurDieVorigen() const {
    const auto zeilen = archiv();
    ASSERT_EQ(zeilen.size(), 3u);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(zeilen[n - 1].felder[0].text, zelle(n, 1).toStdString());
  }

  // The store has begun writing rows that are not committed: in the files the journal is hot
  // (SQLite syncs its header before it changes the database itself), on the server the labels'
  // table has grown by megabytes of rows nobody else can see.
  bool speichertGerade() const {
    if (server()) {
      const std::string groesse =
          Postgresserver::gemeinsam().abfrage(datenbank_, "SELECT pg_relation_size('\"Inhalt_Feld\"')");
      return !groesse.empty() && std::stoll(groesse) > (4 << 20);
    }
    static const std::string magie("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    std::string kopf(8, '\0');
    std::ifstream(archiv_ + "-journal", std::ios::binary).read(kopf.data(), 8);
    return kopf == magie;
  }

  std::string archiv_, datenbank_;
};

TEST_P(GrosseListe, HunderttausendZeilenKommenInIhrerFolgeInsArchiv) {
  struct Art {
    const char* datei;
    std::function<void(const std::string&)> schreiben;
  };
  const std::vector<Art> arten = {
      {"liste.csv", [](const std::string& d) { schreibeText(d, zeilenAnzahl); }},
      {"liste.ods", [](const std::string& d) { schreibeOds(d, odsInhalt(listenzeilen(1, zeilenAnzahl))); }},
      {"liste.xlsx", [](const std::string& d) { schreibeXlsx(d, listenzeilen(1, zeilenAnzahl)); }},
  };
  std::size_t erwartet = 3;
  for (const Art& art : arten) {
    SCOPED_TRACE(art.datei);
    art.schreiben(pfad(art.datei));
    const Lauf lauf = importiere(pfad(art.datei));
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(lauf.ausgabe.split(u'\n').last(), platform::zeichenkette(4143, QString::number(zeilenAnzahl)));
    const auto zeilen = archiv();
    ASSERT_EQ(zeilen.size(), erwartet + zeilenAnzahl);
    for (int n = 1; n <= zeilenAnzahl; ++n) {
      const auto& z = zeilen[erwartet + static_cast<std::size_t>(n) - 1];
      ASSERT_EQ(z.felder.size(), std::size_t(felder));
      for (int s = 1; s <= felder; ++s)
        ASSERT_EQ(z.felder[static_cast<std::size_t>(s) - 1].text, zelle(n, s).toStdString()) << "Zeile " << n;
    }
    erwartet = zeilen.size();
  }
}

TEST_P(GrosseListe, EinKillMittenImSpeichernLaesstKeineZeileDerListe) {
  schreibeText(pfad("liste.csv"), zeilenAnzahl);
  QProcess p;
  p.start(QStringLiteral(VARNELO_PROGRAMM), aufruf(pfad("liste.csv")));
  ASSERT_TRUE(p.waitForStarted());
  const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < ende && p.state() == QProcess::Running && !speichertGerade())
    QThread::usleep(server() ? 20000 : 100);
  p.kill();
  p.waitForFinished();
  ASSERT_EQ(p.exitStatus(), QProcess::CrashExit) << "the import ended before it could be killed";
  storage::trenneServer();
  nurDieVorigen();
  // The archive takes the list whole afterwards, once.
  const Lauf lauf = importiere(pfad("liste.csv"));
  ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
  EXPECT_EQ(archiv().size(), 3u + zeilenAnzahl);
}

TEST_P(GrosseListe, EineBeiZeile99999BeschaedigteListeSpeichertNichts) {
  constexpr int kaputt = 99999;
  const std::string zuLang(4001, 'x');
  struct Fall {
    const char* datei;
    std::function<void(const std::string&)> schreiben;
    int meldung;
  };
  const std::vector<Fall> faelle = {
      // A quote opened in row 99,999 and never closed: the file was cut off there.
      {"offen.csv", [](const std::string& d) { schreibeText(d, kaputt - 1, kaputt - 1, "\"Zeile 99999;x\n"); }, 4141},
      {"lang.csv", [&](const std::string& d) { schreibeText(d, zeilenAnzahl, kaputt - 1, "a;" + zuLang + "\n"); },
       4172},
      // An element closed by another one's end tag.
      {"kaputt.ods",
       [](const std::string& d) {
         schreibeOds(d, odsInhalt(listenzeilen(1, kaputt - 1),
                                  "<table:table-row><table:table-cell><text:p>x</text:p></table:table-row>"));
       },
       4141},
      // A shared text that the workbook does not have.
      {"kaputt.xlsx",
       [](const std::string& d) {
         schreibeBlatt(d, blattzeilen(listenzeilen(1, kaputt - 1), 1) +
                              "<row r=\"99999\"><c r=\"A99999\" t=\"s\"><v>7</v></c></row>" +
                              blattzeilen(listenzeilen(kaputt + 1, zeilenAnzahl), kaputt + 1));
       },
       4141},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    const std::string datei = pfad(f.datei);
    f.schreiben(datei);
    const Lauf lauf = importiere(datei);
    EXPECT_EQ(lauf.code, 1);
    const QString name = QString::fromStdString(datei);
    EXPECT_EQ(lauf.fehler, f.meldung == 4172 ? platform::setzeEin(platform::zeichenkette(4172),
                                                                  {name, QStringLiteral("99999"), QStringLiteral("2"),
                                                                   QStringLiteral("4.000")})
                                             : platform::zeichenkette(f.meldung, name));
    nurDieVorigen();
  }
}

// Two workstations import at once, each a list whose cells hold the separator, quotes, a
// backslash, braces, "NULL" and line breaks: both lists arrive whole, each as one block in its
// order, and every text comes back as it stands in the list.
TEST_P(GrosseListe, ZweiArbeitsplaetzeZugleichMitSonderzeichenKommenBeideGanzAn) {
  constexpr int zeilen = 2000;
  auto texte = [](int liste, int n) {
    return std::vector<std::string>{"Liste " + std::to_string(liste) + " Zeile " + std::to_string(n), "a;b; c",
                                    "Sie sagt \"Hallo\"", "Zeile eins\nZeile zwei", "{x,y} \\ NULL"};
  };
  for (int liste : {1, 2}) {
    std::ofstream aus(pfad("zugleich" + std::to_string(liste) + ".csv"), std::ios::binary);
    for (int n = 1; n <= zeilen; ++n) {
      const auto t = texte(liste, n);
      aus << t[0] << ";\"" << t[1] << "\";\"Sie sagt \"\"Hallo\"\"\";\"" << t[3] << "\";" << t[4] << "\n";
    }
  }
  QProcess a, b;
  a.start(QStringLiteral(VARNELO_PROGRAMM), aufruf(pfad("zugleich1.csv")));
  b.start(QStringLiteral(VARNELO_PROGRAMM), aufruf(pfad("zugleich2.csv")));
  for (QProcess* p : {&a, &b}) {
    ASSERT_TRUE(p->waitForFinished(240000));
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
  }
  const auto gelesen = archiv();
  ASSERT_EQ(gelesen.size(), 3u + 2 * zeilen);
  // The first list in the archive is whichever committed first; each is one block.
  const int erste = gelesen[3].felder[0].text.rfind("Liste 1 ", 0) == 0 ? 1 : 2;
  for (int block = 0; block < 2; ++block) {
    const int liste = block == 0 ? erste : 3 - erste;
    for (int n = 1; n <= zeilen; ++n) {
      const auto& z = gelesen[3 + static_cast<std::size_t>(block * zeilen + n - 1)];
      const auto soll = texte(liste, n);
      for (std::size_t s = 0; s < soll.size(); ++s)
        ASSERT_EQ(z.felder[s].text, soll[s]) << "Liste " << liste << ", Zeile " << n << ", Feld " << s + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ablagen, GrosseListe, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Server" : "Dateien"; });

}  // namespace
}  // namespace varnelo::test
