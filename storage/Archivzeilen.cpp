/*
 * Works on single rows of Inhalt_Feld: it reads or sets a label's group list, appends a template
 * row, and moves a label's year forward. The functions share no state; each opens its own
 * Datenbank, places the cursor of an Ergebnismenge on a row and then reads or writes columns of
 * that row. The year update relies on feldtypAusAttributen to recognise the field to change.
 */
#include "storage/Archivzeilen.h"

#include <vector>

#include "platform/kern/Zahlen.h"
#include "storage/Archiv.h"
#include "storage/Datenbank.h"

namespace varnelo::storage {
namespace {

constexpr const char* tabelle = "Inhalt_Feld";

std::string spalte(const char* basis, int n) { return std::string(basis) + "_" + std::to_string(n); }

}  // namespace

int feldtypAusAttributen(const std::string& typWert) {
  // Without a ";" find returns npos and substr takes the whole text, so "2" and "2;1;0" both give
  // 2.
  const int typ = static_cast<int>(platform::leseGanzzahl(typWert.substr(0, typWert.find(';'))));
  if (typ != feldtypCode) return typ;
  // A code keeps the kind of the field it shows: a year field stays a year field.
  Feldattribute attribute;
  // A code field whose attribute list cannot be read counts as kind 0, so it is not taken for a
  // year field.
  return attributlisteLesen(typWert, attribute) ? attribute.typ : 0;
}

namespace dateien {

bool schreibeGruppenliste(const std::string& datei, int position, const std::string& gruppen) {
  Datenbank db(datei, Oeffnungsmodus::Exklusiv);
  Ergebnismenge m = db.abfrage(tabelle);
  if (m.leer()) return false;
  m.geheZuPosition(position);
  m.schreiben("Aufkleber_Gruppe", gruppen);
  return true;
}

bool leseGruppenliste(const std::string& datei, int position, std::string& gruppen) {
  Datenbank db(datei, Oeffnungsmodus::Exklusiv);
  Ergebnismenge m = db.abfrage(tabelle);
  if (m.leer()) return false;
  m.geheZuPosition(position);
  gruppen = m.lesen("Aufkleber_Gruppe");
  return true;
}

int haengeVorlageAn(const std::string& vorlagenDatei, const std::string& name) {
  Datenbank db(vorlagenDatei, Oeffnungsmodus::Exklusiv);
  Ergebnismenge m = db.abfrage(tabelle);
  m.anhaengen();
  // The write and the returned position both refer to the current row, so the cursor has to be on
  // the new last row first.
  m.letzteZeile();
  m.schreiben("Aufkleber_Vorlage", name);
  return m.position();
}

bool aktualisiereJahreszahl(const std::string& archivDatei, int position, int feldAnzahl,
                            bool setzen, const std::string& jahr) {
  Datenbank db(archivDatei, Oeffnungsmodus::GeteiltSchreiben);
  Ergebnismenge m = db.abfrage(tabelle);
  if (m.leer()) return false;
  m.geheZuPosition(position);
  for (int n = 1; n <= feldAnzahl; ++n) {
    if (feldtypAusAttributen(m.lesen(spalte("Type", n))) != feldtypJahreszahl) continue;
    const std::string textSpalte = spalte("Text", n);
    // With Text_2 as the first year field, "1999/A" becomes "2000": the text behind the number is
    // not kept. With setzen the old text is not read at all.
    const std::string neu =
        setzen ? jahr : platform::schreibeGanzzahl(platform::leseGanzzahl(m.lesen(textSpalte)) + 1);
    m.schreiben(textSpalte, neu);
    return true;
  }
  return false;
}

}  // namespace dateien
}  // namespace varnelo::storage
