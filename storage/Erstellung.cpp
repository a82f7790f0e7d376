#include "storage/Erstellung.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/kern/Zahlen.h"
#include "storage/Datenbank.h"
#include "storage/Passwort.h"

namespace varnelo::storage {
namespace {

constexpr int lang = 255;

// A file that could not be finished is removed: a half-built format must never look usable.
template <typename Fuellen>
void erstelleVollstaendig(const std::string& pfad, Fuellen fuellen) {
  Datenbank::erstellen(pfad, "");
  try {
    fuellen();
  } catch (...) {
    unlink(pfad.c_str());
    throw;
  }
}

}  // namespace

std::vector<Textspalte> inhaltFeldSpalten(int feldAnzahl) {
  std::vector<Textspalte> spalten;
  for (int n = 1; n <= feldAnzahl; ++n)
    for (const char* basis : {"Text", "Type", "Font"})
      spalten.push_back({std::string(basis) + "_" + platform::schreibeGanzzahl(n), lang});
  spalten.push_back({"Aufkleber_Gruppe", lang});
  spalten.push_back({"Aufkleber_Vorlage", lang});
  return spalten;
}

void erstelleInhaltstabelle(Datenbank& db, int feldAnzahl) {
  db.tabelleErstellen("Inhalt_Feld", inhaltFeldSpalten(feldAnzahl));
}

bool erstelleDatenbankdatei(const std::string& pfad, const std::function<void(Datenbank&)>& fuellen,
                            Einsetzen einsetzen) {
  const std::string neu = pfad + ".neu." + std::to_string(getpid());
  unlink(neu.c_str());
  erstelleVollstaendig(neu, [&] {
    {
      Datenbank db(neu, Oeffnungsmodus::GeteiltSchreiben, "");
      // The new file is nobody else's yet: one commit instead of one per column.
      Transaktion t = db.transaktion();
      fuellen(db);
      t.bestaetigen();
    }
    passwortSetzen(neu, "", datenbankPasswort());
  });
  // link() never replaces a file, so of two workstations creating it at once exactly one wins;
  // rename() replaces it at once for whoever opens it next.
  const bool eingesetzt =
      (einsetzen == Einsetzen::Neu ? link(neu.c_str(), pfad.c_str()) : rename(neu.c_str(), pfad.c_str())) == 0;
  const int fehler = errno;
  unlink(neu.c_str());
  if (!eingesetzt && (fehler != EEXIST || einsetzen == Einsetzen::Ersetzen))
    throw Datenbankfehler("Die Datei \"" + pfad + "\" kann nicht angelegt werden: " + std::strerror(fehler));
  return eingesetzt;
}

bool erstelleArchivdatenbank(const std::string& pfad, int feldAnzahl) {
  return erstelleDatenbankdatei(pfad, [&](Datenbank& db) { erstelleInhaltstabelle(db, feldAnzahl); });
}

void erstelleMarkendatenbank(const std::string& pfad) {
  erstelleVollstaendig(pfad, [&] {
    Datenbank db(pfad, Oeffnungsmodus::GeteiltSchreiben, "");
    Transaktion t = db.transaktion();
    db.tabelleErstellen("Marken", {{"Markenname", lang}, {"Verzeichnis", lang}, {"Text", lang}});
    Ergebnismenge m = db.abfrage("Marken");
    for (const char* marke : {"Kestra", "Zweckform"}) {
      m.anhaengen();
      m.letzteZeile();
      m.schreiben("Markenname", marke);
    }
    t.bestaetigen();
  });
}

}  // namespace varnelo::storage
