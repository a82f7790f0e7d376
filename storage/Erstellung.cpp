/*
 * Builds new database files complete or not at all. A format starts either as a compact
 * description, which is first laid out into lists of labels, fields and logos, or as such lists
 * directly; each list then becomes one table. Files are created plain, filled in a single
 * transaction and closed; format files and those built through erstelleDatenbankdatei get their
 * password only after that. The latter are built under a temporary name and put in place when
 * finished, the others grow under their final name and are removed on failure.
 */
#include "storage/Erstellung.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/kern/Zahlen.h"
#include "storage/Datenbank.h"
#include "storage/Formatzeilen.h"
#include "storage/Passwort.h"

namespace varnelo::storage {
namespace {

// These lengths end up in the VARCHAR(n) of the column declaration; SQLite records them but does
// not cut or reject longer text.
constexpr int kurz = 9;
constexpr int lang = 255;

// Label and field rows lie along one line: each direction moves only when its step is 0 or more.
struct Schritt {
  double x, y;
  // The step is the gap between two neighbours, not the distance of their origins: from x = 10
  // with width 50 and step 2 the next x is 62. Step 0 puts them edge to edge, a negative step
  // keeps the coordinate.
  void weiter(double breite, double hoehe, double schrittX, double schrittY) {
    if (schrittX >= 0) x += breite + schrittX;
    if (schrittY >= 0) y += hoehe + schrittY;
  }
};

// The rows appended in their order, each written by schreibe.
template <class Zeile, class Schreibe>
void haengeAn(Datenbank& db, const char* tabelle, const std::vector<Zeile>& zeilen, Schreibe&& schreibe) {
  // The table must exist by now, as opening the set already reads its rows. An empty list leaves
  // the table without rows.
  Ergebnismenge m = db.abfrage(tabelle);
  for (const Zeile& zeile : zeilen) {
    m.anhaengen();
    m.letzteZeile();
    schreibe(m, zeile);
  }
}

void fuelleBogen(Datenbank& db, const Formatinhalt& f) {
  db.tabelleErstellen("Bogen", {{"Aufkleber_Anzahl", kurz},
                                {"Bogen_W", kurz},
                                {"Bogen_H", kurz},
                                {"Bogen_Name", lang},
                                {"Bogen_ArikelNr", lang},
                                {"Bogen_Ausrichtung", lang},
                                {"Bogen_Farbe", lang}});
  Ergebnismenge m = db.abfrage("Bogen");
  m.anhaengen();
  // The set was empty, so the append left it at its end, index 1 of 1 row; a write needs a current
  // row, and this step moves to index 0.
  m.ersteZeile();
  m.schreiben("Aufkleber_Anzahl", platform::schreibeGanzzahl(static_cast<long>(f.aufkleber.size())));
  m.schreiben("Bogen_W", schreibeMass(f.bogenBreite));
  m.schreiben("Bogen_H", schreibeMass(f.bogenHoehe));
  m.schreiben("Bogen_Name", f.bogenName);
  m.schreiben("Bogen_ArikelNr", f.artikelNummer);
  m.schreiben("Bogen_Ausrichtung", platform::schreibeGanzzahl(f.ausrichtung));
  m.schreiben("Bogen_Farbe", platform::schreibeGanzzahl(f.farbe));
}

void fuelleAufkleber(Datenbank& db, const Formatinhalt& f) {
  db.tabelleErstellen("Aufkleber", {{"Feld_Anzahl", kurz},
                                    {"Anzahl_Logos", kurz},
                                    {"Aufkleber_X", kurz},
                                    {"Aufkleber_Y", kurz},
                                    {"Aufkleber_W", kurz},
                                    {"Aufkleber_H", kurz},
                                    {"Aufkleber_Type", kurz},
                                    {"Aufkleber_Feld_Type", lang},
                                    {"Aufkleber_Ecke", kurz}});
  haengeAn(db, "Aufkleber", f.aufkleber, [&](Ergebnismenge& m, const Aufkleberlage& a) {
    // Both counts are the same in every row, because the content holds one list of fields and one
    // of logos for all labels together.
    m.schreiben("Feld_Anzahl", platform::schreibeGanzzahl(static_cast<long>(f.felder.size())));
    m.schreiben("Anzahl_Logos", platform::schreibeGanzzahl(static_cast<long>(f.logos.size())));
    schreibeLage(m, "Aufkleber_", a);
    m.schreiben("Aufkleber_Type", platform::schreibeGanzzahl(f.aufkleberTyp));
    m.schreiben("Aufkleber_Feld_Type", "Feld");
    m.schreiben("Aufkleber_Ecke", schreibeMass(f.ecke));
  });
}

void fuelleLogos(Datenbank& db, const Formatinhalt& f) {
  db.tabelleErstellen("Logos", {{"Aufkleber_Logo_X", kurz},
                                {"Aufkleber_Logo_Y", kurz},
                                {"Aufkleber_Logo_W", kurz},
                                {"Aufkleber_Logo_H", kurz},
                                {"Aufkleber_Name", lang},
                                {"Aufkleber_Bild", lang}});
  haengeAn(db, "Logos", f.logos, schreibeLogozeile);
}

void fuelleFelder(Datenbank& db, const Formatinhalt& f) {
  db.tabelleErstellen(
      "Feld", {{"Feld_X", kurz}, {"Feld_Y", kurz}, {"Feld_W", kurz}, {"Feld_H", kurz}, {"Feld_Eigenschaften", kurz}});
  haengeAn(db, "Feld", f.felder, schreibeFeldzeile);
}

// The compact description laid out: labels and fields along their line, one logo box repeated.
Formatinhalt ausgelegt(const Bogenbeschreibung& b) {
  // Three labels of width 60 from x = 5 with horizontal step 3 and a negative vertical step get x
  // = 5, 68 and 131, all at the same y. A count of 0 or less gives an empty list.
  Formatinhalt f;
  f.ausrichtung = b.ausrichtung;
  f.farbe = b.farbe;
  f.bogenBreite = platform::Millimeter(b.bogenBreite);
  f.bogenHoehe = platform::Millimeter(b.bogenHoehe);
  f.bogenName = b.bogenName;
  f.artikelNummer = b.artikelNummer;
  f.aufkleberTyp = b.aufkleberTyp;
  f.ecke = platform::Millimeter(b.ecke);
  Schritt s{b.aufkleberX, b.aufkleberY};
  for (int i = 0; i < b.aufkleberAnzahl; ++i) {
    f.aufkleber.push_back({platform::Millimeter(s.x), platform::Millimeter(s.y), platform::Millimeter(b.aufkleberW),
                           platform::Millimeter(b.aufkleberH)});
    s.weiter(b.aufkleberW, b.aufkleberH, b.aufkleberSchrittX, b.aufkleberSchrittY);
  }
  Schritt t{b.feldX, b.feldY};
  for (int i = 0; i < b.felderJeAufkleber; ++i) {
    f.felder.push_back({platform::Millimeter(t.x), platform::Millimeter(t.y), platform::Millimeter(b.feldW),
                        platform::Millimeter(b.feldH), b.feldEigenschaften});
    t.weiter(b.feldW, b.feldH, b.feldSchrittX, b.feldSchrittY);
  }
  // Logos have no step, so several of them lie at the same place with the same name.
  for (int i = 0; i < b.logosJeAufkleber; ++i)
    f.logos.push_back({platform::Millimeter(b.logoX), platform::Millimeter(b.logoY), platform::Millimeter(b.logoW),
                       platform::Millimeter(b.logoH), b.logoName});
  return f;
}

// A file that could not be finished is removed: a half-built format must never look usable.
template <typename Fuellen>
void erstelleVollstaendig(const std::string& pfad, Fuellen fuellen) {
  // Stays outside the try: when the file already exists this throws, and the cleanup below must
  // not delete a file that was there before.
  Datenbank::erstellen(pfad, "");
  try {
    fuellen();
  } catch (...) {
    // Unwinding has already closed the database opened inside fuellen by the time the file is
    // removed.
    unlink(pfad.c_str());
    throw;
  }
}

}  // namespace

// Opens no transaction, so the caller decides what is committed together. Throws when one of the
// four tables is already there.
void schreibeFormattabellen(Datenbank& db, const Formatinhalt& inhalt) {
  fuelleBogen(db, inhalt);
  fuelleAufkleber(db, inhalt);
  fuelleLogos(db, inhalt);
  fuelleFelder(db, inhalt);
}

void erstelleFormatdatenbank(const Bogenbeschreibung& b) { erstelleFormatdatenbank(b.pfad, ausgelegt(b)); }

void erstelleFormatdatenbank(const std::string& pfad, const Formatinhalt& inhalt,
                             const std::function<void(Datenbank&)>& weitere) {
  erstelleVollstaendig(pfad, [&] {
    {
      Datenbank db(pfad, Oeffnungsmodus::GeteiltSchreiben, "");
      // The new file is nobody else's yet: one commit instead of one per column.
      Transaktion t = db.transaktion();
      schreibeFormattabellen(db, inhalt);
      // Runs before the commit, so an exception from the callback takes the whole file with it.
      if (weitere) weitere(db);
      t.bestaetigen();
    }
    // The block above has to end first: the password change opens the file exclusively, which
    // fails while even this process still holds the shared lock of db.
    passwortSetzen(pfad, "", datenbankPasswort());
  });
}

std::vector<Textspalte> inhaltFeldSpalten(int feldAnzahl) {
  std::vector<Textspalte> spalten;
  // Three columns per field and two at the end: feldAnzahl 2 gives Text_1, Type_1, Font_1, Text_2,
  // Type_2, Font_2 and then the group and template columns, 8 in all.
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
  // The temporary file lies in the target's folder because link() and rename() do not work across
  // file systems. The process id keeps programs on one machine apart.
  const std::string neu = pfad + ".neu." + std::to_string(getpid());
  // A leftover of an aborted run with the same process id would otherwise make the creation fail.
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
  // Kept before the unlink below, which may overwrite errno.
  const int fehler = errno;
  // After link() the file has two names and only the temporary one goes; after a successful
  // rename() there is nothing left to remove. If neither worked, this discards the finished file.
  unlink(neu.c_str());
  // With Einsetzen::Neu an existing target is no error: the result is false, the other file stays
  // untouched and what fuellen wrote is lost.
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
      // Columns not written here keep the empty text that tabelleErstellen sets as default.
      m.anhaengen();
      m.letzteZeile();
      m.schreiben("Markenname", marke);
    }
    t.bestaetigen();
  });
}

}  // namespace varnelo::storage
