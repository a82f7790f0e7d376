#pragma once
// A data directory per test holding a copy of the installed register.mdb (the 14 built-in
// series), the application state pointed at it and every message recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/zustand/Programmzustand.h"
#include "editor/model/Aufkleber.h"
#include "tests/support/Meldungsrekorder.h"
#include "tests/support/Testdateien.h"

namespace varnelo::test {

class Registerdaten : public ::testing::Test {
 protected:
  void SetUp() override {
    app::anwendung() = editor::Anwendungszustand{};
    app::anwendung().datenVerzeichnis = daten_ = ordner_.ordner("DATA");
    std::filesystem::copy_file(std::string(VARNELO_TEST_DATEN) + "/register.mdb", datei());
  }
  std::string datei() const { return daten_ + "register.mdb"; }

  Testordner ordner_;
  std::string daten_;
  Meldungsrekorder meldungen_;
};

// A label of three horizontal fields; field `feld` names the series (none for -1).
inline editor::AufkleberEintrag schildMitSerie(int feld, const std::string& serie, const std::string& text) {
  editor::AufkleberEintrag a;
  a.Nummer = 4;
  a.X = 10, a.Y = 20, a.W = 60, a.H = 30;
  a.FeldAnzahl = 3;
  for (int j = 0; j < 3; ++j) {
    editor::FeldEintrag& f = a.Felder[static_cast<std::size_t>(j)];
    f.Nummer = j;
    f.X = 2, f.Y = 2 + 9 * j, f.W = 56, f.H = 8;
    f.Text = "Feld " + std::to_string(j + 1);
  }
  if (feld >= 0) {
    editor::FeldEintrag& f = a.Felder[static_cast<std::size_t>(feld)];
    f.Typ = editor::FeldTyp::Registerserie;
    f.Serie = serie;
    f.Text = text;
  }
  a.AufkleberAnzahl = 10;
  a.FormatName = "Ordnerrücken breit";
  a.FormatDatei = "/daten/Kestra/K1680.mdb";
  a.ArchivNummer = 7;
  return a;
}

}  // namespace varnelo::test
