#pragma once
// A brand folder with real label types for the archive tests: catalogue, format databases and
// archives with stored labels, the application state pointed at it.
#include <string>
#include <vector>

#include "tests/editor/Testdaten.h"

namespace varnelo::test {

struct GespeichertesSchild {
  std::vector<std::string> texte;
  // Type and group may be left out of a brace list.
  std::vector<std::string> typen{};  // Type_n values; empty: "0;0;0;;0; "
  std::string gruppe{};
};

class Archivmarke : public Datenordner {
 protected:
  void SetUp() override;
  std::string ordner() const { return pfad("Kestra/"); }
  // A label type: format database `name` with `aufkleber` labels of `felder` fields, its
  // archive (with archivFelder field columns, default felder) and a catalogue row.
  std::string legeTypAn(const std::string& name, const std::string& bezeichnung, int aufkleber, int felder,
                        int archivFelder = -1);
  // Appends stored labels to the type's archive; returns the position of the first.
  int speichere(const std::string& format, const std::vector<GespeichertesSchild>& schilder);
  std::vector<std::pair<std::string, std::string>> typen_;
};

}  // namespace varnelo::test
