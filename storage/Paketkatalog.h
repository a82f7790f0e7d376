#pragma once
// The record of an installed catalogue: every brand and label type that a package's data
// folder brings, with a hash of each format database's content. The data generator writes it
// beside the installed data; a data directory made from those data receives a copy, which
// the catalogue update keeps as the record of what the package brought there. Only the types
// in that record are ever replaced; everything else in a data directory is the user's.
#include <optional>
#include <string>
#include <vector>

namespace varnelo::storage {

inline constexpr const char* paketkatalogDatei = "Paketkatalog.ini";

// The list of the user's own label types in a data directory, which the designer keeps and the
// update leaves alone: section [Schildtypen], key: the format file below the data directory (as
// the brand's folder is stored, then the file name), value: the display name.
inline constexpr const char* eigeneTypenDatei = "Eigene_Schildtypen.ini";
inline constexpr const char* eigeneTypenAbschnitt = "Schildtypen";

struct Pakettyp {
  std::string name;         // Formate.Name: the format database's file name
  std::string bezeichnung;  // Formate.Bezeichnung
  std::string inhalt;       // inhaltVon(format database)
  bool operator==(const Pakettyp&) const = default;
};

struct Paketmarke {
  std::string markenname, verzeichnis, text;  // the Marken row; Verzeichnis ends with "/"
  std::vector<Pakettyp> typen;                // in the catalogue's order
  bool operator==(const Paketmarke&) const = default;
};

struct Paketkatalog {
  // standVon() of the installed catalogue the record was last brought up to date with.
  std::string stand;
  std::vector<Paketmarke> marken;  // in the brand list's order

  const Paketmarke* marke(const std::string& markenname) const;
  // The type of the brand folder (compared without regard to case, as every lookup in a data
  // directory is) by its file name.
  const Pakettyp* typ(const std::string& verzeichnis, const std::string& name) const;
};

// The SHA-256 (hex) of every table of a database file (the engine's own aside), sorted by
// table name: its columns in order and every row's values in natural order. Two files of the
// same content give the same hash whatever their encryption's salt. Engine errors throw Datenbankfehler.
std::string inhaltVon(const std::string& datei);

// The SHA-256 (hex) of the brands and types listed (the stand is not part of it).
std::string standVon(const Paketkatalog& katalog);

// Nothing when the file is missing or not a record.
std::optional<Paketkatalog> lesePaketkatalog(const std::string& datei);
// Written beside the file and renamed into place: a reader sees the old record or the new.
// False when it cannot be written.
bool schreibePaketkatalog(const std::string& datei, const Paketkatalog& katalog);

}  // namespace varnelo::storage
