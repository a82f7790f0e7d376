#include "Menues.h"

#include <QStringList>
#include <algorithm>
#include <map>

#include "Befehlstabelle.h"

namespace varnelo::app {
namespace {

using Art = Menueeintrag::Art;

// The menu whose commands the list of open windows follows.
constexpr const char* fenstermenue = "&Fenster";

Menueeintrag trenner() { return {Art::Trenner, 0, {}, {}}; }

// The sub-menu `text` of a level, made at the end of it when the level has none yet (with a
// line before it when the command asks for one).
Menueeintrag& untermenue(std::vector<Menueeintrag>& ebene, const QString& text, bool& trennerFehlt) {
  auto gefunden = std::find_if(ebene.begin(), ebene.end(), [&](const Menueeintrag& eintrag) {
    return eintrag.art == Art::Untermenue && eintrag.text == text;
  });
  if (gefunden != ebene.end()) return *gefunden;
  if (trennerFehlt) ebene.push_back(trenner());
  trennerFehlt = false;
  ebene.push_back({Art::Untermenue, 0, text, {}});
  return ebene.back();
}

// The menu bar as the table's rows give it, in their order.
std::vector<Menueeintrag> menueleiste(bool mitDokument) {
  std::vector<Menueeintrag> leiste;
  for (const Befehl& zeile : befehlstabelle()) {
    if (!zeile.menue || (zeile.nurMitDokument && !mitDokument)) continue;
    bool trennerFehlt = zeile.trennerDavor;
    std::vector<Menueeintrag>* ebene = &leiste;
    for (const QString& teil : QString::fromUtf8(zeile.menue).split(QLatin1Char('/')))
      ebene = &untermenue(*ebene, teil, trennerFehlt).eintraege;
    if (trennerFehlt) ebene->push_back(trenner());
    const char* text = !mitDokument && zeile.menuetextOhneDokument ? zeile.menuetextOhneDokument : zeile.menuetext;
    ebene->push_back({Art::Befehl, zeile.nummer, QString::fromUtf8(text), {}});
  }
  for (Menueeintrag& menue : leiste)
    if (menue.text == QLatin1String(fenstermenue)) menue.eintraege.push_back({Art::Fensterliste, 0, {}, {}});
  return leiste;
}

}  // namespace

const std::vector<Menueeintrag>& menue128() {
  static const std::vector<Menueeintrag> menue = menueleiste(false);
  return menue;
}

const std::vector<Menueeintrag>& menue129() {
  static const std::vector<Menueeintrag> menue = menueleiste(true);
  return menue;
}

const std::vector<int>& symbolleiste128() {
  static const std::vector<int> knoepfe = [] {
    std::map<int, int> plaetze;  // place -> command
    for (const Befehl& zeile : befehlstabelle())
      if (zeile.symbolplatz > 0) plaetze[zeile.symbolplatz] = zeile.nummer;
    std::vector<int> liste;
    int gruppe = -1;
    for (const auto& [platz, nummer] : plaetze) {
      if (gruppe >= 0 && platz / 10 != gruppe) liste.push_back(0);
      gruppe = platz / 10;
      liste.push_back(nummer);
    }
    return liste;
  }();
  return knoepfe;
}

}  // namespace varnelo::app
