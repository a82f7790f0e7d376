#pragma once
// The database files of one label type: the format database (Bogen, Aufkleber, Logos, Feld)
// and its archive (Inhalt_Feld).
#include <string>
#include <vector>

#include "Schildtyp.h"

namespace varnelo::daten {

// Sheet name = Bogen_Name; the label type's Bezeichnung for every installed type.
void schreibeFormatdatenbank(const std::string& pfad, const Schildtyp& typ, const std::string& bogenName);

// One stored field: the columns Text_n, Type_n, Font_n as they are written.
struct GespeichertesFeld {
  std::string text, type, font;
};
struct GespeichertesSchild {
  std::vector<GespeichertesFeld> felder;
  std::string gruppen;
};

// Inhalt_Feld with Text_n, Type_n, Font_n for n = 1 .. feldAnzahl, Aufkleber_Gruppe and
// Aufkleber_Vorlage; the labels are appended in order.
void schreibeArchiv(const std::string& pfad, int feldAnzahl, const std::vector<GespeichertesSchild>& schilder = {});

}  // namespace varnelo::daten
