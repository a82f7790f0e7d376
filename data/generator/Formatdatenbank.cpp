#include "Formatdatenbank.h"

#include "Tabellen.h"
#include "platform/kern/Zahlen.h"
#include "storage/Erstellung.h"

namespace varnelo::daten {
namespace {

std::string spalte(const char* basis, int n) { return basis + std::string("_") + platform::schreibeGanzzahl(n); }

}  // namespace

void schreibeFormatdatenbank(const std::string& pfad, const Schildtyp& typ, const std::string& bogenName) {
  storage::Formatinhalt f;
  f.ausrichtung = typ.ausrichtung;
  f.farbe = typ.farbe;
  f.bogenBreite = platform::Millimeter(typ.bogenBreite);
  f.bogenHoehe = platform::Millimeter(typ.bogenHoehe);
  f.bogenName = bogenName;
  f.artikelNummer = typ.artikelNummer;
  for (const Box& a : typ.aufkleber)
    f.aufkleber.push_back(
        {platform::Millimeter(a.x), platform::Millimeter(a.y), platform::Millimeter(a.w), platform::Millimeter(a.h)});
  f.aufkleberTyp = typ.art;
  f.ecke = platform::Millimeter(typ.ecke);
  for (const Feld& feld : typ.felder)
    f.felder.push_back({platform::Millimeter(feld.box.x), platform::Millimeter(feld.box.y),
                        platform::Millimeter(feld.box.w), platform::Millimeter(feld.box.h), feld.eigenschaften});
  for (const Logo& l : typ.logos)
    f.logos.push_back({platform::Millimeter(l.box.x), platform::Millimeter(l.box.y), platform::Millimeter(l.box.w),
                       platform::Millimeter(l.box.h), l.name});
  NeueDatenbank db(pfad);
  storage::schreibeFormattabellen(db.datenbank(), f);
}

void schreibeArchiv(const std::string& pfad, int feldAnzahl, const std::vector<GespeichertesSchild>& schilder) {
  NeueDatenbank db(pfad);
  db.tabelle("Inhalt_Feld", storage::inhaltFeldSpalten(feldAnzahl));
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
