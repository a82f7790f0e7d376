#include "storage/Formate.h"

#include "platform/kern/Zahlen.h"
#include "storage/Datenbank.h"

namespace varnelo::storage {
namespace {

constexpr auto lesend = Oeffnungsmodus::GeteiltLesen;

int ganz(const Ergebnismenge& m, const char* spalte) {
  return static_cast<int>(leseGanzzahl(m.lesen(spalte)));
}
double mass(const Ergebnismenge& m, const char* spalte) { return leseKommazahl(m.lesen(spalte)); }

}  // namespace

Bogendaten leseBogen(const std::string& formatDatei) {
  Datenbank db(formatDatei, lesend);
  Ergebnismenge m = db.abfrage("Bogen");
  m.ersteZeile();  // no emptiness test: an empty table has no current row
  Bogendaten b;
  b.aufkleberAnzahl = ganz(m, "Aufkleber_Anzahl");
  b.name = m.lesen("Bogen_Name");
  b.breite = ganz(m, "Bogen_W");
  b.hoehe = ganz(m, "Bogen_H");
  b.ausrichtung = ganz(m, "Bogen_Ausrichtung");
  b.farbe = leseGanzzahl(m.lesen("Bogen_Farbe"));
  return b;
}

bool leseAufkleberposition(const std::string& formatDatei, int nummer, Aufkleberposition& aus) {
  Datenbank db(formatDatei, lesend);
  Ergebnismenge m = db.abfrage("Aufkleber");
  if (m.leer()) return false;
  m.geheZuPosition(nummer);
  Aufkleberposition a;
  a.feldAnzahl = ganz(m, "Feld_Anzahl");
  a.logoAnzahl = ganz(m, "Anzahl_Logos");
  a.x = mass(m, "Aufkleber_X");
  a.y = mass(m, "Aufkleber_Y");
  a.w = mass(m, "Aufkleber_W");
  a.h = mass(m, "Aufkleber_H");
  a.ecke = mass(m, "Aufkleber_Ecke");
  aus = a;
  return true;
}

bool leseFeldbox(const std::string& formatDatei, const std::string& tabelle, int index,
                 Feldbox& aus) {
  Datenbank db(formatDatei, lesend);
  Ergebnismenge m = db.abfrage(tabelle);
  if (m.leer()) return false;
  m.geheZuPosition(index);
  Feldbox f;
  f.x = mass(m, "Feld_X");
  f.y = mass(m, "Feld_Y");
  f.w = mass(m, "Feld_W");
  f.h = mass(m, "Feld_H");
  f.eigenschaften = ganz(m, "Feld_Eigenschaften");
  aus = f;
  return true;
}

bool leseLogobox(const std::string& formatDatei, int index, Logobox& aus) {
  Datenbank db(formatDatei, lesend);
  Ergebnismenge m = db.abfrage("Logos");
  if (m.leer()) return false;
  m.geheZuPosition(index);
  Logobox l;
  l.x = mass(m, "Aufkleber_Logo_X");
  l.y = mass(m, "Aufkleber_Logo_Y");
  l.w = mass(m, "Aufkleber_Logo_W");
  l.h = mass(m, "Aufkleber_Logo_H");
  l.name = m.lesen("Aufkleber_Name");
  aus = l;
  return true;
}

bool schreibeFeldbox(const std::string& formatDatei, const std::string& tabelle, int index,
                     const Feldbox& box) {
  Datenbank db(formatDatei, Oeffnungsmodus::Exklusiv);
  Ergebnismenge m = db.abfrage(tabelle);
  if (m.leer()) return false;
  m.geheZuPosition(index);
  m.schreiben("Feld_X", schreibeMass(box.x));
  m.schreiben("Feld_Y", schreibeMass(box.y));
  m.schreiben("Feld_W", schreibeMass(box.w));
  m.schreiben("Feld_H", schreibeMass(box.h));
  m.schreiben("Feld_Eigenschaften", schreibeGanzzahl(box.eigenschaften));
  return true;
}

int zaehleSchildtypen(const std::string& katalog) {
  Datenbank db(katalog, lesend);
  return db.abfrage("Formate").zeilenAnzahl();
}

bool leseSchildtyp(const std::string& katalog, int position, std::string& name,
                   std::string& bezeichnung) {
  Datenbank db(katalog, lesend);
  Ergebnismenge m = db.abfrage("Formate");
  if (m.leer()) return false;
  m.geheZuPosition(position);
  std::string n = m.lesen("Name");
  bezeichnung = m.lesen("Bezeichnung");
  name = std::move(n);
  return true;
}

bool findeSchildtyp(const std::string& katalog, const std::string& bezeichnung,
                    std::string& name) {
  Datenbank db(katalog, lesend);
  Ergebnismenge m = db.abfrage("Formate");
  if (m.leer() || !m.findeErste("Bezeichnung", bezeichnung)) return false;
  name = m.lesen("Name");
  return true;
}

bool listeSchildtypen(const std::string& katalog, std::vector<std::string>& liste) {
  Datenbank db(katalog, lesend);
  Ergebnismenge m = db.abfrage("Formate", true);
  if (m.leer()) return false;
  liste = m.spalteListen("Bezeichnung");
  return true;
}

bool listeMarken(const std::string& markenDatei, std::vector<std::string>& liste) {
  Datenbank db(markenDatei, lesend);
  Ergebnismenge m = db.abfrage("Marken", true);
  if (m.leer()) return false;
  liste = m.spalteListen("Markenname");
  return true;
}

bool findeMarke(const std::string& markenDatei, const std::string& markenname,
                std::string& verzeichnis, std::string& text) {
  Datenbank db(markenDatei, lesend);
  Ergebnismenge m = db.abfrage("Marken");
  if (m.leer() || !m.findeErste("Markenname", markenname)) return false;
  std::string v = m.lesen("Verzeichnis");
  text = m.lesen("Text");
  verzeichnis = std::move(v);
  return true;
}

namespace {

std::string ersterName(const std::string& markenDatei, const char* tabelle) {
  Datenbank db(markenDatei, lesend);
  Ergebnismenge m = db.abfrage(tabelle);
  m.ersteZeile();
  return m.lesen("Name");
}

}  // namespace

std::string leseProgrammname(const std::string& markenDatei) {
  return ersterName(markenDatei, "ProgrammName");
}

std::string leseDefaultStartMarke(const std::string& markenDatei) {
  return ersterName(markenDatei, "DefaultStartMarke");
}

}  // namespace varnelo::storage
