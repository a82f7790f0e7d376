#include "Namensraum.h"

#include <array>
#include <cmath>
#include <limits>

namespace varnelo::daten {
namespace {

using Buchstabengewichte = std::array<double, 26>;

// "a:7 b:3 ..." with the weight "sonst" for every letter not listed; normalised to sum 1.
Buchstabengewichte leseGewichte(const Quelle& q, const std::string& abschnitt, const std::string& schluessel,
                                double sonst) {
  Buchstabengewichte g;
  g.fill(sonst);
  for (const std::string& wort : woerter(q.text(abschnitt, schluessel))) {
    double wert = 0;
    if (wort.size() < 3 || wort[0] < 'a' || wort[0] > 'z' || wort[1] != ':' || !alsZahl(wort.substr(2), wert) ||
        wert < 0)
      q.fehler(abschnitt, schluessel, "Buchstabe:Gewicht erwartet, nicht \"" + wort + "\"");
    g[wort[0] - 'a'] = wert;
  }
  double summe = 0;
  for (double w : g) summe += w;
  if (summe <= 0) q.fehler(abschnitt, schluessel, "alle Gewichte 0");
  for (double& w : g) w /= summe;
  return g;
}

bool vokal(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; }

bool kleinbuchstaben(const std::string& text) {
  for (char c : text)
    if (c < 'a' || c > 'z') return false;
  return true;
}

}  // namespace

Namensraum::Namensraum(const Quelle& q) {
  gruppen_ = woerter(q.text("Reihenfolge", "Gruppen"));
  if (gruppen_.empty()) q.fehler("Reihenfolge", "Gruppen", "leer");
  double folgeSonst = q.zahl("Folgebuchstabe", "sonst");
  double drittSonst = q.zahl("Dritter Buchstabe", "sonst");
  Buchstabengewichte nachVokal = leseGewichte(q, "Dritter Buchstabe", "nach Vokal", drittSonst);
  Buchstabengewichte nachKonsonant = leseGewichte(q, "Dritter Buchstabe", "nach Konsonant", drittSonst);

  double anteilSumme = 0;
  std::vector<double> anteil;
  for (const std::string& g : gruppen_) {
    anteil.push_back(q.zahl("Anteil", g));
    anteilSumme += anteil.back();
  }

  for (int gi = 0; gi < static_cast<int>(gruppen_.size()); ++gi) {
    const std::string& g = gruppen_[gi];
    Buchstabengewichte folge = leseGewichte(q, "Folgebuchstabe", g, folgeSonst);
    for (char x = 'a'; x <= 'z'; ++x) {
      bool ersteImBlock = true;
      for (char y = 'a'; y <= 'z'; ++y) {
        std::string t = g + x + y;
        // A cell that begins with a longer group belongs to that group (Sch.. is not in S).
        bool fremd = false;
        for (const std::string& andere : gruppen_)
          if (andere.size() > g.size() && t.compare(0, andere.size(), andere) == 0) fremd = true;
        if (fremd) continue;
        const Buchstabengewichte& dritt = vokal(x) ? nachVokal : nachKonsonant;
        index_[t] = static_cast<int>(zellen_.size());
        zellen_.push_back({gi, x, y});
        gewicht_.push_back(anteil[gi] / anteilSumme * folge[x - 'a'] * dritt[y - 'a']);
        blockAnfang_.push_back(ersteImBlock);
        blockEnde_.push_back(false);
        gruppenEnde_.push_back(false);
        ersteImBlock = false;
      }
      if (!ersteImBlock) blockEnde_.back() = true;
    }
    gruppenEnde_.back() = true;
  }
}

std::string Namensraum::text(int zelle) const {
  const Zelle& z = zellen_[zelle];
  return gruppen_[z.gruppe] + z.x + z.y;
}

int Namensraum::zelleMitText(const std::string& t) const {
  auto it = index_.find(t);
  return it == index_.end() ? -1 : it->second;
}

int Namensraum::gruppeVon(const std::string& t, std::string& rest) const {
  int beste = -1;
  for (int i = 0; i < static_cast<int>(gruppen_.size()); ++i)
    if (t.compare(0, gruppen_[i].size(), gruppen_[i]) == 0 &&
        (beste < 0 || gruppen_[i].size() > gruppen_[beste].size()))
      beste = i;
  if (beste >= 0) rest = t.substr(gruppen_[beste].size());
  return beste;
}

int Namensraum::randZelle(const std::string& t, char fuellung) const {
  std::string rest;
  int g = gruppeVon(t, rest);
  if (g < 0 || rest.size() > 2 || !kleinbuchstaben(rest)) return -1;
  rest.resize(2, fuellung);
  return zelleMitText(gruppen_[g] + rest);
}

int Namensraum::vonZelle(const std::string& t) const { return randZelle(t, 'a'); }

int Namensraum::bisZelle(const std::string& t) const { return randZelle(t, 'z'); }

std::string Namensraum::vonText(int zelle) const {
  std::string t = text(zelle);
  return blockAnfang_[zelle] ? t.substr(0, t.size() - 1) : t;
}

std::string Namensraum::bisText(int zelle) const {
  std::string t = text(zelle);
  return blockEnde_[zelle] ? t.substr(0, t.size() - 1) : t;
}

std::pair<std::string, std::string> Namensraum::grenzen(int erste, int letzte) const {
  // Inside one block the short forms would read "Ma - Ma" or "Ham - Ha".
  const Zelle &a = zellen_[erste], &b = zellen_[letzte];
  if (a.gruppe == b.gruppe && a.x == b.x) return {text(erste), text(letzte)};
  return {vonText(erste), bisText(letzte)};
}

std::vector<Bereich> Namensraum::aufteilen(int erste, int letzte, int anzahl) const {
  std::vector<Bereich> bereiche;
  if (anzahl <= 0 || letzte - erste + 1 < anzahl) return bereiche;
  // summe[i]: share of the cells erste .. erste + i - 1.
  std::vector<double> summe(letzte - erste + 2, 0.0);
  for (int i = erste; i <= letzte; ++i) summe[i - erste + 1] = summe[i - erste] + gewicht_[i];
  const double gesamt = summe.back();
  const double mittel = gesamt / anzahl;

  int anfang = erste;
  for (int k = 1; k < anzahl; ++k) {
    const double ziel = gesamt * k / anzahl;
    // The range k - 1 ends at cell e; e leaves at least one cell for each later range.
    const int spaetestens = letzte - (anzahl - k);
    int besteGruppe = -1, besterBlock = -1, besteZelle = -1;
    double abGruppe = std::numeric_limits<double>::max(), abBlock = abGruppe, abZelle = abGruppe;
    for (int e = anfang; e <= spaetestens; ++e) {
      double abweichung = std::fabs(summe[e - erste + 1] - ziel) / mittel;
      if (abweichung < abZelle) abZelle = abweichung, besteZelle = e;
      if (blockEnde_[e] && abweichung < abBlock) abBlock = abweichung, besterBlock = e;
      if (gruppenEnde_[e] && abweichung < abGruppe) abGruppe = abweichung, besteGruppe = e;
    }
    int ende = besteZelle;
    if (besteGruppe >= 0 && abGruppe <= 0.25) ende = besteGruppe;
    else if (besterBlock >= 0 && abBlock <= 0.25) ende = besterBlock;
    bereiche.push_back({anfang, ende});
    anfang = ende + 1;
  }
  bereiche.push_back({anfang, letzte});
  return bereiche;
}

}  // namespace varnelo::daten
