/*
 * Creates the archive's tables on a PostgreSQL server, brings layout 1 up to the current one, and
 * builds the SQL fragments that other code needs to read and write label rows. Table and column
 * names are quoted through serverbezeichner, so their capital letters survive, while run-time
 * values are bound as parameters. feldspalten and leseFeldspalten are a pair: the first writes the
 * column order that the second counts on. Locking rests on transaction-level advisory locks, so it
 * lasts exactly as long as the caller's transaction.
 */
#include "storage/Serverschema.h"

#include <pqxx/pqxx>

#include "storage/Datenbankfehler.h"

namespace varnelo::storage {
namespace {

// Lock classes of pg_advisory_xact_lock(class, key).
constexpr int sperreSchema = 41001;
// A class of its own keeps the keys apart: sperreArchiv with nummer 0 locks (41002, 0), which does
// not collide with the schema lock (41001, 0).
constexpr int sperreArchivklasse = 41002;

}  // namespace

std::string serverbezeichner(pqxx::connection_base& c, const std::string& name) { return c.quote_name(name); }

// Copies the text and replaces each {Name} by its quoted form: SELECT {Datei} FROM {Archiv}
// becomes SELECT "Datei" FROM "Archiv". Every opening brace starts a name and needs its closing
// one, so a literal brace cannot be written in this text.
std::string serversql(pqxx::connection_base& c, const std::string& text) {
  std::string aus;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '{') {
      aus += text[i++];
      continue;
    }
    const std::size_t ende = text.find('}', i);
    aus += serverbezeichner(c, text.substr(i + 1, ende - i - 1));
    i = ende + 1;
  }
  return aus;
}

// The result starts with a comma, so the SELECT list needs at least one column before it; n = 0
// adds nothing.
std::string feldspalten(pqxx::connection_base& c, int n) {
  std::string aus;
  for (int j = 1; j <= n; ++j)
    for (const char* spalte : {"Texte", "Typen", "Schriften"}) {
      // The subscript is this program's own count, never a value from outside.
      aus += ", " + serverbezeichner(c, spalte) + "[" + std::to_string(j) + "]";
    }
  return aus;
}

// The column order must match feldspalten. With ab = 1, the second field's Schriften value (j = 1,
// k = 2) is read from column 1 + 3 + 2 = 6.
Feldwerte leseFeldspalten(const pqxx::row& zeile, int ab, int n) {
  Feldwerte w;
  for (int j = 0; j < n; ++j) {
    const auto wert = [&](int k) {
      const pqxx::field f = zeile[ab + 3 * j + k];
      return f.is_null() ? std::string() : std::string(f.c_str(), f.size());
    };
    w.texte.push_back(wert(0));
    w.typen.push_back(wert(1));
    w.schriften.push_back(wert(2));
  }
  return w;
}

// Builds a PostgreSQL array literal: the two values a"b and an empty one give {"a\"b",""}, and no
// values give {}. The quotes also keep an empty element, and the word NULL as text.
std::string textfeld(const std::vector<std::string>& werte) {
  std::string aus = "{";
  for (std::size_t i = 0; i < werte.size(); ++i) {
    if (i) aus += ',';
    aus += '"';
    for (char ch : werte[i]) {
      if (ch == '"' || ch == '\\') aus += '\\';
      aus += ch;
    }
    aus += '"';
  }
  return aus + "}";
}

// There is no unlock call: commit or rollback releases the lock. The call blocks while another
// transaction holds the same number.
void sperreArchiv(pqxx::transaction_base& t, int nummer) {
  t.exec_params("SELECT pg_advisory_xact_lock($1, $2)", sperreArchivklasse, nummer);
}

void sichereSchema(pqxx::connection_base& c) {
  auto q = [&](const char* name) { return serverbezeichner(c, name); };
  pqxx::work t(c);
  // Taken before the version is read, so a workstation that had to wait finds the tables the other
  // one has just committed and leaves early.
  t.exec_params("SELECT pg_advisory_xact_lock($1, 0)", sperreSchema);
  // to_regclass yields NULL for a missing table instead of an error, which would abort the
  // transaction. It parses its argument like an identifier, so the bound value carries quotes too;
  // without them the name would be folded to lower case.
  const pqxx::result da = t.exec_params("SELECT to_regclass($1) IS NOT NULL", q("Schemaversion"));
  if (da[0][0].as<bool>()) {
    const pqxx::result v = t.exec("SELECT max(" + q("Version") + ") FROM " + q("Schemaversion"));
    // max() over an empty table is NULL; that counts as version 0 and runs the whole setup below.
    const int version = v[0][0].is_null() ? 0 : v[0][0].as<int>();
    if (version > serverSchemaversion)
      throw Datenbankfehler("Das Archiv auf dem Server hat den Aufbau " + std::to_string(version) +
                            ", dieses Programm kennt nur den Aufbau bis " + std::to_string(serverSchemaversion) +
                            ". Bitte installieren Sie die neue Programmversion.");
    if (version == serverSchemaversion) {
      t.commit();
      return;
    }
  }
  // A new database and one of layout 1 take the same path from here: IF NOT EXISTS skips what is
  // there. The order matters, because a table must exist before another one references it.
  t.exec("CREATE TABLE IF NOT EXISTS " + q("Schemaversion") + " (" + q("Version") + " integer NOT NULL)");
  t.exec("CREATE TABLE IF NOT EXISTS " + q("Archiv") + " (" + q("Nummer") + " serial PRIMARY KEY, " + q("Datei") +
         " text NOT NULL UNIQUE, " + q("Felder") + " integer NOT NULL DEFAULT 0)");
  t.exec("CREATE TABLE IF NOT EXISTS " + q("Inhalt_Feld") + " (" + q("Kennung") + " bigserial PRIMARY KEY, " +
         q("Archiv") + " integer NOT NULL REFERENCES " + q("Archiv") + " ON DELETE CASCADE, " + q("Texte") +
         " text[] NOT NULL DEFAULT '{}', " + q("Typen") + " text[] NOT NULL DEFAULT '{}', " + q("Schriften") +
         " text[] NOT NULL DEFAULT '{}', " + q("Aufkleber_Gruppe") + " text NOT NULL DEFAULT '', " +
         q("Aufkleber_Vorlage") + " text NOT NULL DEFAULT '', " + q("Herkunft") + " bigint)");
  t.exec("CREATE INDEX IF NOT EXISTS " + q("Inhalt_Feld_Archiv") + " ON " + q("Inhalt_Feld") + " (" + q("Archiv") +
         ", " + q("Kennung") + ")");
  t.exec("CREATE UNIQUE INDEX IF NOT EXISTS " + q("Inhalt_Feld_Herkunft") + " ON " + q("Inhalt_Feld") + " (" +
         q("Archiv") + ", " + q("Herkunft") + ") WHERE " + q("Herkunft") + " IS NOT NULL");
  t.exec("CREATE TABLE IF NOT EXISTS " + q("Registernamen") + " (" + q("Kennung") + " bigserial PRIMARY KEY, " +
         q("Name") + " text NOT NULL DEFAULT '', " + q("Bezeichnung") + " text NOT NULL DEFAULT '', " + q("Anzahl") +
         " text NOT NULL DEFAULT '', " + q("Herkunft") + " bigint UNIQUE)");
  t.exec("CREATE TABLE IF NOT EXISTS " + q("Registertabelle") + " (" + q("Name") + " text PRIMARY KEY)");
  t.exec("CREATE TABLE IF NOT EXISTS " + q("Register") + " (" + q("Kennung") + " bigserial PRIMARY KEY, " +
         q("Tabelle") + " text NOT NULL REFERENCES " + q("Registertabelle") + " ON DELETE CASCADE, " + q("Von") +
         " text NOT NULL DEFAULT '', " + q("Bis") + " text NOT NULL DEFAULT '')");
  t.exec("CREATE INDEX IF NOT EXISTS " + q("Register_Tabelle") + " ON " + q("Register") + " (" + q("Tabelle") + ", " +
         q("Kennung") + ")");
  t.exec("CREATE TABLE IF NOT EXISTS " + q("Herkunft") + " (" + q("Archiv") + " integer NOT NULL REFERENCES " +
         q("Archiv") + " ON DELETE CASCADE, " + q("Datei") + " bigint NOT NULL, " + q("Zeile") + " bigint NOT NULL, " +
         q("Kennung") + " bigint REFERENCES " + q("Inhalt_Feld") + " ON DELETE SET NULL, PRIMARY KEY (" + q("Archiv") +
         ", " + q("Datei") + ", " + q("Zeile") + "))");
  // Deleting a label looks up its origins.
  t.exec("CREATE INDEX IF NOT EXISTS " + q("Herkunft_Kennung") + " ON " + q("Herkunft") + " (" + q("Kennung") + ")");
  // Layout 1 knew a label's file row but not its file.
  t.exec("INSERT INTO " + q("Herkunft") + " SELECT " + q("Archiv") + ", 0, " + q("Herkunft") + ", " + q("Kennung") +
         " FROM " + q("Inhalt_Feld") + " WHERE " + q("Herkunft") + " IS NOT NULL ON CONFLICT DO NOTHING");
  // Must follow the INSERT above, which reads these values; afterwards they stand in the table
  // Herkunft alone.
  t.exec("UPDATE " + q("Inhalt_Feld") + " SET " + q("Herkunft") + " = NULL WHERE " + q("Herkunft") + " IS NOT NULL");
  // Delete and insert together leave exactly one version row, whatever the table held before.
  t.exec("DELETE FROM " + q("Schemaversion"));
  t.exec_params("INSERT INTO " + q("Schemaversion") + " VALUES ($1)", serverSchemaversion);
  t.commit();
}

}  // namespace varnelo::storage
