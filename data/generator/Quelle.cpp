#include "Quelle.h"

// Sources are UTF-8 and stay UTF-8: no character conversion.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <charconv>

namespace varnelo::daten {

struct Quelle::Inhalt {
  CSimpleIniCaseA ini{true, true, false};  // UTF-8, repeated keys, one line per value
};

Quelle::Quelle(std::string pfad) : pfad_(std::move(pfad)), inhalt_(std::make_unique<Inhalt>()) {
  inhalt_->ini.SetQuotes(true);
  if (inhalt_->ini.LoadFile(pfad_.c_str()) < 0) throw Quellfehler(pfad_ + ": Datei nicht lesbar");
}

Quelle::~Quelle() = default;
Quelle::Quelle(Quelle&&) noexcept = default;
Quelle& Quelle::operator=(Quelle&&) noexcept = default;

std::vector<std::string> Quelle::abschnitte() const {
  CSimpleIniCaseA::TNamesDepend namen;
  inhalt_->ini.GetAllSections(namen);
  namen.sort(CSimpleIniCaseA::Entry::LoadOrder());
  std::vector<std::string> aus;
  for (const auto& n : namen) aus.emplace_back(n.pItem);
  return aus;
}

bool Quelle::hat(const std::string& abschnitt, const std::string& schluessel) const {
  return inhalt_->ini.GetValue(abschnitt.c_str(), schluessel.c_str(), nullptr) != nullptr;
}

void Quelle::fehler(const std::string& abschnitt, const std::string& schluessel, const std::string& was) const {
  std::string ort = pfad_ + ": [" + abschnitt + "]";
  if (!schluessel.empty()) ort += " " + schluessel;
  throw Quellfehler(ort + ": " + was);
}

std::string Quelle::text(const std::string& abschnitt, const std::string& schluessel) const {
  const char* wert = inhalt_->ini.GetValue(abschnitt.c_str(), schluessel.c_str(), nullptr);
  if (!wert) fehler(abschnitt, schluessel, "fehlt");
  return wert;
}

std::string Quelle::text(const std::string& abschnitt, const std::string& schluessel,
                         const std::string& vorgabe) const {
  const char* wert = inhalt_->ini.GetValue(abschnitt.c_str(), schluessel.c_str(), nullptr);
  return wert ? std::string(wert) : vorgabe;
}

std::vector<std::string> Quelle::alle(const std::string& abschnitt, const std::string& schluessel) const {
  CSimpleIniCaseA::TNamesDepend werte;
  inhalt_->ini.GetAllValues(abschnitt.c_str(), schluessel.c_str(), werte);
  werte.sort(CSimpleIniCaseA::Entry::LoadOrder());
  std::vector<std::string> aus;
  for (const auto& w : werte) aus.emplace_back(w.pItem);
  return aus;
}

double Quelle::zahl(const std::string& abschnitt, const std::string& schluessel) const {
  double wert = 0;
  if (!alsZahl(text(abschnitt, schluessel), wert)) fehler(abschnitt, schluessel, "keine Zahl");
  return wert;
}

long Quelle::ganzzahl(const std::string& abschnitt, const std::string& schluessel) const {
  long wert = 0;
  if (!alsGanzzahl(text(abschnitt, schluessel), wert)) fehler(abschnitt, schluessel, "keine ganze Zahl");
  return wert;
}

bool alsZahl(const std::string& text, double& aus) {
  if (text.empty()) return false;
  auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), aus, std::chars_format::fixed);
  return fehler == std::errc() && ende == text.data() + text.size();
}

bool alsGanzzahl(const std::string& text, long& aus) {
  if (text.empty()) return false;
  auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), aus);
  return fehler == std::errc() && ende == text.data() + text.size();
}

std::vector<std::string> woerter(const std::string& text) {
  std::vector<std::string> aus;
  std::string wort;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (!wort.empty()) aus.push_back(std::move(wort));
      wort.clear();
    } else {
      wort += c;
    }
  }
  if (!wort.empty()) aus.push_back(std::move(wort));
  return aus;
}

std::vector<std::string> teile(const std::string& text, const std::string& trenner) {
  std::vector<std::string> aus;
  std::size_t anfang = 0;
  for (std::size_t pos; (pos = text.find(trenner, anfang)) != std::string::npos; anfang = pos + trenner.size())
    aus.push_back(text.substr(anfang, pos - anfang));
  aus.push_back(text.substr(anfang));
  return aus;
}

std::string getrimmt(const std::string& text) {
  auto leer = [](char c) { return c == ' ' || c == '\t'; };
  auto a = std::find_if_not(text.begin(), text.end(), leer);
  auto e = std::find_if_not(text.rbegin(), text.rend(), leer).base();
  return a < e ? std::string(a, e) : std::string();
}

}  // namespace varnelo::daten
