#include "archive/model/Archivliste.h"

#include <algorithm>
#include <string_view>

#include "archive/model/Bedingungen.h"
#include "editor/model/Datenbankpfade.h"
#include "platform/kern/Pfade.h"
#include "storage/Datenbank.h"
#include "storage/Formate.h"
#include "storage/Tabellenlesen.h"

namespace varnelo::archive {
namespace {

constexpr const char* inhalt = "Inhalt_Feld";

struct Schildtyp {
  std::string name, bezeichnung;
};

std::vector<Schildtyp> schildtypen(const Markenablage& ablage, const Filterzustand& filter) {
  std::vector<Schildtyp> typen;
  if (filter.modus == Filtermodus::Schildtyp) {
    std::string name;
    if (storage::findeSchildtyp(ablage.katalog, filter.schildtyp, name))
      typen.push_back({name, filter.schildtyp});
    return typen;
  }
  storage::Datenbank db(ablage.katalog, storage::Oeffnungsmodus::GeteiltLesen);
  for (auto& zeile : storage::leseSpalten(db, "Formate", {"Name", "Bezeichnung"}))
    typen.push_back({std::move(zeile[0]), std::move(zeile[1])});
  return typen;
}

// Feld_Anzahl of the first label row; -1 when the format has no label rows.
int felderDesFormats(const std::string& formatDatei) {
  storage::Aufkleberposition erste;
  if (!storage::leseAufkleberposition(formatDatei, 0, erste)) return -1;
  return erste.feldAnzahl;
}

std::string ohneZeilenumbruch(std::string text) {
  std::replace(text.begin(), text.end(), '\r', ' ');
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

class Typliste {
 public:
  Typliste(const Filterzustand& filter, Listenart art)
      : filter_(filter), art_(art), suche_(filter.suche) {}

  void liste(const Markenablage& ablage, const Schildtyp& typ, std::vector<Listenzeile>& zeilen) {
    const std::string format = platform::findeOhneGrossKlein(ablage.markenOrdner + typ.name);
    const std::string archiv = platform::findeOhneGrossKlein(editor::archivPfad(format));
    const bool mitBedingung = art_ == Listenart::Jahrgang || filter_.modus == Filtermodus::Gruppe ||
                              filter_.modus == Filtermodus::Textsuche;
    int n;
    if (mitBedingung) {
      n = felderDesFormats(format);
      if (n < 0) return;
      if (!platform::dateiExistiert(archiv)) return;
    } else {
      if (!platform::dateiExistiert(archiv)) return;
      n = -1;  // from the archive's columns, below
    }
    storage::Datenbank db(archiv, storage::Oeffnungsmodus::GeteiltLesen);
    if (n < 0) n = storage::spaltenAnzahl(db, inhalt) / 3;
    n = std::clamp(n, 0, maxListentexte);

    std::vector<std::string> spalten;
    for (int i = 1; i <= n; ++i) spalten.push_back("Text_" + std::to_string(i));
    const std::size_t typAnfang = spalten.size();
    if (art_ == Listenart::Jahrgang)
      for (int i = 1; i <= n; ++i) spalten.push_back("Type_" + std::to_string(i));
    const std::size_t gruppeSpalte = spalten.size();
    if (filter_.modus == Filtermodus::Gruppe) spalten.push_back("Aufkleber_Gruppe");
    if (spalten.empty()) spalten.push_back("rowid");

    const auto datensaetze = storage::leseSpalten(db, inhalt, spalten);
    std::vector<std::string_view> texte(static_cast<std::size_t>(n));
    std::vector<std::string_view> typen(art_ == Listenart::Jahrgang ? static_cast<std::size_t>(n) : 0);
    for (std::size_t p = 0; p < datensaetze.size(); ++p) {
      const auto& d = datensaetze[p];
      for (std::size_t i = 0; i < texte.size(); ++i) texte[i] = d[i];
      for (std::size_t i = 0; i < typen.size(); ++i) typen[i] = d[typAnfang + i];
      if (!passt(d, texte, typen, gruppeSpalte)) continue;
      Listenzeile& z = zeilen.emplace_back();
      z.position = static_cast<int>(p);
      z.formatDatei = format;
      z.typName = typ.bezeichnung;
      z.texte.reserve(texte.size());
      for (std::string_view t : texte) z.texte.push_back(ohneZeilenumbruch(std::string(t)));
    }
  }

 private:
  bool passt(const std::vector<std::string>& d, const std::vector<std::string_view>& texte,
             const std::vector<std::string_view>& typen, std::size_t gruppeSpalte) const {
    if (art_ == Listenart::Jahrgang && !hatJahreszahlfeld(typen)) return false;
    switch (filter_.modus) {
      case Filtermodus::Gruppe: return gruppePasst(d[gruppeSpalte], filter_.gruppe);
      case Filtermodus::Textsuche: return suche_.passt(texte);
      default: return true;
    }
  }

  const Filterzustand& filter_;
  Listenart art_;
  Textbedingung suche_;
};

}  // namespace

std::vector<Listenzeile> fuelleListe(const Markenablage& ablage, const Filterzustand& filter,
                                     Listenart art) {
  std::vector<Listenzeile> zeilen;
  if (!platform::dateiExistiert(ablage.katalog)) return zeilen;
  Typliste liste(filter, art);
  for (const Schildtyp& typ : schildtypen(ablage, filter)) liste.liste(ablage, typ, zeilen);
  return zeilen;
}

}  // namespace varnelo::archive
