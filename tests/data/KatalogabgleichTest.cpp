// A data directory made from one installed catalogue, brought up to date with a newer one:
// what the package added and corrected appears, everything of the user's stays byte for byte,
// a run killed at any step is completed by the next, and two workstations at once agree.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "schildtyp/model/Bogenentwurf.h"
#include "schildtyp/model/Eigenerschildtyp.h"
#include "schildtyp/model/Schildtyp.h"
#include "storage/Archivablage.h"
#include "storage/Datenbank.h"
#include "storage/Formate.h"
#include "storage/Katalogabgleich.h"
#include "storage/Ordnersperre.h"
#include "storage/Paketkatalog.h"
#include "storage/Tabellenlesen.h"
#include "tests/support/Dateien.h"
#include "tests/support/Paketdaten.h"

namespace varnelo::test {
namespace {

namespace fs = std::filesystem;
using storage::Datenbank;
using storage::Oeffnungsmodus;
using Bestand = std::map<std::string, std::string>;  // file below the folder -> its bytes
using Zeilen = std::vector<std::vector<std::string>>;

Bestand bestand(const fs::path& ordner) {
  Bestand dateien;
  for (const auto& e : fs::recursive_directory_iterator(ordner))
    if (e.is_regular_file()) dateien[fs::relative(e.path(), ordner).generic_string()] = leseDatei(e.path());
  return dateien;
}

Zeilen tabelle(const fs::path& datei, const std::string& name, const std::vector<std::string>& spalten) {
  Datenbank db(datei.string(), Oeffnungsmodus::GeteiltLesen);
  return storage::leseSpalten(db, name, spalten);
}

void haengeAn(const fs::path& datei, const std::string& name,
              const std::vector<std::pair<std::string, std::string>>& werte) {
  Datenbank db(datei.string(), Oeffnungsmodus::GeteiltSchreiben);
  storage::Ergebnismenge m = db.abfrage(name);
  m.anhaengen();
  m.letzteZeile();
  m.schreiben(werte);
}

// What a user sees of the catalogue: the brand list, each brand's rows, each format
// database's content; and the record.
struct Katalogstand {
  Zeilen marken;
  std::map<std::string, Zeilen> formate;
  std::map<std::string, std::string> inhalte;
  std::string stand;
  bool operator==(const Katalogstand&) const = default;
};

Katalogstand katalogstand(const fs::path& daten) {
  Katalogstand s;
  s.marken = tabelle(daten / "Marken.mdb", "Marken", {"Markenname", "Verzeichnis", "Text"});
  for (const auto& marke : s.marken) {
    const fs::path ordner = daten / marke[1];
    s.formate[marke[1]] = tabelle(ordner / "Database.mdb", "Formate", {"Name", "Bezeichnung"});
    for (const auto& typ : s.formate[marke[1]])
      s.inhalte[marke[1] + typ[0]] = storage::inhaltVon((ordner / typ[0]).string());
  }
  s.stand = storage::lesePaketkatalog((daten / storage::paketkatalogDatei).string())->stand;
  return s;
}

class Katalogabgleich : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    wurzel() = fs::temp_directory_path() / ("katalogabgleich-" + std::to_string(::getpid()));
    fs::remove_all(wurzel());
    fs::create_directories(wurzel());
    erzeugeNeuerePaketdaten(DATENGENERATOR, DATEN_QUELLEN, LOGO_ORDNER, neu());
  }
  static void TearDownTestSuite() { fs::remove_all(wurzel()); }
  static fs::path& wurzel() {
    static fs::path w;
    return w;
  }
  static fs::path neu() { return wurzel() / "neu"; }

  void SetUp() override { daten = datenordner("daten"); }
  void TearDown() override { storage::setzeAbgleichsbeobachter(nullptr); }

  // A data directory made from the older installed data, with what a user keeps in it: labels
  // in the archives (that of the corrected type too), a template, an own type with its row,
  // settings, a calibration, the printers' scale and groups.
  fs::path datenordner(const std::string& name) const {
    static int zaehler = 0;  // one folder per call in the whole run
    const fs::path ordner = wurzel() / (name + std::to_string(zaehler++));
    fs::copy(DATEN_ORDNER, ordner, fs::copy_options::recursive);
    const fs::path kestra = ordner / "Kestra";
    for (const char* archiv : {"D_K1685.mdb", "D_K1680.mdb"})
      haengeAn(kestra / archiv, "Inhalt_Feld",
               {{"Text_1", "Rechnungen 2026"}, {"Type_1", "0;0;1;;0; "}, {"Aufkleber_Gruppe", "Buchhaltung;"}});
    fs::copy_file(kestra / "D_K1685.mdb", kestra / "V_K1685.mdb");
    fs::copy_file(kestra / "K1689.mdb", kestra / "Eigen.mdb");
    fs::copy_file(kestra / "D_K1689.mdb", kestra / "D_Eigen.mdb");
    haengeAn(kestra / "Database.mdb", "Formate", {{"Name", "Eigen.mdb"}, {"Bezeichnung", "Mein eigener Schildtyp"}});
    schreibeDatei(ordner / "testpc" / "Varnelo_Server_Demo.ini", "[Default]\nMarke=Kestra\n");
    schreibeDatei(ordner / "testpc" / "drgb.lib", std::string("\x01\x02Drucker\0\x03", 11));
    schreibeDatei(ordner / "testpc" / "drgbskal.ini", "[Drucker]\nX=1.01\n");
    schreibeDatei(ordner / "Gruppen.ini", "[Gruppen]\nBuchhaltung=1\n");
    return ordner;
  }
  storage::Katalogabgleich abgleich(const fs::path& ordner) const {
    return storage::gleicheKatalogAb(neu().string(), ordner.string());
  }

  fs::path daten;
};

TEST_F(Katalogabgleich, NeueUndKorrigierteTypenErscheinenUndDasEigeneBleibtWieEsWar) {
  const Bestand vorher = bestand(daten);
  const storage::Katalogabgleich ergebnis = abgleich(daten);
  EXPECT_TRUE(ergebnis.aktuell);
  EXPECT_EQ(ergebnis.neu, (std::vector<std::string>{neuerTyp, neueMarkeTyp}));
  EXPECT_EQ(ergebnis.ersetzt, (std::vector<std::string>{korrigierterTyp}));
  EXPECT_TRUE(ergebnis.uebersprungen.empty());

  // The package's order, the own type behind it.
  Zeilen erwartet = tabelle(neu() / "Kestra" / "Database.mdb", "Formate", {"Name", "Bezeichnung"});
  erwartet.push_back({"Eigen.mdb", "Mein eigener Schildtyp"});
  EXPECT_EQ(tabelle(daten / "Kestra" / "Database.mdb", "Formate", {"Name", "Bezeichnung"}), erwartet);
  ASSERT_EQ(erwartet[2][1], neuerTyp);
  EXPECT_EQ(tabelle(daten / "Marken.mdb", "Marken", {"Markenname", "Verzeichnis", "Text"}),
            tabelle(neu() / "Marken.mdb", "Marken", {"Markenname", "Verzeichnis", "Text"}));
  std::string name;
  ASSERT_TRUE(storage::findeSchildtyp((daten / "Kestra" / "Database.mdb").string(), korrigierterTyp, name));
  const schildtyp::Schildtyp korrigiert = schildtyp::leseSchildtyp((daten / "Kestra" / name).string());
  ASSERT_FALSE(korrigiert.aufkleber.empty());
  EXPECT_EQ(korrigiert.aufkleber[0].x.wert(), 7.0);
  for (const char* typ : {"Kestra/K1685.mdb", "Kestra/K1690.mdb", "Herma/H6525.mdb"})
    EXPECT_EQ(storage::inhaltVon((daten / typ).string()), storage::inhaltVon((neu() / typ).string())) << typ;
  for (const char* archiv : {"Kestra/D_K1690.mdb", "Herma/D_H6525.mdb"})
    EXPECT_TRUE(tabelle(daten / archiv, "Inhalt_Feld", {"Text_1"}).empty()) << archiv;

  // Every other file is as it was; the new ones are the package's.
  const Bestand nachher = bestand(daten);
  const std::set<std::string> geaendert = {"Marken.mdb", "Kestra/Database.mdb", "Kestra/K1685.mdb",
                                           storage::paketkatalogDatei};
  std::set<std::string> hinzu;
  for (const auto& [datei, inhalt] : nachher)
    if (!vorher.count(datei)) hinzu.insert(datei);
  for (const auto& [datei, inhalt] : vorher) {
    ASSERT_TRUE(nachher.count(datei)) << datei << " is gone";
    if (!geaendert.count(datei)) {
      EXPECT_EQ(nachher.at(datei), inhalt) << datei << " changed";
    }
  }
  EXPECT_EQ(hinzu, (std::set<std::string>{"Kestra/K1690.mdb", "Kestra/D_K1690.mdb", "Herma/Database.mdb",
                                          "Herma/H6525.mdb", "Herma/D_H6525.mdb", storage::katalogsperreDatei}));

  // The next start finds nothing to do and writes nothing.
  const storage::Katalogabgleich zweiter = abgleich(daten);
  EXPECT_TRUE(zweiter.aktuell);
  EXPECT_TRUE(zweiter.neu.empty() && zweiter.ersetzt.empty());
  EXPECT_EQ(bestand(daten), nachher);
}

// What the package did not bring is kept, whatever it is called.
TEST_F(Katalogabgleich, WasDemPaketNichtGehoertBleibt) {
  struct Fall {
    const char* was;
    std::function<void(const fs::path&)> vorbereiten;
    std::vector<std::string> uebersprungen;
    std::vector<std::string> unveraendert;  // files byte for byte as before
    Zeilen kestraNachher;                   // rows of Kestra's catalogue behind the package's
  };
  const Fall faelle[] = {
      {"an own type under the new type's file name",
       [](const fs::path& d) {
         fs::copy_file(d / "Kestra" / "K1689.mdb", d / "Kestra" / "k1690.mdb");
         haengeAn(d / "Kestra" / "Database.mdb", "Formate", {{"Name", "k1690.mdb"}, {"Bezeichnung", "Mein 1690"}});
       },
       {neuerTyp},
       {"Kestra/k1690.mdb"},
       {{"Eigen.mdb", "Mein eigener Schildtyp"}, {"k1690.mdb", "Mein 1690"}}},
      {"an own type under the new type's display name",
       [](const fs::path& d) {
         fs::copy_file(d / "Kestra" / "K1689.mdb", d / "Kestra" / "Eigen2.mdb");
         haengeAn(d / "Kestra" / "Database.mdb", "Formate", {{"Name", "Eigen2.mdb"}, {"Bezeichnung", neuerTyp}});
       },
       {neuerTyp},
       {"Kestra/Eigen2.mdb"},
       {{"Eigen.mdb", "Mein eigener Schildtyp"}, {"Eigen2.mdb", neuerTyp}}},
      {"an own type of the designer's list with the new type's file and content",
       [&](const fs::path& d) {
         fs::copy_file(neu() / "Kestra" / "K1690.mdb", d / "Kestra" / "K1690.mdb");
         haengeAn(d / "Kestra" / "Database.mdb", "Formate", {{"Name", "K1690.mdb"}, {"Bezeichnung", "Mein 1690"}});
         platform::iniSchreiben(storage::eigeneTypenAbschnitt, "Kestra/K1690.mdb", "Mein 1690",
                                (d / storage::eigeneTypenDatei).string());
       },
       {neuerTyp},
       {"Kestra/K1690.mdb"},
       {{"Eigen.mdb", "Mein eigener Schildtyp"}, {"K1690.mdb", "Mein 1690"}}},
      {"a corrected type's format database changed in the data directory",
       [](const fs::path& d) {
         const std::string format = (d / "Kestra" / "K1685.mdb").string();
         schildtyp::Schildtyp typ = schildtyp::leseSchildtyp(format);
         ASSERT_FALSE(typ.felder.empty());
         typ.felder[0] = {platform::Millimeter(2.0), platform::Millimeter(18.0), platform::Millimeter(34.0),
                          platform::Millimeter(9.0), 0};
         schildtyp::ersetzeSchildtyp(format, typ);
       },
       {korrigierterTyp},
       {"Kestra/K1685.mdb"},
       {{"Eigen.mdb", "Mein eigener Schildtyp"}}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    const fs::path ordner = datenordner("fall");
    fall.vorbereiten(ordner);
    const Bestand vorher = bestand(ordner);
    const storage::Katalogabgleich ergebnis = abgleich(ordner);
    EXPECT_TRUE(ergebnis.aktuell);
    EXPECT_EQ(ergebnis.uebersprungen, fall.uebersprungen);
    for (const std::string& datei : fall.unveraendert) EXPECT_EQ(leseDatei(ordner / datei), vorher.at(datei)) << datei;
    Zeilen zeilen = tabelle(ordner / "Kestra" / "Database.mdb", "Formate", {"Name", "Bezeichnung"});
    const Zeilen eigene(zeilen.end() - static_cast<long>(std::min(zeilen.size(), fall.kestraNachher.size())),
                        zeilen.end());
    EXPECT_EQ(eigene, fall.kestraNachher);
    // No row of the package's for a type kept out.
    for (const std::string& typ : fall.uebersprungen) {
      auto mit = [&](const Zeilen& z) {
        return std::count_if(z.begin(), z.end(), [&](const auto& r) { return r[1] == typ; });
      };
      EXPECT_EQ(mit(zeilen), mit(fall.kestraNachher)) << typ;
      EXPECT_FALSE(fs::exists(ordner / "Kestra" / "D_K1690.mdb") && typ == neuerTyp);
      // Nor does the record count it as the package's: the next correction would replace it.
      if (typ == neuerTyp) {
        EXPECT_EQ(storage::lesePaketkatalog((ordner / storage::paketkatalogDatei).string())->typ("Kestra/", "K1690.mdb"),
                  nullptr);
      }
    }
    // The other changes arrived all the same, and the next start leaves it all as it is.
    EXPECT_TRUE(fs::exists(ordner / "Herma" / "H6525.mdb"));
    const Bestand nachher = bestand(ordner);
    EXPECT_TRUE(abgleich(ordner).aktuell);
    EXPECT_EQ(bestand(ordner), nachher);
  }
}

TEST_F(Katalogabgleich, EineEigeneMarkeGleichenNamensNimmtDieTypenDesPaketsAuf) {
  // The user made a brand "Herma" of his own (in his folder, with a type) before the package
  // brought one: the package's type joins it behind his, and the brand list holds it once.
  fs::create_directories(daten / "Eigene");
  fs::copy_file(daten / "Kestra" / "Database.mdb", daten / "Eigene" / "Database.mdb");
  {
    Datenbank db((daten / "Eigene" / "Database.mdb").string(), Oeffnungsmodus::GeteiltSchreiben);
    storage::Ergebnismenge m = db.abfrage("Formate");
    for (m.ersteZeile(); !m.amEnde(); m.naechsteZeile()) m.loeschen();
  }
  fs::copy_file(daten / "Kestra" / "K1689.mdb", daten / "Eigene" / "Breit.mdb");
  haengeAn(daten / "Eigene" / "Database.mdb", "Formate", {{"Name", "Breit.mdb"}, {"Bezeichnung", "Herma breit"}});
  haengeAn(daten / "Marken.mdb", "Marken", {{"Markenname", "herma"}, {"Verzeichnis", "Eigene/"}, {"Text", "Meine"}});
  const std::string eigenerTyp = leseDatei(daten / "Eigene" / "Breit.mdb");

  ASSERT_TRUE(abgleich(daten).aktuell);
  EXPECT_EQ(tabelle(daten / "Eigene" / "Database.mdb", "Formate", {"Name", "Bezeichnung"}),
            (Zeilen{{"Breit.mdb", "Herma breit"}, {"H6525.mdb", neueMarkeTyp}}));
  EXPECT_EQ(storage::inhaltVon((daten / "Eigene" / "H6525.mdb").string()),
            storage::inhaltVon((neu() / "Herma" / "H6525.mdb").string()));
  EXPECT_EQ(leseDatei(daten / "Eigene" / "Breit.mdb"), eigenerTyp);
  EXPECT_FALSE(fs::exists(daten / "Herma"));
  const Zeilen marken = tabelle(daten / "Marken.mdb", "Marken", {"Markenname", "Verzeichnis", "Text"});
  EXPECT_EQ(marken.back(), (std::vector<std::string>{"herma", "Eigene/", "Meine"}));
  EXPECT_EQ(marken.size(), 3u);
}

TEST_F(Katalogabgleich, OhneAufzeichnungBleibtDasDatenverzeichnisWieEsIst) {
  // A data directory made by setup or in a program folder of its own, as before this record.
  fs::remove(daten / storage::paketkatalogDatei);
  const Bestand vorher = bestand(daten);
  EXPECT_FALSE(abgleich(daten).aktuell);
  EXPECT_EQ(bestand(daten), vorher);
}

// Runs the update in a child process; `beobachter` sees each of its steps.
pid_t imKind(const std::function<void()>& vorher, const fs::path& ordner, const fs::path& installiert) {
  const pid_t kind = ::fork();
  if (kind == 0) {
    vorher();
    const bool aktuell = storage::gleicheKatalogAb(installiert.string(), ordner.string()).aktuell;
    ::_exit(aktuell ? 0 : 1);
  }
  return kind;
}

TEST_F(Katalogabgleich, EinAbgebrochenerLaufWirdVomNaechstenVollendet) {
  int schritte = 0;
  storage::setzeAbgleichsbeobachter([&](const std::string&) { ++schritte; });
  ASSERT_TRUE(abgleich(daten).aktuell);
  storage::setzeAbgleichsbeobachter(nullptr);
  const Katalogstand erwartet = katalogstand(daten);
  ASSERT_GT(schritte, 5);

  for (int abbruch = 1; abbruch <= schritte; ++abbruch) {
    SCOPED_TRACE("killed after step " + std::to_string(abbruch));
    const fs::path ordner = datenordner("abbruch");
    const Bestand archive = [&] {
      Bestand b = bestand(ordner);
      std::erase_if(b, [](const auto& e) { return e.first.find("/D_") == std::string::npos; });
      return b;
    }();
    int gezaehlt = 0;
    const pid_t kind = imKind(
        [&] {
          storage::setzeAbgleichsbeobachter([&](const std::string&) {
            if (++gezaehlt == abbruch) ::raise(SIGKILL);
          });
        },
        ordner, neu());
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(abgleich(ordner).aktuell);
    EXPECT_EQ(katalogstand(ordner), erwartet);
    for (const auto& [datei, inhalt] : archive) EXPECT_EQ(leseDatei(ordner / datei), inhalt) << datei;
    for (const auto& e : fs::recursive_directory_iterator(ordner))
      EXPECT_FALSE(e.path().filename().string().starts_with('.')) << e.path() << " left behind";
  }
}

TEST_F(Katalogabgleich, ZweiArbeitsplaetzeZugleichBringenDenKatalogEinmalAufDenStand) {
  const fs::path einzeln = datenordner("einzeln");
  ASSERT_TRUE(abgleich(einzeln).aktuell);
  const Katalogstand erwartet = katalogstand(einzeln);

  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> kinder;
  for (int i = 0; i < 2; ++i)
    kinder.push_back(imKind(
        [&] {
          char c;
          ::close(start[1]);
          (void)::read(start[0], &c, 1);  // both begin when the pipe closes
          storage::setzeAbgleichsbeobachter(
              [](const std::string&) { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
        },
        daten, neu()));
  ::close(start[0]);
  ::close(start[1]);
  for (pid_t kind : kinder) {
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(katalogstand(daten), erwartet);
}

// The package's update and a designer making a type of the brand the package adds, each in its
// own process, the second begun while the first is inside: they take turns, and the catalogue
// holds both (the brand once, the package's type and the own one in it, the record without it).
TEST_F(Katalogabgleich, UpdateUndEigenerTypZugleichKommenBeideGanzAn) {
  const std::string eigenerTyp = "Mein Herma";
  const auto legeAn = [&](const fs::path& ordner) {
    schildtyp::Bogenentwurf e;
    e.raster = {2, 4, 10.0, 12.0, 90.0, 60.0, 95.0, 68.0, 0.0};
    e.felder.laengen = {30.0};
    storage::setzeArchivserver(platform::mitTrenner(ordner.string()), "");
    return schildtyp::legeSchildtypAn(platform::mitTrenner(ordner.string()), "Herma", eigenerTyp, "",
                                      schildtyp::baueTyp(e));
  };
  // Forks a child that waits for the pipe's byte, then runs `was` and exits 0 on success.
  struct Kind {
    pid_t pid;
    int los;
  };
  const auto starte = [](const std::function<bool()>& was) {
    int rohr[2];
    EXPECT_EQ(::pipe(rohr), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(rohr[1]);
      char c;
      (void)::read(rohr[0], &c, 1);
      ::_exit(was() ? 0 : 1);
    }
    ::close(rohr[0]);
    return Kind{pid, rohr[1]};
  };
  const auto lass = [](const Kind& k) {
    (void)::write(k.los, "x", 1);
    ::close(k.los);
  };

  // The first is held where it is inside (the update at its first step in the brand's folder,
  // which the brand list does not name yet; the designer once it made that folder), the second
  // begins, and the first goes on when the second is done or after a second: without one lock
  // for both the second would write the brand into the list in between.
  for (const bool updateZuerst : {true, false}) {
    SCOPED_TRACE(updateZuerst ? "update first" : "own type first");
    const fs::path ordner = datenordner("zugleich");
    const Kind update = starte([&] {
      bool angehalten = false;
      storage::setzeAbgleichsbeobachter([&](const std::string& schritt) {
        if (!updateZuerst || angehalten || schritt.find("/Herma/") == std::string::npos) return;
        angehalten = true;
        ::raise(SIGSTOP);
      });
      return storage::gleicheKatalogAb(neu().string(), ordner.string()).aktuell;
    });
    const Kind anlegen = starte([&] { return legeAn(ordner).ok(); });
    const Kind& erster = updateZuerst ? update : anlegen;
    const Kind& zweiter = updateZuerst ? anlegen : update;
    int status = 0;
    lass(erster);
    if (!updateZuerst) {
      // Its first write under the lock.
      while (!fs::exists(ordner / "Herma")) std::this_thread::sleep_for(std::chrono::microseconds(100));
      ::kill(erster.pid, SIGSTOP);
    }
    ASSERT_EQ(::waitpid(erster.pid, &status, WUNTRACED), erster.pid);
    ASSERT_TRUE(WIFSTOPPED(status));
    lass(zweiter);
    int statusZweiter = 0;
    bool zweiterFertig = false;
    for (int i = 0; i < 100 && !zweiterFertig; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      zweiterFertig = ::waitpid(zweiter.pid, &statusZweiter, WNOHANG) == zweiter.pid;
    }
    ::kill(erster.pid, SIGCONT);
    ASSERT_EQ(::waitpid(erster.pid, &status, 0), erster.pid);
    if (!zweiterFertig) {
      ASSERT_EQ(::waitpid(zweiter.pid, &statusZweiter, 0), zweiter.pid);
    }
    for (const int s : {status, statusZweiter}) EXPECT_TRUE(WIFEXITED(s) && WEXITSTATUS(s) == 0);

    const Zeilen marken = tabelle(ordner / "Marken.mdb", "Marken", {"Markenname", "Verzeichnis"});
    ASSERT_EQ(marken.size(), 3u);
    ASSERT_EQ(std::count_if(marken.begin(), marken.end(), [](const auto& m) { return m[0] == "Herma"; }), 1);
    const auto herma = *std::find_if(marken.begin(), marken.end(), [](const auto& m) { return m[0] == "Herma"; });
    const fs::path hermaOrdner = ordner / platform::nativerOrdner(herma[1]);
    const Zeilen zeilen = tabelle(hermaOrdner / "Database.mdb", "Formate", {"Name", "Bezeichnung"});
    std::vector<std::string> bezeichnungen;
    for (const auto& z : zeilen) {
      bezeichnungen.push_back(z[1]);
      EXPECT_TRUE(fs::exists(hermaOrdner / z[0])) << z[0];
      EXPECT_TRUE(fs::exists(hermaOrdner / ("D_" + z[0]))) << z[0];
    }
    std::sort(bezeichnungen.begin(), bezeichnungen.end());
    EXPECT_EQ(bezeichnungen, (std::vector<std::string>{neueMarkeTyp, eigenerTyp}));
    EXPECT_EQ(storage::inhaltVon((hermaOrdner / "H6525.mdb").string()),
              storage::inhaltVon((neu() / "Herma" / "H6525.mdb").string()));
    EXPECT_TRUE(fs::exists(ordner / "Kestra" / "K1690.mdb"));
    const auto record = storage::lesePaketkatalog((ordner / storage::paketkatalogDatei).string());
    ASSERT_TRUE(record.has_value());
    const storage::Paketmarke* paketHerma = record->marke("Herma");
    ASSERT_NE(paketHerma, nullptr);
    ASSERT_EQ(paketHerma->typen.size(), 1u);
    EXPECT_EQ(paketHerma->typen[0].bezeichnung, neueMarkeTyp);
    // The next start finds the catalogue up to date.
    EXPECT_TRUE(abgleich(ordner).aktuell);
  }
}

}  // namespace
}  // namespace varnelo::test
