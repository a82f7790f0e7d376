#pragma once
// The filter of an archive list: all labels, one label type, one group, or a text search.
#include <QString>
#include <string>

namespace varnelo::archive {

enum class Filtermodus { Alle = 0, Schildtyp = 1, Gruppe = 2, Textsuche = 3 };

struct Textsuche {
  static constexpr int maxLaenge = 33;
  std::string text;
  bool grossKlein = false;  // "Groß- / Kleinschreibung beachten"
  bool ganzesFeld = false;  // "Ganzes &Feld"
  bool vomAnfang = true;    // "vom &Anfang des Feld"
};

struct Filterzustand {
  Filtermodus modus = Filtermodus::Alle;
  std::string schildtyp;  // Bezeichnung of the label type
  std::string gruppe;
  Textsuche suche;

  // The line that tells the user how the list is narrowed (strings 3000 to 3003).
  QString beschreibung() const;
};

}  // namespace varnelo::archive
