#pragma once
// A field's kind, year form, alignment, series and turn in the form the archive stores them
// beside its text.
#include "editor/model/Aufkleber.h"
#include "storage/Archiv.h"

namespace varnelo::editor {

inline storage::Feldattribute feldattribute(const FeldEintrag& feld) {
  return {static_cast<int>(feld.Typ),
          feld.JahrKurz,
          feld.Ausrichtung,
          feld.Serie,
          feld.Drehung,
          feld.Typ == FeldTyp::Bild ? std::string() : feld.Code};
}

}  // namespace varnelo::editor
