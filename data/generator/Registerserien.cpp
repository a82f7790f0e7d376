#include "Registerserien.h"

#include "Tabellen.h"
#include "platform/kern/Zahlen.h"

namespace varnelo::daten {
namespace {

Register alsRegister(const std::string& eintrag) {
  auto pos = eintrag.find(" ; ");
  if (pos == std::string::npos) return {eintrag, ""};
  return {eintrag.substr(0, pos), eintrag.substr(pos + 3)};
}

struct Gerahmt {
  Register r;
  int von, bis;  // cells
};

std::vector<Gerahmt> feste(const Quelle& q, const std::string& serie, const std::string& schluessel,
                           const Namensraum& namen) {
  std::vector<Gerahmt> aus;
  for (const std::string& e : q.alle(serie, schluessel)) {
    Register r = alsRegister(e);
    int von = namen.vonZelle(getrimmt(r.von)), bis = namen.bisZelle(getrimmt(r.bis));
    if (von < 0 || bis < 0 || bis < von) q.fehler(serie, schluessel, "kein Namensbereich: " + e);
    if (!aus.empty() && aus.back().bis + 1 != von) q.fehler(serie, schluessel, "Lücke oder Überschneidung vor " + e);
    aus.push_back({r, von, bis});
  }
  if (aus.empty()) q.fehler(serie, schluessel, "fehlt");
  return aus;
}

// Fixed first and last registers; the ones between cover the rest of the alphabet evenly.
std::vector<Register> geteilt(const Quelle& q, const std::string& serie, const Namensraum& namen) {
  long anzahl = q.ganzzahl(serie, "Anzahl");
  auto anfang = feste(q, serie, "Anfang", namen);
  auto ende = feste(q, serie, "Ende", namen);
  if (anfang.front().von != 0 || ende.back().bis != namen.zellenAnzahl() - 1)
    q.fehler(serie, "", "die Serie muss das ganze Alphabet abdecken");
  long mitte = anzahl - static_cast<long>(anfang.size() + ende.size());
  int erste = anfang.back().bis + 1, letzte = ende.front().von - 1;
  auto bereiche = namen.aufteilen(erste, letzte, static_cast<int>(mitte));
  if (mitte < 1 || static_cast<long>(bereiche.size()) != mitte)
    q.fehler(serie, "Anzahl", "zu viele Register für den Bereich");
  std::vector<Register> aus;
  for (const auto& g : anfang) aus.push_back(g.r);
  for (const auto& [von, bis] : bereiche) {
    auto [v, b] = namen.grenzen(von, bis);
    aus.push_back({v, b});
  }
  for (const auto& g : ende) aus.push_back(g.r);
  return aus;
}

std::vector<Register> zahlen(const Quelle& q, const std::string& serie) {
  auto w = woerter(q.text(serie, "Zahlen"));
  long erste = 0, letzte = 0;
  if (w.size() != 2 || !alsGanzzahl(w[0], erste) || !alsGanzzahl(w[1], letzte) || letzte < erste)
    q.fehler(serie, "Zahlen", "erste und letzte Zahl erwartet");
  std::vector<Register> aus;
  for (long i = erste; i <= letzte; ++i) aus.push_back({platform::schreibeGanzzahl(i), ""});
  return aus;
}

}  // namespace

std::vector<Registerserie> leseRegisterserien(const Quelle& q, const Namensraum& namen) {
  std::vector<Registerserie> serien;
  for (const std::string& name : q.abschnitte()) {
    Registerserie s{name, q.text(name, "Bezeichnung"), {}};
    if (q.hat(name, "Eintrag")) {
      for (const std::string& e : q.alle(name, "Eintrag")) s.register_.push_back(alsRegister(e));
    } else if (q.hat(name, "Zahlen")) {
      s.register_ = zahlen(q, name);
    } else {
      s.register_ = geteilt(q, name, namen);
    }
    if (s.register_.empty()) q.fehler(name, "", "keine Register");
    serien.push_back(std::move(s));
  }
  return serien;
}

void schreibeRegisterdatenbank(const std::string& pfad, const std::vector<Registerserie>& serien) {
  NeueDatenbank db(pfad);
  db.tabelle("Registernamen", textspalten({"Name", "Bezeichnung", "Anzahl"}));
  for (const Registerserie& s : serien)
    db.zeile("Registernamen", {{"Name", s.name},
                               {"Bezeichnung", s.bezeichnung},
                               {"Anzahl", platform::schreibeGanzzahl(static_cast<long>(s.register_.size()))}});
  for (const Registerserie& s : serien) {
    db.tabelle(s.name, textspalten({"Von", "Bis"}));
    for (const Register& r : s.register_) db.zeile(s.name, {{"Von", r.von}, {"Bis", r.bis}});
  }
}

}  // namespace varnelo::daten
