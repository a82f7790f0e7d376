#include "archive/model/Archivliste.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <iterator>
#include <string_view>
#include <thread>

#include "archive/model/Bedingungen.h"
#include "editor/model/Datenbankpfade.h"
#include "platform/kern/Pfade.h"
#include "platform/kern/Zahlen.h"
#include "schildtyp/model/Gelesenerschildtyp.h"
#include "storage/Archivablage.h"
#include "storage/Datenbank.h"
#include "storage/Formate.h"
#include "storage/Tabellenlesen.h"

namespace varnelo::archive {
namespace {

// Databases read at the same time while filling a list.
constexpr std::size_t maxLeser = 8;

struct Schildtyp {
  std::string name, bezeichnung;
};

std::vector<Schildtyp> schildtypen(const Markenablage& ablage, const Filterzustand& filter) {
  std::vector<Schildtyp> typen;
  if (filter.modus == Filtermodus::Schildtyp) {
    std::string name;
    if (storage::findeSchildtyp(ablage.katalog, filter.schildtyp, name)) typen.push_back({name, filter.schildtyp});
    return typen;
  }
  storage::Datenbank db(ablage.katalog, storage::Oeffnungsmodus::GeteiltLesen);
  for (auto& zeile : storage::leseSpalten(db, "Formate", {"Name", "Bezeichnung"}))
    typen.push_back({std::move(zeile[0]), std::move(zeile[1])});
  return typen;
}

// Feld_Anzahl of the first label row; -1 when the format has no label rows.
int felderDesFormats(const std::string& formatDatei) {
  const std::shared_ptr<const schildtyp::Schildtyp> typ = schildtyp::gelesenerSchildtyp(formatDatei);
  if (typ->aufkleber.empty()) return -1;
  return static_cast<int>(typ->felder.size());
}

std::string ohneZeilenumbruch(std::string text) {
  std::replace(text.begin(), text.end(), '\r', ' ');
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

class Typliste {
 public:
  Typliste(const Filterzustand& filter, Listenart art) : filter_(filter), art_(art), suche_(filter.suche) {}

  void liste(const Markenablage& ablage, const Schildtyp& typ, std::vector<Listenzeile>& zeilen) {
    const std::string format = platform::findeOhneGrossKlein(ablage.markenOrdner + typ.name);
    const std::string archiv = platform::findeOhneGrossKlein(editor::archivPfad(format));
    const bool mitBedingung =
        art_ == Listenart::Jahrgang || filter_.modus == Filtermodus::Gruppe || filter_.modus == Filtermodus::Textsuche;
    int n;
    storage::Archivablage& heim = storage::archivablage(archiv);
    if (mitBedingung) {
      n = felderDesFormats(format);
      if (n < 0) return;
      if (!heim.archivVorhanden(archiv)) return;
    } else {
      if (!heim.archivVorhanden(archiv)) return;
      n = -1;  // from the archive's columns, below
    }
    if (n < 0) n = heim.feldspaltenAnzahl(archiv);
    n = std::clamp(n, 0, maxListentexte);

    std::vector<std::string> spalten;
    for (int i = 1; i <= n; ++i) spalten.push_back("Text_" + std::to_string(i));
    const std::size_t typAnfang = spalten.size();
    if (art_ == Listenart::Jahrgang)
      for (int i = 1; i <= n; ++i) spalten.push_back("Type_" + std::to_string(i));
    const std::size_t gruppeSpalte = spalten.size();
    if (filter_.modus == Filtermodus::Gruppe) spalten.push_back("Aufkleber_Gruppe");
    const std::size_t kennungSpalte = spalten.size();
    spalten.push_back("rowid");

    auto datensaetze = heim.leseInhaltspalten(archiv, spalten);
    std::vector<std::string_view> texte(static_cast<std::size_t>(n));
    std::vector<std::string_view> typen(art_ == Listenart::Jahrgang ? static_cast<std::size_t>(n) : 0);
    for (std::size_t p = 0; p < datensaetze.size(); ++p) {
      auto& d = datensaetze[p];
      for (std::size_t i = 0; i < texte.size(); ++i) texte[i] = d[i];
      for (std::size_t i = 0; i < typen.size(); ++i) typen[i] = d[typAnfang + i];
      if (!passt(d, texte, typen, gruppeSpalte)) continue;
      Listenzeile& z = zeilen.emplace_back();
      z.position = static_cast<int>(p);
      z.kennung = platform::leseGanzzahl(d[kennungSpalte]);
      z.formatDatei = format;
      z.typName = typ.bezeichnung;
      z.texte.reserve(texte.size());
      // The record is not looked at again: its texts move into the row.
      for (std::size_t i = 0; i < texte.size(); ++i) z.texte.push_back(ohneZeilenumbruch(std::move(d[i])));
    }
  }

 private:
  bool passt(const std::vector<std::string>& d, const std::vector<std::string_view>& texte,
             const std::vector<std::string_view>& typen, std::size_t gruppeSpalte) const {
    if (art_ == Listenart::Jahrgang && !hatJahreszahlfeld(typen)) return false;
    switch (filter_.modus) {
      case Filtermodus::Gruppe:
        return gruppePasst(d[gruppeSpalte], filter_.gruppe);
      case Filtermodus::Textsuche:
        return suche_.passt(texte);
      default:
        return true;
    }
  }

  const Filterzustand& filter_;
  Listenart art_;
  Textbedingung suche_;
};

}  // namespace

std::vector<Listenzeile> fuelleListe(const Markenablage& ablage, const Filterzustand& filter, Listenart art) {
  std::vector<Listenzeile> zeilen;
  if (!platform::dateiExistiert(ablage.katalog)) return zeilen;
  const std::vector<Schildtyp> typen = schildtypen(ablage, filter);
  // Each type has databases of its own: they are read side by side, each on one connection,
  // and joined in the order of the types.
  std::vector<std::vector<Listenzeile>> jeTyp(typen.size());
  std::vector<std::exception_ptr> fehler(typen.size());
  std::atomic<std::size_t> naechster{0};
  auto arbeite = [&] {
    Typliste liste(filter, art);
    for (std::size_t t; (t = naechster++) < typen.size();) {
      try {
        liste.liste(ablage, typen[t], jeTyp[t]);
      } catch (...) {
        fehler[t] = std::current_exception();
        // Reading in type order would stop here, and a server that does not answer would keep
        // every further type waiting for its limit: the types not yet begun are left.
        naechster = typen.size();
      }
    }
  };
  const std::size_t helfer = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), maxLeser) - 1;
  std::vector<std::thread> faeden;
  for (std::size_t i = 0; i < helfer && i + 1 < typen.size(); ++i) faeden.emplace_back(arbeite);
  arbeite();
  for (std::thread& f : faeden) f.join();
  // The error of the first failing type, as a reading in type order would report it.
  for (const std::exception_ptr& f : fehler)
    if (f) std::rethrow_exception(f);
  std::size_t anzahl = 0;
  for (const auto& z : jeTyp) anzahl += z.size();
  zeilen.reserve(anzahl);
  for (auto& z : jeTyp) std::move(z.begin(), z.end(), std::back_inserter(zeilen));
  return zeilen;
}

}  // namespace varnelo::archive
