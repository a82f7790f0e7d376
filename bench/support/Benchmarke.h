#pragma once
// A temporary data directory with the brand Kestra of `typen` label types of `schilderJeTyp`
// stored labels each (Archivmarke.h), made the program's data directory and brand; removed at
// the end.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/zustand/Programmzustand.h"
#include "bench/support/Archivmarke.h"

namespace varnelo::bench {

class Benchmarke {
 public:
  Benchmarke(const char* name, int typen, int schilderJeTyp) {
    std::string muster = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (!mkdtemp(muster.data())) std::abort();
    daten_ = muster + "/";
    legeSchildtypenAn(daten_ + "Kestra/", typen, schilderJeTyp);
    editor::Anwendungszustand& z = app::anwendung();
    z.datenVerzeichnis = daten_;
    z.marke = {"Kestra", "Ordnerrücken von Kestra", "Kestra/"};
  }
  ~Benchmarke() { std::filesystem::remove_all(daten_); }
  Benchmarke(const Benchmarke&) = delete;
  Benchmarke& operator=(const Benchmarke&) = delete;
  const std::string& daten() const { return daten_; }

 private:
  std::string daten_;
};

}  // namespace varnelo::bench
