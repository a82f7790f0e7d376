#include "storage/Erstellung.h"

#include <unistd.h>

#include "platform/Zahlen.h"
#include "storage/Datenbank.h"
#include "storage/Passwort.h"

namespace varnelo::storage {
namespace {

constexpr int kurz = 9;
constexpr int lang = 255;

// Label and field rows lie along one line: each direction moves only when its step is 0 or more.
struct Schritt {
  double x, y;
  void weiter(double breite, double hoehe, double schrittX, double schrittY) {
    if (schrittX >= 0) x += breite + schrittX;
    if (schrittY >= 0) y += hoehe + schrittY;
  }
};

void fuelleBogen(Datenbank& db, const Bogenbeschreibung& b) {
  db.tabelleErstellen("Bogen", {{"Aufkleber_Anzahl", kurz}, {"Bogen_W", kurz},
                                {"Bogen_H", kurz}, {"Bogen_Name", lang},
                                {"Bogen_ArikelNr", lang}, {"Bogen_Ausrichtung", lang},
                                {"Bogen_Farbe", lang}});
  Ergebnismenge m = db.abfrage("Bogen");
  m.anhaengen();
  m.ersteZeile();
  m.schreiben("Aufkleber_Anzahl", schreibeGanzzahl(b.aufkleberAnzahl));
  m.schreiben("Bogen_W", schreibeMass(b.bogenBreite));
  m.schreiben("Bogen_H", schreibeMass(b.bogenHoehe));
  m.schreiben("Bogen_Name", b.bogenName);
  m.schreiben("Bogen_ArikelNr", b.artikelNummer);
  m.schreiben("Bogen_Ausrichtung", schreibeGanzzahl(b.ausrichtung));
  m.schreiben("Bogen_Farbe", schreibeGanzzahl(b.farbe));
}

void fuelleAufkleber(Datenbank& db, const Bogenbeschreibung& b) {
  db.tabelleErstellen("Aufkleber", {{"Feld_Anzahl", kurz}, {"Anzahl_Logos", kurz},
                                    {"Aufkleber_X", kurz}, {"Aufkleber_Y", kurz},
                                    {"Aufkleber_W", kurz}, {"Aufkleber_H", kurz},
                                    {"Aufkleber_Type", kurz}, {"Aufkleber_Feld_Type", lang},
                                    {"Aufkleber_Ecke", kurz}});
  Ergebnismenge m = db.abfrage("Aufkleber");
  Schritt s{b.aufkleberX, b.aufkleberY};
  for (int i = 0; i < b.aufkleberAnzahl; ++i) {
    m.anhaengen();
    m.letzteZeile();
    m.schreiben("Feld_Anzahl", schreibeGanzzahl(b.felderJeAufkleber));
    m.schreiben("Anzahl_Logos", schreibeGanzzahl(b.logosJeAufkleber));
    m.schreiben("Aufkleber_X", schreibeMass(s.x));
    m.schreiben("Aufkleber_Y", schreibeMass(s.y));
    m.schreiben("Aufkleber_W", schreibeMass(b.aufkleberW));
    m.schreiben("Aufkleber_H", schreibeMass(b.aufkleberH));
    m.schreiben("Aufkleber_Type", schreibeGanzzahl(b.aufkleberTyp));
    m.schreiben("Aufkleber_Feld_Type", "Feld");
    m.schreiben("Aufkleber_Ecke", schreibeMass(b.ecke));
    s.weiter(b.aufkleberW, b.aufkleberH, b.aufkleberSchrittX, b.aufkleberSchrittY);
  }
}

void fuelleLogos(Datenbank& db, const Bogenbeschreibung& b) {
  db.tabelleErstellen("Logos", {{"Aufkleber_Logo_X", kurz}, {"Aufkleber_Logo_Y", kurz},
                                {"Aufkleber_Logo_W", kurz}, {"Aufkleber_Logo_H", kurz},
                                {"Aufkleber_Name", lang}, {"Aufkleber_Bild", lang}});
  Ergebnismenge m = db.abfrage("Logos");
  for (int i = 0; i < b.logosJeAufkleber; ++i) {
    m.anhaengen();
    m.letzteZeile();
    m.schreiben("Aufkleber_Logo_X", schreibeMass(b.logoX));
    m.schreiben("Aufkleber_Logo_Y", schreibeMass(b.logoY));
    m.schreiben("Aufkleber_Logo_W", schreibeMass(b.logoW));
    m.schreiben("Aufkleber_Logo_H", schreibeMass(b.logoH));
    m.schreiben("Aufkleber_Name", b.logoName);
  }
}

void fuelleFelder(Datenbank& db, const Bogenbeschreibung& b) {
  db.tabelleErstellen("Feld", {{"Feld_X", kurz}, {"Feld_Y", kurz}, {"Feld_W", kurz},
                               {"Feld_H", kurz}, {"Feld_Eigenschaften", kurz}});
  Ergebnismenge m = db.abfrage("Feld");
  Schritt s{b.feldX, b.feldY};
  for (int i = 0; i < b.felderJeAufkleber; ++i) {
    m.anhaengen();
    m.letzteZeile();
    m.schreiben("Feld_X", schreibeMass(s.x));
    m.schreiben("Feld_Y", schreibeMass(s.y));
    m.schreiben("Feld_W", schreibeMass(b.feldW));
    m.schreiben("Feld_H", schreibeMass(b.feldH));
    m.schreiben("Feld_Eigenschaften", schreibeGanzzahl(b.feldEigenschaften));
    s.weiter(b.feldW, b.feldH, b.feldSchrittX, b.feldSchrittY);
  }
}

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

void erstelleFormatdatenbank(const Bogenbeschreibung& b) {
  erstelleVollstaendig(b.pfad, [&] {
    {
      Datenbank db(b.pfad, Oeffnungsmodus::GeteiltSchreiben, "");
      // The new file is nobody else's yet: one commit instead of one per column.
      Transaktion t = db.transaktion();
      fuelleBogen(db, b);
      fuelleAufkleber(db, b);
      fuelleLogos(db, b);
      fuelleFelder(db, b);
      t.bestaetigen();
    }
    passwortSetzen(b.pfad, "", datenbankPasswort());
  });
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
