/*
 * Keeps the register series of an archive in three server tables. {Registernamen} leads from a
 * series' Bezeichnung to a table name, {Registertabelle} lists the table names that exist, and
 * {Register} holds the rows of all of them. Reading therefore goes from series to table name to
 * rows, and a register number is a position in the rows ordered by {Kennung}. Each writing method
 * opens a transaction, takes the lock with key 0 before it reads or changes anything, and ends
 * with abschliessen(). The file argument is not used: the series are not kept apart by file.
 */
#include "storage/Serverablage.h"

#include <optional>
#include <pqxx/pqxx>
#include <utility>

#include "platform/kern/Zahlen.h"
#include "storage/Serverschema.h"
#include "storage/Serververbindung.h"

namespace varnelo::storage {
namespace {

std::string sql(pqxx::connection_base& c, const std::string& text) { return serversql(c, text); }

// The register series table of a Bezeichnung (first row of Registernamen).
std::optional<std::string> registertabelle(pqxx::connection_base& c, pqxx::transaction_base& t,
                                           const std::string& serie) {
  // Several entries may share a Bezeichnung; the one with the lowest {Kennung} counts, here as in
  // reading the count and deleting.
  const pqxx::result r = t.exec_params(
      sql(c, "SELECT {Name} FROM {Registernamen} WHERE {Bezeichnung} = $1 ORDER BY {Kennung} LIMIT 1"), serie);
  if (r.empty()) return std::nullopt;
  return r[0][0].as<std::string>();
}

// The rows of a series table; an entry whose table does not exist is an engine error, as in
// the file.
std::vector<std::pair<long long, Register>> registerzeilen(pqxx::connection_base& c, pqxx::transaction_base& t,
                                                           const std::string& tabelle) {
  const pqxx::result da =
      t.exec_params(sql(c, "SELECT {Name} FROM {Registertabelle} WHERE lower({Name}) = lower($1)"), tabelle);
  if (da.empty()) throw Datenbankfehler("Die Tabelle \"" + tabelle + "\" der Registerserien gibt es nicht.");
  // The name is looked up without regard to case, but the rows are compared exactly, so the
  // spelling stored in {Registertabelle} is used and not the one passed in.
  const pqxx::result r =
      t.exec_params(sql(c, "SELECT {Kennung}, {Von}, {Bis} FROM {Register} WHERE {Tabelle} = $1 ORDER BY {Kennung}"),
                    da[0][0].as<std::string>());
  std::vector<std::pair<long long, Register>> zeilen;
  for (const auto& z : r) zeilen.push_back({z[0].as<long long>(), {z[1].as<std::string>(), z[2].as<std::string>()}});
  return zeilen;
}

// Register r as the file reaches it: false when the end comes before r steps are done; r equal
// to the number of rows has no current row.
std::optional<std::pair<long long, Register>> erreicheRegister(const std::vector<std::pair<long long, Register>>& z,
                                                               int r) {
  // With three rows, r = 0 to 2 gives a row, r = 3 throws and r = 4 gives nullopt. An empty table
  // gives nullopt even for r = 0, because this test comes first.
  if (z.empty() || r < 0) return std::nullopt;
  if (static_cast<std::size_t>(r) > z.size()) return std::nullopt;
  if (static_cast<std::size_t>(r) == z.size()) throw Datenbankfehler("Kein aktueller Datensatz in der Registerserie.");
  return z[static_cast<std::size_t>(r)];
}

}  // namespace

// Gives the number stored with the series' entry, not a count of its rows. For an unknown series
// the result is false and aus stays as it was.
bool Serverablage::leseRegisterAnzahl(const std::string&, const std::string& serie, int& aus) {
  bool ok = false;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    pqxx::read_transaction t(c);
    const pqxx::result r = t.exec_params(
        sql(c, "SELECT {Anzahl} FROM {Registernamen} WHERE {Bezeichnung} = $1 ORDER BY {Kennung} LIMIT 1"), serie);
    if (r.empty()) return;
    aus = static_cast<int>(platform::leseGanzzahl(r[0][0].as<std::string>()));
    ok = true;
  });
  return ok;
}

int Serverablage::listeRegisterserien(const std::string&, std::vector<std::string>& aus) {
  std::vector<std::string> namen;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    // Starts afresh on each run of the lambda, so that a repeated run could not list names twice.
    namen.clear();
    pqxx::read_transaction t(c);
    for (const auto& z : t.exec(sql(c, "SELECT {Bezeichnung} FROM {Registernamen} ORDER BY {Kennung}")))
      namen.push_back(z[0].as<std::string>());
  });
  // With no series at all, aus keeps its old content.
  if (namen.empty()) return 0;
  aus = std::move(namen);
  return static_cast<int>(aus.size());
}

// False for an unknown series and also for a table without rows; a series whose table is missing
// throws. aus is replaced only once all rows are read.
bool Serverablage::listeRegister(const std::string&, const std::string& serie, std::vector<Register>& aus) {
  bool ok = false;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    pqxx::read_transaction t(c);
    const auto tabelle = registertabelle(c, t, serie);
    if (!tabelle) return;
    const auto zeilen = registerzeilen(c, t, *tabelle);
    if (zeilen.empty()) return;
    std::vector<Register> liste;
    for (const auto& z : zeilen) liste.push_back(z.second);
    aus = std::move(liste);
    ok = true;
  });
  return ok;
}

// An unknown series, a negative r or one past the end gives false and leaves aus alone.
bool Serverablage::leseRegister(const std::string&, const std::string& serie, int r, Register& aus) {
  bool ok = false;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    pqxx::read_transaction t(c);
    const auto tabelle = registertabelle(c, t, serie);
    if (!tabelle) return;
    const auto z = erreicheRegister(registerzeilen(c, t, *tabelle), r);
    if (!z) return;
    aus = z->second;
    ok = true;
  });
  return ok;
}

bool Serverablage::schreibeRegister(const std::string&, const std::string& serie, int r, const std::string& von,
                                    const std::string& bis) {
  bool ok = false;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    pqxx::work t(c);
    // Taken before the rows are read: the position r is turned into a {Kennung} first, and no
    // other store may change the rows between that and the update.
    sperreArchiv(t, 0);
    const auto tabelle = registertabelle(c, t, serie);
    // Leaving without abschliessen() drops the transaction, so nothing is written.
    if (!tabelle) return;
    const auto z = erreicheRegister(registerzeilen(c, t, *tabelle), r);
    if (!z) return;
    t.exec_params(sql(c, "UPDATE {Register} SET {Von} = $2, {Bis} = $3 WHERE {Kennung} = $1"), z->first, von, bis);
    ok = true;
    abschliessen(t);
  });
  return ok;
}

// Adds only the entry. Whether the table exists is not checked here, and with a Bezeichnung
// already in use the older entry is still the one found.
bool Serverablage::fuegeRegisterserieHinzu(const std::string&, const std::string& tabelle, const std::string& serie,
                                           int anzahl) {
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    pqxx::work t(c);
    sperreArchiv(t, 0);
    t.exec_params(sql(c, "INSERT INTO {Registernamen} ({Name}, {Bezeichnung}, {Anzahl}) VALUES ($1, $2, $3)"), tabelle,
                  serie, platform::schreibeGanzzahl(anzahl));
    abschliessen(t);
  });
  return true;
}

void Serverablage::erstelleRegistertabelle(const std::string&, const std::string& tabelle, int anzahl,
                                           const std::string& vonMuster, const std::string& bisMuster) {
  // Replaces only the first "%d" and is no printf format: "A%d" with i = 3 gives "A3", and a
  // pattern without "%d" gives the same text for every row.
  auto mitZahl = [](std::string muster, int i) {
    const auto stelle = muster.find("%d");
    if (stelle != std::string::npos) muster.replace(stelle, 2, platform::schreibeGanzzahl(i));
    return muster;
  };
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    pqxx::work t(c);
    sperreArchiv(t, 0);
    const pqxx::result da =
        t.exec_params(sql(c, "SELECT 1 FROM {Registertabelle} WHERE lower({Name}) = lower($1)"), tabelle);
    // Compared without case, as registerzeilen() looks names up; two names differing only in case
    // could not be told apart there.
    if (!da.empty()) throw Datenbankfehler("Die Tabelle \"" + tabelle + "\" gibt es bereits.");
    t.exec_params(sql(c, "INSERT INTO {Registertabelle} ({Name}) VALUES ($1)"), tabelle);
    std::vector<std::string> von, bis;
    // Numbers start at 1, while leseRegister() counts positions from 0. With anzahl 0 the table is
    // listed but has no rows.
    for (int i = 1; i <= anzahl; ++i) {
      von.push_back(mitZahl(vonMuster, i));
      bis.push_back(mitZahl(bisMuster, i));
    }
    // The two arrays are unrolled side by side into one row per register. ORDER BY i makes the
    // rows go in by number, which matters because reading orders them by {Kennung}.
    t.exec_params(sql(c, "INSERT INTO {Register} ({Tabelle}, {Von}, {Bis}) SELECT $1, v, b FROM "
                         "unnest($2::text[], $3::text[]) WITH ORDINALITY AS u(v, b, i) ORDER BY i"),
                  tabelle, textfeld(von), textfeld(bis));
    abschliessen(t);
  });
}

// Removes only the entry; the table name and its rows stay. If another entry has the same
// Bezeichnung, that one is found from then on.
bool Serverablage::loescheRegisterserie(const std::string&, const std::string& serie) {
  bool ok = false;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    pqxx::work t(c);
    sperreArchiv(t, 0);
    const pqxx::result r = t.exec_params(
        sql(c, "DELETE FROM {Registernamen} WHERE {Kennung} = (SELECT {Kennung} FROM {Registernamen} WHERE "
               "{Bezeichnung} = $1 ORDER BY {Kennung} LIMIT 1)"),
        serie);
    ok = r.affected_rows() > 0;
    abschliessen(t);
  });
  return ok;
}

// Asks for the table name, not for a series: a table counts even when no entry in {Registernamen}
// points to it.
bool Serverablage::hatRegistertabelle(const std::string&, const std::string& tabelle) {
  bool da = false;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    pqxx::read_transaction t(c);
    da = !t.exec_params(sql(c, "SELECT 1 FROM {Registertabelle} WHERE lower({Name}) = lower($1)"), tabelle).empty();
  });
  return da;
}

}  // namespace varnelo::storage
