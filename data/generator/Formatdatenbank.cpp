#include "Formatdatenbank.h"

#include "Tabellen.h"
#include "platform/Zahlen.h"

namespace varnelo::daten {
namespace {

using storage::Textspalte;

std::string m(double wert) { return schreibeMass(wert); }
std::string z(long wert) { return schreibeGanzzahl(wert); }

std::string spalte(const char* basis, int n) { return basis + std::string("_") + z(n); }

}  // namespace

void schreibeFormatdatenbank(const std::string& pfad, const Schildtyp& typ,
                             const std::string& bogenName) {
  NeueDatenbank db(pfad);
  // Tables, columns and their lengths as the label program itself creates a format database.
  db.tabelle("Bogen", {{"Aufkleber_Anzahl", 9}, {"Bogen_W", 9}, {"Bogen_H", 9},
                       {"Bogen_Name", 255}, {"Bogen_ArikelNr", 255},
                       {"Bogen_Ausrichtung", 255}, {"Bogen_Farbe", 255}});
  db.zeile("Bogen", {{"Aufkleber_Anzahl", z(static_cast<long>(typ.aufkleber.size()))},
                     {"Bogen_W", m(typ.bogenBreite)},
                     {"Bogen_H", m(typ.bogenHoehe)},
                     {"Bogen_Name", bogenName},
                     {"Bogen_ArikelNr", typ.artikelNummer},
                     {"Bogen_Ausrichtung", z(typ.ausrichtung)},
                     {"Bogen_Farbe", z(typ.farbe)}});

  db.tabelle("Aufkleber", {{"Feld_Anzahl", 9}, {"Anzahl_Logos", 9}, {"Aufkleber_X", 9},
                           {"Aufkleber_Y", 9}, {"Aufkleber_W", 9}, {"Aufkleber_H", 9},
                           {"Aufkleber_Type", 9}, {"Aufkleber_Feld_Type", 255},
                           {"Aufkleber_Ecke", 9}});
  for (const Box& a : typ.aufkleber)
    db.zeile("Aufkleber", {{"Feld_Anzahl", z(static_cast<long>(typ.felder.size()))},
                           {"Anzahl_Logos", z(static_cast<long>(typ.logos.size()))},
                           {"Aufkleber_X", m(a.x)},
                           {"Aufkleber_Y", m(a.y)},
                           {"Aufkleber_W", m(a.w)},
                           {"Aufkleber_H", m(a.h)},
                           {"Aufkleber_Type", z(typ.art)},
                           {"Aufkleber_Feld_Type", "Feld"},
                           {"Aufkleber_Ecke", m(typ.ecke)}});

  db.tabelle("Logos", {{"Aufkleber_Logo_X", 9}, {"Aufkleber_Logo_Y", 9}, {"Aufkleber_Logo_W", 9},
                       {"Aufkleber_Logo_H", 9}, {"Aufkleber_Name", 255}, {"Aufkleber_Bild", 255}});
  for (const Logo& l : typ.logos)
    db.zeile("Logos", {{"Aufkleber_Logo_X", m(l.box.x)},
                       {"Aufkleber_Logo_Y", m(l.box.y)},
                       {"Aufkleber_Logo_W", m(l.box.w)},
                       {"Aufkleber_Logo_H", m(l.box.h)},
                       {"Aufkleber_Name", l.name}});

  db.tabelle("Feld", {{"Feld_X", 9}, {"Feld_Y", 9}, {"Feld_W", 9}, {"Feld_H", 9},
                      {"Feld_Eigenschaften", 9}});
  for (const Feld& f : typ.felder)
    db.zeile("Feld", {{"Feld_X", m(f.box.x)},
                      {"Feld_Y", m(f.box.y)},
                      {"Feld_W", m(f.box.w)},
                      {"Feld_H", m(f.box.h)},
                      {"Feld_Eigenschaften", z(f.eigenschaften)}});
}

void schreibeArchiv(const std::string& pfad, int feldAnzahl,
                    const std::vector<GespeichertesSchild>& schilder) {
  std::vector<std::string> namen;
  for (int n = 1; n <= feldAnzahl; ++n) {
    namen.push_back(spalte("Text", n));
    namen.push_back(spalte("Type", n));
    namen.push_back(spalte("Font", n));
  }
  namen.push_back("Aufkleber_Gruppe");
  namen.push_back("Aufkleber_Vorlage");
  NeueDatenbank db(pfad);
  db.tabelle("Inhalt_Feld", textspalten(namen));
  for (const GespeichertesSchild& s : schilder) {
    // Type_n, Font_n, Text_n per field: the order in which the label program stores a field.
    Zeile werte;
    for (int n = 1; n <= static_cast<int>(s.felder.size()); ++n) {
      const GespeichertesFeld& f = s.felder[n - 1];
      werte.push_back({spalte("Type", n), f.type});
      werte.push_back({spalte("Font", n), f.font});
      werte.push_back({spalte("Text", n), f.text});
    }
    werte.push_back({"Aufkleber_Gruppe", s.gruppen});
    db.zeile("Inhalt_Feld", werte);
  }
}

}  // namespace varnelo::daten
