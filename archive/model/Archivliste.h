#pragma once
// Filling an archive list: the stored labels of every label type of the brand (or of one),
// narrowed by the filter. Each type's format and archive database is opened and read once.
#include <string>
#include <vector>

#include "archive/model/Filterzustand.h"

namespace varnelo::archive {

constexpr int maxListentexte = 9;  // field texts shown per row

struct Listenzeile {
  int position = 0;                // row of the label in Inhalt_Feld (the archive key with the path)
  std::string formatDatei;         // the label type's format database
  std::string typName;             // Bezeichnung
  std::vector<std::string> texte;  // fields 1..n (n <= 9), line breaks as blanks
  long long kennung = 0;           // the row's identity, which stays while rows before it go
};

enum class Listenart {
  Oeffnen,   // the open dialog: every stored label
  Jahrgang,  // the year update: only labels with a year field
};

struct Markenablage {
  std::string katalog;       // Database.mdb of the brand
  std::string markenOrdner;  // brand folder, ends with "/"
};

// Rows in the order of the types in Formate, then the records in table order. Engine errors
// are thrown (Datenbankfehler); a type whose archive file does not exist yet lists nothing.
std::vector<Listenzeile> fuelleListe(const Markenablage& ablage, const Filterzustand& filter, Listenart art);

}  // namespace varnelo::archive
