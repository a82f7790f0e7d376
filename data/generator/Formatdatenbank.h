#pragma once
// The database files of one label type: the format database (Bogen, Aufkleber, Logos, Feld)
// and its archive (Inhalt_Feld).
#include <string>
#include <vector>

#include "Typquelle.h"

namespace varnelo::daten {

// The type's format database, written as the program writes it; its sheet name (Bogen_Name) is
// the type's display name for every installed type.
void schreibeFormatdatenbank(const std::string& pfad, const Typquelle& quelle);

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
