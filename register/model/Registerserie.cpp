#include "register/model/Registerserie.h"

#include <array>

#include "platform/kern/Pfade.h"
#include "platform/kern/Zahlen.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "storage/Archivablage.h"
#include "storage/Registerstore.h"

namespace varnelo::registerserie {

namespace tn = platform::textnummer;

namespace {

// The copies of a label whose count is n > 1, with the registers as read from the series.
editor::AufkleberEintrag alsKopie(const editor::AufkleberEintrag& aufkleber, int feld,
                                  const std::vector<storage::Register>& register_, int k) {
  editor::AufkleberEintrag kopie = aufkleber;
  const auto stelle = static_cast<std::size_t>(k);
  kopie.Felder[static_cast<std::size_t>(feld)].Text =
      k >= 0 && stelle < register_.size() ? storage::registerText(register_[stelle]) : std::string();
  return kopie;
}

std::vector<storage::Register> registerDerSerie(const std::string& datei, const std::string& serie) {
  std::vector<storage::Register> register_;
  storage::archivablage(datei).listeRegister(datei, serie, register_);
  return register_;
}

}  // namespace

int registerFeld(const editor::AufkleberEintrag& aufkleber) {
  for (int j = 0; j < aufkleber.genutzteFelder(); ++j)
    if (aufkleber.Felder[static_cast<std::size_t>(j)].Typ == editor::FeldTyp::Registerserie) return j;
  return -1;
}

int registerAnzahl(const std::string& datei, const editor::AufkleberEintrag& aufkleber) {
  const int feld = registerFeld(aufkleber);
  if (feld < 0) return 1;
  const std::string& serie = aufkleber.Felder[static_cast<std::size_t>(feld)].Serie;
  int anzahl = 1;
  if (!serie.empty()) storage::archivablage(datei).leseRegisterAnzahl(datei, serie, anzahl);
  return anzahl;
}

editor::AufkleberEintrag registerKopie(const std::string& datei, const editor::AufkleberEintrag& aufkleber, int k) {
  if (registerAnzahl(datei, aufkleber) <= 1) return aufkleber;
  const int feld = registerFeld(aufkleber);
  return alsKopie(aufkleber, feld, registerDerSerie(datei, aufkleber.Felder[static_cast<std::size_t>(feld)].Serie), k);
}

std::vector<editor::AufkleberEintrag> registerKopien(const std::string& datei,
                                                     const editor::AufkleberEintrag& aufkleber) {
  const int anzahl = registerAnzahl(datei, aufkleber);
  if (anzahl <= 1) return {aufkleber};
  const int feld = registerFeld(aufkleber);
  const auto register_ = registerDerSerie(datei, aufkleber.Felder[static_cast<std::size_t>(feld)].Serie);
  std::vector<editor::AufkleberEintrag> kopien;
  kopien.reserve(static_cast<std::size_t>(anzahl));
  for (int k = 0; k < anzahl; ++k) kopien.push_back(alsKopie(aufkleber, feld, register_, k));
  return kopien;
}

std::string ersterRegisterText(const std::string& datei, const std::string& serie) {
  storage::Register erstes;
  if (!storage::archivablage(datei).leseRegister(datei, serie, 0, erstes)) return {};
  return storage::registerText(erstes);
}

std::string neuerRegisterTabellenname(const std::string& datei, std::time_t zeit) {
  std::tm ortszeit{};
  localtime_r(&zeit, &ortszeit);
  std::array<char, 32> puffer{};
  std::strftime(puffer.data(), puffer.size(), "REG_%S%H%d%Y", &ortszeit);
  const std::string grundname = puffer.data();
  std::string name = grundname;
  for (int zaehler = 2; storage::archivablage(datei).hatRegistertabelle(datei, name); ++zaehler)
    name = grundname + "_" + platform::schreibeGanzzahl(zaehler);
  return name;
}

void legeRegisterserieAn(const std::string& datei, const std::string& tabelle, const std::string& serie, int anzahl) {
  // The table comes first: when either step fails, no entry is left that names a missing
  // table (which would also block the name), at most an unused table like a deleted series'.
  storage::Registerablage& ablage = storage::archivablage(datei);
  ablage.erstelleRegistertabelle(datei, tabelle, anzahl, platform::zeichenkette(tn::Von).toStdString(),
                                 platform::zeichenkette(tn::Bis).toStdString());
  ablage.fuegeRegisterserieHinzu(datei, tabelle, serie, anzahl);
}

}  // namespace varnelo::registerserie
