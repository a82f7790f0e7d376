#include "Formatdatenbank.h"

#include "Tabellen.h"
#include "platform/kern/Zahlen.h"
#include "schildtyp/model/Schildtyp.h"
#include "storage/Erstellung.h"

namespace varnelo::daten {
namespace {

std::string spalte(const char* basis, int n) { return basis + std::string("_") + platform::schreibeGanzzahl(n); }

}  // namespace

void schreibeFormatdatenbank(const std::string& pfad, const Typquelle& quelle) {
  schildtyp::schreibeSchildtyp(pfad, quelle.typ);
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
