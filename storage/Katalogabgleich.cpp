#include "storage/Katalogabgleich.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "platform/kern/Textvergleich.h"
#include "storage/Datenbank.h"
#include "storage/Formate.h"
#include "storage/Ordnersperre.h"
#include "storage/Paketkatalog.h"
#include "storage/Tabellenlesen.h"

namespace fs = std::filesystem;

namespace varnelo::storage {
namespace {

std::function<void(const std::string&)>& beobachter() {
  static std::function<void(const std::string&)> b;
  return b;
}

void schritt(const std::string& was) {
  if (beobachter()) beobachter()(was);
}

bool gleich(const std::string& a, const std::string& b) { return platform::gleichOhneGrossKlein(a, b); }

// The copies a run writes beside their places carry this in their names (".K1680.mdb.paket-..."),
// so that the next run finds those of a run that was killed before it renamed them.
constexpr const char* kopieKennung = ".paket-";

void entferneLiegengebliebeneKopien(const std::string& ordner) {
  for (const fs::directory_entry& e : platform::sortierteEintraege(ordner)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with('.') && name.find(kopieKennung) != std::string::npos) ::unlink(e.path().c_str());
  }
}

bool vorhanden(const std::string& pfad) {
  std::error_code fehler;
  return fs::exists(pfad, fehler);
}

// A file put in place whole: copied beside its place and renamed into it, so that a reader
// (or a run killed at any moment) finds the old file or the new one, never a part. The copy
// takes the rights of the file it replaces, else those of `vorbild` (the brand's catalogue),
// so that a shared data directory stays writable for all who use it.
void setzeEin(const std::string& quelle, const std::string& ziel, const std::string& vorbild) {
  std::string muster = platform::ordnerTeil(ziel) + "." + platform::dateiTeil(ziel) + kopieKennung + "XXXXXX";
  const int datei = ::mkstemp(muster.data());
  if (datei < 0)
    throw Datenbankfehler("Im Ordner \"" + platform::ordnerTeil(ziel) + "\" kann keine Datei angelegt werden.");
  ::close(datei);
  try {
    std::error_code fehler;
    fs::copy_file(quelle, muster, fs::copy_options::overwrite_existing, fehler);
    if (fehler) throw Datenbankfehler("Die Datei \"" + quelle + "\" kann nicht kopiert werden: " + fehler.message());
    struct stat art {};
    if (::stat(ziel.c_str(), &art) == 0 || ::stat(vorbild.c_str(), &art) == 0)
      ::chmod(muster.c_str(), art.st_mode & 0666);
    const int neu = ::open(muster.c_str(), O_RDONLY | O_CLOEXEC);
    if (neu >= 0) {
      ::fsync(neu);
      ::close(neu);
    }
    schritt(muster);
    if (std::rename(muster.c_str(), ziel.c_str()) != 0)
      throw Datenbankfehler("Die Datei \"" + ziel + "\" kann nicht ersetzt werden.");
  } catch (...) {
    ::unlink(muster.c_str());
    throw;
  }
  schritt(ziel);
}

// The catalogue rows of the brand made to hold the types brought: a row that is missing is
// put behind the nearest type before it in the package's order (before the first of the
// package's rows when none is there; last when the catalogue has none), a row whose display
// name the package corrected takes it. All in one transaction: another workstation reads the
// old rows or the new ones.
void gleicheZeilenAb(const std::string& katalog, const Paketmarke& paket,
                     const std::vector<const Pakettyp*>& gebracht) {
  Datenbank db(katalog, Oeffnungsmodus::GeteiltSchreiben);
  Transaktion transaktion = db.transaktion();
  const std::vector<std::string> spalten = spaltenNamen(db, "Formate");
  const auto spalte = [&](const char* name) {
    const auto it = std::find_if(spalten.begin(), spalten.end(), [&](const std::string& s) { return gleich(s, name); });
    if (it == spalten.end()) throw Datenbankfehler("Der Katalog \"" + katalog + "\" hat keine Spalte " + name + ".");
    return static_cast<std::size_t>(it - spalten.begin());
  };
  const std::size_t name = spalte("Name"), bezeichnung = spalte("Bezeichnung");
  std::vector<std::vector<std::string>> zeilen = leseSpalten(db, "Formate", spalten);
  const auto zeileVon = [&](const std::string& datei) {
    return std::find_if(zeilen.begin(), zeilen.end(), [&](const auto& z) { return gleich(z[name], datei); });
  };
  bool umgestellt = false, geaendert = false;
  for (const Pakettyp* typ : gebracht) {
    if (auto vorhanden = zeileVon(typ->name); vorhanden != zeilen.end()) {
      if ((*vorhanden)[bezeichnung] != typ->bezeichnung) {
        (*vorhanden)[bezeichnung] = typ->bezeichnung;
        geaendert = true;
      }
      continue;
    }
    const auto stelle = std::find_if(paket.typen.begin(), paket.typen.end(),
                                     [&](const Pakettyp& t) { return gleich(t.name, typ->name); });
    auto einfuegen = zeilen.end();
    bool vorgaenger = false;
    for (auto davor = stelle; davor != paket.typen.begin();) {
      if (auto z = zeileVon((--davor)->name); z != zeilen.end()) {
        einfuegen = z + 1;
        vorgaenger = true;
        break;
      }
    }
    if (!vorgaenger)
      for (auto danach = stelle + 1; danach != paket.typen.end(); ++danach)
        if (auto z = zeileVon(danach->name); z != zeilen.end()) {
          einfuegen = z;
          break;
        }
    std::vector<std::string> neu(spalten.size());
    neu[name] = typ->name;
    neu[bezeichnung] = typ->bezeichnung;
    umgestellt = umgestellt || einfuegen != zeilen.end();
    zeilen.insert(einfuegen, std::move(neu));
    geaendert = true;
  }
  if (!geaendert) return;
  Ergebnismenge m = db.abfrage("Formate");
  auto schreibe = [&](const std::vector<std::string>& zeile) {
    m.anhaengen();
    m.letzteZeile();
    std::vector<std::pair<std::string, std::string>> werte;
    for (std::size_t i = 0; i < spalten.size(); ++i) werte.emplace_back(spalten[i], zeile[i]);
    m.schreiben(werte);
  };
  if (umgestellt) {
    // Rows keep the order in which they were appended: a row in the middle means writing all.
    for (m.ersteZeile(); !m.amEnde(); m.naechsteZeile()) m.loeschen();
    for (const auto& zeile : zeilen) schreibe(zeile);
  } else {
    // Appended rows lie at the end; the others are written where they are.
    const std::size_t alt = static_cast<std::size_t>(m.zeilenAnzahl());
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      if (i >= alt) {
        schreibe(zeilen[i]);
        continue;
      }
      m.geheZuPosition(static_cast<int>(i));
      if (m.lesen(spalten[bezeichnung]) != zeilen[i][bezeichnung])
        m.schreiben(spalten[bezeichnung], zeilen[i][bezeichnung]);
    }
  }
  transaktion.bestaetigen();
  schritt(katalog);
}

// A brand folder that the brand list does not name counts as the package's (left by a run
// that ended before the brand joined the list) while its catalogue lists nothing but the
// package's types of that brand.
bool nurPakettypen(const std::string& katalog, const Paketmarke& paket) {
  Datenbank db(katalog, Oeffnungsmodus::GeteiltLesen);
  for (const auto& zeile : leseSpalten(db, "Formate", {"Name"}))
    if (std::none_of(paket.typen.begin(), paket.typen.end(),
                     [&](const Pakettyp& t) { return gleich(t.name, zeile[0]); }))
      return false;
  return true;
}

// An empty catalogue for a brand new to the data directory, with the installed one's columns.
void legeKatalogAn(const std::string& installiert, const std::string& katalog) {
  const std::string leer = platform::ordnerTeil(katalog) + ".Database.mdb" + kopieKennung + "leer";
  ::unlink(leer.c_str());
  std::error_code fehler;
  fs::copy_file(installiert, leer, fehler);
  if (fehler) throw Datenbankfehler("Die Datei \"" + installiert + "\" kann nicht kopiert werden: " + fehler.message());
  {
    Datenbank db(leer, Oeffnungsmodus::GeteiltSchreiben);
    Transaktion transaktion = db.transaktion();
    Ergebnismenge m = db.abfrage("Formate");
    for (m.ersteZeile(); !m.amEnde(); m.naechsteZeile()) m.loeschen();
    transaktion.bestaetigen();
  }
  try {
    setzeEin(leer, katalog, katalog);
  } catch (...) {
    ::unlink(leer.c_str());
    throw;
  }
  ::unlink(leer.c_str());
}

// The entry of the brand in the record, made when missing.
Paketmarke& eintragVon(Paketkatalog& katalog, const Paketmarke& paket, const std::string& verzeichnis) {
  for (Paketmarke& m : katalog.marken)
    if (gleich(m.markenname, paket.markenname)) return m;
  return katalog.marken.emplace_back(Paketmarke{paket.markenname, verzeichnis, paket.text, {}});
}

// The record's types of the brand: the package's in its order (those kept out only when the
// record held them before), then the ones the package dropped, which stay.
std::vector<Pakettyp> eintragsTypen(const Paketmarke& paket, const Paketmarke& alt,
                                    const std::vector<const Pakettyp*>& gebracht) {
  std::vector<Pakettyp> typen;
  auto imAlten = [&](const std::string& name) -> const Pakettyp* {
    for (const Pakettyp& t : alt.typen)
      if (gleich(t.name, name)) return &t;
    return nullptr;
  };
  for (const Pakettyp& t : paket.typen) {
    if (std::any_of(gebracht.begin(), gebracht.end(), [&](const Pakettyp* g) { return g == &t; })) typen.push_back(t);
    else if (const Pakettyp* a = imAlten(t.name)) typen.push_back(*a);
  }
  for (const Pakettyp& a : alt.typen)
    if (std::none_of(paket.typen.begin(), paket.typen.end(), [&](const Pakettyp& t) { return gleich(t.name, a.name); }))
      typen.push_back(a);
  return typen;
}

}  // namespace

void setzeAbgleichsbeobachter(std::function<void(const std::string&)> b) { beobachter() = std::move(b); }

Katalogabgleich gleicheKatalogAb(const std::string& installierteDaten, const std::string& datenVerzeichnis) {
  Katalogabgleich ergebnis;
  const std::string quelle = platform::mitTrenner(installierteDaten);
  const std::string daten = platform::mitTrenner(datenVerzeichnis);
  const std::optional<Paketkatalog> installiert = lesePaketkatalog(quelle + paketkatalogDatei);
  const std::string aufzeichnung = daten + paketkatalogDatei;
  std::optional<Paketkatalog> bisher = lesePaketkatalog(aufzeichnung);
  if (!installiert || !bisher) return ergebnis;
  if (bisher->stand == installiert->stand) {
    ergebnis.aktuell = true;
    return ergebnis;
  }
  // A workstation that finds the lock taken waits for the other's run (or change of own
  // types) to end; after a minute it leaves the update to the next start.
  const Ordnersperre sperre = katalogsperre(daten, std::chrono::minutes(1));
  if (!sperre.gesetzt()) return ergebnis;
  // Another workstation may have done it while this one waited.
  bisher = lesePaketkatalog(aufzeichnung);
  if (!bisher) return ergebnis;
  if (bisher->stand == installiert->stand) {
    ergebnis.aktuell = true;
    return ergebnis;
  }

  Paketkatalog neu = *bisher;
  bool vollstaendig = true;
  // The types the designer made are the user's whatever their files hold.
  const auto eigeneTypen =
      platform::iniAbschnittLesen(eigeneTypenAbschnitt, platform::iniPuffer, daten + eigeneTypenDatei);
  const auto istEigen = [&](const std::string& verzeichnis, const std::string& datei) {
    return std::any_of(eigeneTypen.begin(), eigeneTypen.end(), [&](const auto& eintrag) {
      return !eintrag.second.empty() && gleich(eintrag.first, verzeichnis + datei);
    });
  };
  const std::string markenDatei = platform::findeOhneGrossKlein(daten + "Marken.mdb");
  for (const Paketmarke& paket : installiert->marken) {
    try {
      std::string verzeichnis, text;
      const bool gelistet = findeMarke(markenDatei, paket.markenname, verzeichnis, text);
      if (!gelistet) verzeichnis = paket.verzeichnis;
      verzeichnis = platform::mitTrenner(platform::nativerOrdner(verzeichnis));
      const std::string ordner = platform::mitTrenner(platform::findeOhneGrossKlein(daten + verzeichnis));
      const std::string katalog = platform::findeOhneGrossKlein(ordner + "Database.mdb");
      const std::string installierterOrdner =
          platform::mitTrenner(platform::findeOhneGrossKlein(quelle + paket.verzeichnis));
      if (!gelistet && vorhanden(katalog) && !nurPakettypen(katalog, paket)) {
        ergebnis.uebersprungen.push_back(paket.markenname);
        continue;
      }
      std::error_code fehler;
      fs::create_directories(ordner, fehler);
      entferneLiegengebliebeneKopien(ordner);
      if (!vorhanden(katalog))
        legeKatalogAn(platform::findeOhneGrossKlein(installierterOrdner + "Database.mdb"), katalog);

      // The display names the user's own types hold: "Neues Schild" would find those first.
      std::vector<std::string> eigeneBezeichnungen;
      {
        Datenbank db(katalog, Oeffnungsmodus::GeteiltLesen);
        for (const auto& zeile : leseSpalten(db, "Formate", {"Name", "Bezeichnung"}))
          if (istEigen(verzeichnis, zeile[0]) ||
              (!bisher->typ(verzeichnis, zeile[0]) && !installiert->typ(paket.verzeichnis, zeile[0])))
            eigeneBezeichnungen.push_back(zeile[1]);
      }
      std::vector<const Pakettyp*> gebracht;
      for (const Pakettyp& typ : paket.typen) {
        const std::string ziel = platform::findeOhneGrossKlein(ordner + typ.name);
        const std::string von = platform::findeOhneGrossKlein(installierterOrdner + typ.name);
        const Pakettyp* alt = bisher->typ(verzeichnis, typ.name);
        if (istEigen(verzeichnis, typ.name)) {
          ergebnis.uebersprungen.push_back(typ.bezeichnung);
          continue;
        }
        try {
          if (vorhanden(ziel)) {
            const std::string inhalt = inhaltVon(ziel);
            if (inhalt != typ.inhalt) {
              // A file the package never brought, or one changed here since, is the user's.
              if (!alt || alt->inhalt != inhalt) {
                ergebnis.uebersprungen.push_back(typ.bezeichnung);
                continue;
              }
              setzeEin(von, ziel, katalog);
              ergebnis.ersetzt.push_back(typ.bezeichnung);
            }
          } else {
            if (std::any_of(eigeneBezeichnungen.begin(), eigeneBezeichnungen.end(),
                            [&](const std::string& b) { return gleich(b, typ.bezeichnung); })) {
              ergebnis.uebersprungen.push_back(typ.bezeichnung);
              continue;
            }
            setzeEin(von, ziel, katalog);
            ergebnis.neu.push_back(typ.bezeichnung);
          }
          // The archive of a new type starts empty; an archive that is there is never touched.
          const std::string archiv = platform::findeOhneGrossKlein(ordner + "D_" + typ.name);
          if (!vorhanden(archiv))
            setzeEin(platform::findeOhneGrossKlein(installierterOrdner + "D_" + typ.name), archiv, katalog);
          gebracht.push_back(&typ);
        } catch (const std::exception&) {
          vollstaendig = false;
        }
      }
      gleicheZeilenAb(katalog, paket, gebracht);
      if (!gelistet) {
        Datenbank db(markenDatei, Oeffnungsmodus::GeteiltSchreiben);
        Transaktion transaktion = db.transaktion();
        Ergebnismenge m = db.abfrage("Marken");
        m.anhaengen();
        m.letzteZeile();
        m.schreiben({{"Markenname", paket.markenname}, {"Verzeichnis", verzeichnis}, {"Text", paket.text}});
        transaktion.bestaetigen();
        schritt(markenDatei);
      }
      Paketmarke& eintrag = eintragVon(neu, paket, verzeichnis);
      eintrag.typen = eintragsTypen(paket, eintrag, gebracht);
    } catch (const std::exception&) {
      // An engine or file error (a full disk, say) leaves the brand for the next start.
      vollstaendig = false;
    }
  }
  if (vollstaendig) neu.stand = installiert->stand;
  ergebnis.aktuell = vollstaendig && schreibePaketkatalog(aufzeichnung, neu);
  return ergebnis;
}

}  // namespace varnelo::storage
