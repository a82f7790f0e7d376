#pragma once
// The rows of a print run: one per label of an open document, and the runs of rows of one
// label type that are printed as one job on sheets of that type.
#include <array>
#include <string>
#include <vector>

#include "editor/model/Aufkleber.h"

namespace varnelo::printing {

struct PrintRow {
  int archivNummer = -1;                 // ArchivNummer of the label; shown hidden, not used for printing
  int zeilenNummer = 0;                  // 1-based, in the order the list was filled
  int registerAnzahl = 1;                // labels this row prints as (registers of its series)
  std::string formatDatei;               // format database of the label type
  std::string formatName;                // label type as shown; the grouping key
  std::array<std::string, 9> feldTexte;  // fields 1 to 9, line breaks as blanks
  const editor::AufkleberEintrag* aufkleber = nullptr;  // the label inside its document
  std::string registerDatei;  // the register database naming its series, for a row of several registers
};

struct PrintGroup {
  std::vector<PrintRow> zeilen;  // in list order
  int aufkleberSumme = 0;        // T: sum of max(1, register count)
  int zeilenAnzahl() const { return static_cast<int>(zeilen.size()); }
  const std::string& formatDatei() const { return zeilen.front().formatDatei; }
  const std::string& formatName() const { return zeilen.front().formatName; }
};

// Every maximal run of consecutive rows with the same format name (exact comparison) forms
// one group, in list order; rows with register counts add them to their own group only.
std::vector<PrintGroup> bildeGruppen(const std::vector<PrintRow>& ausgewaehlt);

// The field texts of a list row: carriage returns and line feeds become blanks, at most 255
// characters.
std::string listenText(const std::string& text);

// A row for a label of an open document, its register series read from `registerDatei`.
PrintRow druckzeile(const editor::AufkleberEintrag& aufkleber, int zeilenNummer, const std::string& registerDatei);

// Labels that a print list offers: no format template and some field with text.
bool istDruckbar(const editor::AufkleberEintrag& aufkleber);

}  // namespace varnelo::printing
