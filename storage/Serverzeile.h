#pragma once
// The rows of an archive on the server as the stored labels and the templates and groups
// (Serverablage.cpp, Servervorlagen.cpp) reach them, each within the caller's transaction.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "storage/Datenbankfehler.h"

namespace pqxx {
class connection_base;
class transaction_base;
}  // namespace pqxx

namespace varnelo::storage {

// The archive's row in table Archiv.
struct Archivdaten {
  int nummer = 0;
  int felder = 0;
};

// One row of Inhalt_Feld as a store works on it.
struct Serverzeile {
  long long kennung = 0;
  std::vector<std::string> texte, typen, schriften;
  std::string gruppe;
};

// The error of a position that names no row.
Datenbankfehler keineZeile(const std::string& datei);

std::optional<Archivdaten> findeArchiv(pqxx::connection_base& c, pqxx::transaction_base& t,
                                       const std::string& schluessel);
// The same for an archive that must be there: a missing one is an engine error.
Archivdaten vorhandenesArchiv(pqxx::connection_base& c, pqxx::transaction_base& t, const std::string& schluessel);
// The archive with room for that many fields, made or widened when needed.
Archivdaten legeArchivAn(pqxx::connection_base& c, pqxx::transaction_base& t, const std::string& schluessel,
                         int felder);

// Reads from the archive in a read transaction of its own; nothing is read when it is missing.
void liesAusArchiv(
    const std::string& verbindung, const std::string& schluessel,
    const std::function<void(pqxx::connection_base&, pqxx::transaction_base&, const Archivdaten&)>& lies);

// Row `position` in natural order (for update: locked until the transaction ends).
std::optional<Serverzeile> zeileAnPosition(pqxx::connection_base& c, pqxx::transaction_base& t,
                                           const Archivdaten& archiv, int position, bool zumSchreiben);
// The row of this identity, locked for update.
std::optional<Serverzeile> zeileDerKennung(pqxx::connection_base& c, pqxx::transaction_base& t,
                                           const Archivdaten& archiv, long long kennung);
// The rows of these identities that are there, each locked for update, by identity.
std::map<long long, Serverzeile> zeilenDerKennungen(pqxx::connection_base& c, pqxx::transaction_base& t,
                                                    const Archivdaten& archiv, const std::vector<long long>& kennungen);
int anzahlZeilen(pqxx::connection_base& c, pqxx::transaction_base& t, int archiv);
// The position of the row of this identity: the rows before it.
int positionVon(pqxx::connection_base& c, pqxx::transaction_base& t, int archiv, long long kennung);

// One write to row `position` of an archive: the archive locked, the row read for update, and
// `schreibe` (which returns whether it wrote) committed. False when the archive is missing or
// empty or nothing was written; a position past the end is an error.
bool schreibeInZeile(const std::string& verbindung, const std::string& datei, const std::string& schluessel,
                     int position,
                     const std::function<bool(pqxx::connection_base&, pqxx::transaction_base&, const Archivdaten&,
                                              Serverzeile&)>& schreibe);

}  // namespace varnelo::storage
