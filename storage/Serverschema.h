#pragma once
// The tables of the archive on the server, created by the program on first use:
//   Schemaversion (Version)                      one row: the layout below, for later migrations
//   Archiv (Nummer, Datei, Felder)               one per archive or template database of the data
//                                                directory, Datei as archivschluessel() names it
//   Inhalt_Feld (Kennung, Archiv, Texte, Typen, Schriften, Aufkleber_Gruppe, Aufkleber_Vorlage,
//                Herkunft)                       one row per label or template; Texte[n] is
//                                                Text_n of the file, Typen[n] Type_n,
//                                                Schriften[n] Font_n; natural order = Kennung
//                                                (Herkunft: unused since layout 2)
//   Herkunft (Archiv, Datei, Zeile, Kennung)     which file row a label row of the server is: Datei
//                                                the file's number (its SQLite application_id),
//                                                Zeile its rowid; a row may stand in the files of
//                                                several data directories; Kennung NULL: the label
//                                                was deleted on the server since. Datei 0: copied
//                                                by layout 1, file not known
//   Registernamen (Kennung, Name, Bezeichnung, Anzahl), Registertabelle (Name),
//   Register (Kennung, Tabelle, Von, Bis)        the register series of register.mdb
#include <string>

#include <vector>

namespace pqxx {
class connection_base;
class row;
class transaction_base;
}  // namespace pqxx

namespace varnelo::storage {

inline constexpr int serverSchemaversion = 2;

// Creates what is missing, in one transaction that other workstations wait for; refuses a
// schema newer than this program knows.
void sichereSchema(pqxx::connection_base& c);

// The one way a table or column name reaches SQL on the server: quoted as an identifier.
std::string serverbezeichner(pqxx::connection_base& c, const std::string& name);

// SQL whose table and column names are written as {Name}: each goes through
// serverbezeichner. Values never enter this text; they are bound as $1, $2, ...
std::string serversql(pqxx::connection_base& c, const std::string& text);

// Serialises the writers of one archive (or of the register series: nummer 0) until the end of
// the transaction, as the file lock does for the files: rows then appear in the order their
// stores commit, and positions do not move under a store.
void sperreArchiv(pqxx::transaction_base& t, int nummer);

// A text array as a bound value (every element quoted, so that the server's parser takes it
// whole).
std::string textfeld(const std::vector<std::string>& werte);

// The fields of a label as a row holds them in Texte, Typen and Schriften.
struct Feldwerte {
  std::vector<std::string> texte, typen, schriften;
};

// The first n elements of the three field arrays as columns of their own (Texte[1],
// Typen[1], Schriften[1], Texte[2], ...), each behind a ", ": the end of a SELECT list. Each element arrives as a plain
// value: no array text is ever parsed on this side, where libpqxx's parser would split an
// unquoted element at ";" as well as at ",".
std::string feldspalten(pqxx::connection_base& c, int n);
// Reads them back from column `ab` of the row on; an element the array lacks reads as empty.
Feldwerte leseFeldspalten(const pqxx::row& zeile, int ab, int n);

}  // namespace varnelo::storage
