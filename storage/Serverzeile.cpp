/*
 * Finds, creates, reads and locks archives and their rows in PostgreSQL for the code that stores
 * labels and templates. Most functions work in the caller's transaction; liesAusArchiv and
 * schreibeInZeile open their own through mitServer and hand it to a callback. A row's position is
 * its rank by ascending identity within the archive, so it shifts when an earlier row is deleted,
 * while the identity stays. Writes that go by position therefore lock the archive before they look
 * the row up.
 */
#include "storage/Serverzeile.h"

#include <pqxx/pqxx>

#include "storage/Serverschema.h"
#include "storage/Serververbindung.h"

namespace varnelo::storage {
namespace {

std::string sql(pqxx::connection_base& c, const std::string& text) { return serversql(c, text); }

// Relies on the column order of zeilenspalten: identity at 0, group at 1, the field columns from 2
// on. A column added there has to move the start index here as well.
Serverzeile zeileAus(const pqxx::row& r, int felder) {
  Feldwerte w = leseFeldspalten(r, 2, felder);
  return {r[0].as<long long>(), std::move(w.texte), std::move(w.typen), std::move(w.schriften), r[1].as<std::string>()};
}

std::string zeilenspalten(pqxx::connection_base& c, const Archivdaten& archiv) {
  return sql(c, "{Kennung}, {Aufkleber_Gruppe}") + feldspalten(c, archiv.felder);
}

}  // namespace

Datenbankfehler keineZeile(const std::string& datei) {
  return Datenbankfehler("Kein aktueller Datensatz im Archiv \"" + datei + "\" auf dem Server.");
}

// At most one row can match, because the ON CONFLICT clause in legeArchivAn needs a unique index
// on the file column.
std::optional<Archivdaten> findeArchiv(pqxx::connection_base& c, pqxx::transaction_base& t,
                                       const std::string& schluessel) {
  const pqxx::result r =
      t.exec_params(sql(c, "SELECT {Nummer}, {Felder} FROM {Archiv} WHERE {Datei} = $1"), schluessel);
  if (r.empty()) return std::nullopt;
  return Archivdaten{r[0][0].as<int>(), r[0][1].as<int>()};
}

Archivdaten vorhandenesArchiv(pqxx::connection_base& c, pqxx::transaction_base& t, const std::string& schluessel) {
  const auto archiv = findeArchiv(c, t, schluessel);
  if (!archiv) throw Datenbankfehler("Das Archiv \"" + schluessel + "\" gibt es auf dem Server nicht.");
  return *archiv;
}

void liesAusArchiv(
    const std::string& verbindung, const std::string& schluessel,
    const std::function<void(pqxx::connection_base&, pqxx::transaction_base&, const Archivdaten&)>& lies) {
  mitServer(verbindung, [&](pqxx::connection_base& c) {
    pqxx::read_transaction t(c);
    // A missing archive skips the callback without an error, so the caller's preset result stands,
    // such as the -1 in findeVorlage.
    if (const auto archiv = findeArchiv(c, t, schluessel)) lies(c, t, *archiv);
  });
}

Archivdaten legeArchivAn(pqxx::connection_base& c, pqxx::transaction_base& t, const std::string& schluessel,
                         int felder) {
  // Most stores find their archive as it is: they only read its row.
  if (const auto da = findeArchiv(c, t, schluessel); da && da->felder >= felder) return *da;
  // Another workstation may create the archive after the check above; the insert then turns into
  // an update instead of failing. GREATEST only ever widens: 5 stored and 8 wanted gives 8, but 8
  // stored meanwhile and 6 wanted stays 8. DO UPDATE also makes RETURNING deliver the row in both
  // cases, which DO NOTHING would not.
  const pqxx::result r = t.exec_params(
      sql(c, "INSERT INTO {Archiv} ({Datei}, {Felder}) VALUES ($1, $2) ON CONFLICT ({Datei}) DO UPDATE SET "
             "{Felder} = GREATEST({Archiv}.{Felder}, EXCLUDED.{Felder}) RETURNING {Nummer}, {Felder}"),
      schluessel, std::max(felder, 0));
  return {r[0][0].as<int>(), r[0][1].as<int>()};
}

std::optional<Serverzeile> zeileAnPosition(pqxx::connection_base& c, pqxx::transaction_base& t,
                                           const Archivdaten& archiv, int position, bool zumSchreiben) {
  // PostgreSQL rejects a negative OFFSET with an error, which would spoil the caller's whole
  // transaction.
  if (position < 0) return std::nullopt;
  // OFFSET skips as many rows as the position says, so position 2 reads the third. FOR UPDATE is
  // left out for plain reads because PostgreSQL refuses it in a read-only transaction.
  const pqxx::result r =
      t.exec_params("SELECT " + zeilenspalten(c, archiv) +
                        sql(c, " FROM {Inhalt_Feld} WHERE {Archiv} = $1 ORDER BY {Kennung} OFFSET $2 LIMIT 1") +
                        (zumSchreiben ? " FOR UPDATE" : ""),
                    archiv.nummer, position);
  if (r.empty()) return std::nullopt;
  return zeileAus(r[0], archiv.felder);
}

std::optional<Serverzeile> zeileDerKennung(pqxx::connection_base& c, pqxx::transaction_base& t,
                                           const Archivdaten& archiv, long long kennung) {
  // The archive number is part of the condition, so an identity that belongs to another archive
  // finds nothing. FOR UPDATE needs a write transaction.
  const pqxx::result r =
      t.exec_params("SELECT " + zeilenspalten(c, archiv) +
                        sql(c, " FROM {Inhalt_Feld} WHERE {Archiv} = $1 AND {Kennung} = $2 FOR UPDATE"),
                    archiv.nummer, kennung);
  if (r.empty()) return std::nullopt;
  return zeileAus(r[0], archiv.felder);
}

std::map<long long, Serverzeile> zeilenDerKennungen(pqxx::connection_base& c, pqxx::transaction_base& t,
                                                    const Archivdaten& archiv,
                                                    const std::vector<long long>& kennungen) {
  std::vector<std::string> texte;
  for (long long k : kennungen) texte.push_back(std::to_string(k));
  // All identities travel as one array parameter, so a single statement fetches and locks the
  // rows. The ORDER BY makes every caller lock in the same order; two workstations with
  // overlapping lists then wait for each other instead of deadlocking. Identities without a row
  // are simply absent from the map, and duplicates yield one entry.
  const pqxx::result r = t.exec_params(
      "SELECT " + zeilenspalten(c, archiv) +
          sql(c, " FROM {Inhalt_Feld} WHERE {Archiv} = $1 AND {Kennung} = ANY($2::bigint[]) ORDER BY {Kennung} "
                 "FOR UPDATE"),
      archiv.nummer, textfeld(texte));
  std::map<long long, Serverzeile> zeilen;
  for (const auto& z : r) {
    Serverzeile s = zeileAus(z, archiv.felder);
    const long long k = s.kennung;
    zeilen.emplace(k, std::move(s));
  }
  return zeilen;
}

int anzahlZeilen(pqxx::connection_base& c, pqxx::transaction_base& t, int archiv) {
  return t.exec_params(sql(c, "SELECT count(*) FROM {Inhalt_Feld} WHERE {Archiv} = $1"), archiv)[0][0].as<int>();
}

int positionVon(pqxx::connection_base& c, pqxx::transaction_base& t, int archiv, long long kennung) {
  // The inverse of zeileAnPosition: among identities 4, 9 and 12, the row 12 has two before it and
  // so position 2. A deleted identity still gets a number, so the caller must know that the row
  // exists.
  return t
      .exec_params(sql(c, "SELECT count(*) FROM {Inhalt_Feld} WHERE {Archiv} = $1 AND {Kennung} < $2"), archiv,
                   kennung)[0][0]
      .as<int>();
}

// One write to row `position` of an archive: the archive locked, the row read for update, and
// `schreibe` (which returns whether it wrote) committed. False when the archive is missing or
// empty or nothing was written; a position past the end is an error.
bool schreibeInZeile(const std::string& verbindung, const std::string& datei, const std::string& schluessel,
                     int position,
                     const std::function<bool(pqxx::connection_base&, pqxx::transaction_base&, const Archivdaten&,
                                              Serverzeile&)>& schreibe) {
  bool ok = false;
  mitServer(verbindung, [&](pqxx::connection_base& c) {
    pqxx::work t(c);
    const auto archiv = findeArchiv(c, t, schluessel);
    if (!archiv) return;
    // The lock comes before the count and the lookup, since both depend on which rows the archive
    // holds.
    sperreArchiv(t, archiv->nummer);
    if (anzahlZeilen(c, t, archiv->nummer) == 0) return;
    auto z = zeileAnPosition(c, t, *archiv, position, true);
    if (!z) throw keineZeile(datei);
    // Leaving without abschliessen destroys the open transaction, which rolls back whatever the
    // callback had done.
    if (!schreibe(c, t, *archiv, *z)) return;
    ok = true;
    abschliessen(t);
  });
  return ok;
}

}  // namespace varnelo::storage
