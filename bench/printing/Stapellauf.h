#pragma once
// What the batch-print benchmarks share: protected database files filled in one transaction,
// and one run of the real program with its peak resident size.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "schildtyp/model/Bogenbeschreibung.h"
#include "storage/Datenbank.h"
#include "storage/Erstellung.h"
#include "storage/Passwort.h"

namespace varnelo::bench {

template <typename F>
void schreibeDatenbank(const std::string& pfad, F fuellen) {
  storage::Datenbank::erstellen(pfad, storage::datenbankPasswort());
  storage::Datenbank db(pfad, storage::Oeffnungsmodus::GeteiltSchreiben);
  storage::Transaktion t = db.transaktion();
  fuellen(db);
  t.bestaetigen();
}

// An A4 format of 3 x 7 labels 70 x 42.3 mm with five text fields each.
inline schildtyp::Schildtyp dreiMalSieben() {
  using platform::operator""_mm;
  schildtyp::Schildtyp f;
  f.ausrichtung = 1;
  f.breite = 210_mm;
  f.hoehe = 297_mm;
  f.name = "Bench 3 x 7";
  for (int i = 0; i < 21; ++i)
    f.aufkleber.push_back(
        {platform::Millimeter((i % 3) * 70.0), platform::Millimeter(0.4 + (i / 3) * 42.3), 70_mm, 42.3_mm});
  for (int j = 0; j < 5; ++j) f.felder.push_back({2.5_mm, platform::Millimeter(2.5 + j * 7.5), 65_mm, 7_mm, 0});
  return f;
}

inline void haengeZeileAn(storage::Datenbank& db, const std::string& tabelle,
                          const std::vector<std::pair<std::string, std::string>>& werte) {
  storage::Ergebnismenge m = db.abfrage(tabelle);
  m.anhaengen();
  m.letzteZeile();
  for (const auto& [spalte, wert] : werte) m.schreiben(spalte, wert);
}

// Runs `programm --print-pdf pdf --brand marke --type typ --data daten`; the peak resident size
// in KiB, nothing when the run failed.
inline std::optional<long> stapeldruckSpitze(const char* programm, const std::string& pdf, const char* marke,
                                             const char* typ, const std::string& daten) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execl(programm, programm, "--print-pdf", pdf.c_str(), "--brand", marke, "--type", typ, "--data", daten.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage verbrauch{};
  wait4(pid, &status, 0, &verbrauch);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return verbrauch.ru_maxrss;
}

}  // namespace varnelo::bench
