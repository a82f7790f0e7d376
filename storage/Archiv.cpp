#include "storage/Archiv.h"

#include "platform/Zahlen.h"
#include "storage/Datenbank.h"

namespace varnelo::storage {
namespace {

constexpr const char* tabelle = "Inhalt_Feld";
constexpr const char* marker = "xxx";

std::string spalte(const char* basis, int feldIndex) {
  return std::string(basis) + "_" + std::to_string(feldIndex + 1);
}

}  // namespace

std::string attributlisteSchreiben(const Feldattribute& a) {
  return std::to_string(a.typ) + ";" + std::to_string(a.jahrKurz) + ";" +
         std::to_string(a.ausrichtung) + ";" + a.serie + ";" + std::to_string(a.drehung) + "; ";
}

bool attributlisteLesen(const std::string& text, Feldattribute& aus) {
  std::string teile[5];
  std::size_t anfang = 0;
  for (auto& teil : teile) {
    const std::size_t ende = text.find(';', anfang);
    if (ende == std::string::npos) return false;
    teil = text.substr(anfang, ende - anfang);
    anfang = ende + 1;
  }
  aus.typ = static_cast<int>(leseGanzzahl(teile[0]));
  aus.jahrKurz = static_cast<int>(leseGanzzahl(teile[1]));
  aus.ausrichtung = static_cast<int>(leseGanzzahl(teile[2]));
  aus.serie = teile[3];
  aus.drehung = static_cast<int>(leseGanzzahl(teile[4]));
  return true;
}

int schreibeGespeichertesFeld(const std::string& datei, int feldIndex, int position,
                              const std::string& text, const Feldattribute& attribute,
                              const std::string& schriftliste) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltSchreiben);
  const std::string typSpalte = spalte("Type", feldIndex);
  const std::string attributliste = attributlisteSchreiben(attribute);
  Ergebnismenge m = db.abfrage(tabelle);
  if (position == -1) {
    // The new row is located by its own identity, not by the first marker in the table: a
    // marker left behind by an interrupted store, or one that another workstation is about
    // to overwrite, must never draw this label into that row.
    long long neueZeile;
    {
      Transaktion t = db.transaktion();
      m.anhaengen();
      m.letzteZeile();
      m.schreiben(typSpalte, marker);
      neueZeile = m.kennung();
      t.bestaetigen();
    }
    m = db.abfrage(tabelle);
    if (m.leer()) return -1;
    // Deleting rows needs the file alone, so nobody can have removed the row meanwhile.
    if (!m.geheZuKennung(neueZeile))
      throw Datenbankfehler("Der neue Datensatz in \"" + datei + "\" wurde nicht wiedergefunden.");
  } else {
    if (m.leer()) return 0;
    m.geheZuPosition(position);
  }
  m.schreiben(typSpalte, attributliste);
  m.schreiben(spalte("Font", feldIndex), schriftliste);
  m.schreiben(spalte("Text", feldIndex), text);
  return m.position();
}

bool leseGespeichertesFeld(const std::string& datei, int position, int feldIndex,
                           GespeichertesFeld& aus) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  Ergebnismenge m = db.abfrage(tabelle, true);
  if (m.leer()) return false;
  m.geheZuPosition(position);
  std::string text = m.lesen(spalte("Text", feldIndex));
  const std::string typ = m.lesen(spalte("Type", feldIndex));
  std::string schrift = m.lesen(spalte("Font", feldIndex));
  attributlisteLesen(typ, aus.attribute);
  aus.text = std::move(text);
  aus.schriftliste = std::move(schrift);
  return true;
}

bool loescheGespeicherteZeile(const std::string& datei, int position) {
  Datenbank db(datei, Oeffnungsmodus::Exklusiv);
  Ergebnismenge m = db.abfrage(tabelle);
  if (m.leer()) return false;
  m.geheZuPosition(position);
  m.loeschen();
  return true;
}

int findeVorlage(const std::string& vorlagenDatei, const std::string& name) {
  Datenbank db(vorlagenDatei, Oeffnungsmodus::GeteiltLesen);
  Ergebnismenge m = db.abfrage(tabelle);
  if (m.leer()) return -1;
  return m.findeErste("Aufkleber_Vorlage", name).value_or(-1);
}

int listeVorlagen(const std::string& vorlagenDatei, std::vector<std::string>& liste) {
  Datenbank db(vorlagenDatei, Oeffnungsmodus::GeteiltLesen);
  Ergebnismenge m = db.abfrage(tabelle, true);
  if (m.leer()) return 0;
  liste = m.spalteListen("Aufkleber_Vorlage");
  return static_cast<int>(liste.size());
}

}  // namespace varnelo::storage
