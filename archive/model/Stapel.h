#pragma once
// Marked archive rows opened as documents: one sheet's worth of labels of one type per
// document. The open dialog and the year update batch the same way.
#include <functional>
#include <string>
#include <vector>

#include "editor/model/Oeffnungsauftrag.h"
#include "schildtyp/model/Gelesenerschildtyp.h"

namespace varnelo::archive {

struct Markierung {
  int position = 0;
  std::string formatDatei;
  std::string typName;
  long long kennung = 0;  // the row's identity (0: not known, the position counts)
};

// The rows as their archives hold them now: each position is looked up by the row's identity
// (other workstations may have deleted rows since the list was filled), and rows that are
// gone are taken out and returned. One read of the identities per archive.
std::vector<Markierung> nachKennungen(std::vector<Markierung>& zeilen);

struct Stapel {
  std::string formatDatei;
  std::string bogenName;  // the document's title
  std::vector<int> positionen;
};

using Bogenleser = std::function<std::shared_ptr<const schildtyp::Schildtyp>(const std::string& formatDatei)>;

// Rows in list order; consecutive rows of the same type name (exact comparison) share a
// batch until it holds P positions (labels per sheet of that type). A change of type starts
// a new batch.
std::vector<Stapel> bildeStapel(const std::vector<Markierung>& zeilen,
                                const Bogenleser& bogen = schildtyp::gelesenerSchildtyp);

// The open request for one batch: its positions as stored labels (no template).
void fuelleAuftrag(editor::Oeffnungsauftrag& auftrag, const Stapel& stapel);

}  // namespace varnelo::archive
