/*
 * Keeps template names and label groups as columns of Inhalt_Feld rows in PostgreSQL. The methods
 * turn the file name into an archive key and run their SQL inside mitServer, directly or through
 * schreibeInZeile and liesAusArchiv. Since mitServer may run the work again on a fresh connection,
 * results are worked out inside the lambda. Positions are derived from the order of the
 * identities, not stored.
 */
#include "storage/Serverablage.h"

#include <pqxx/pqxx>

#include "storage/Serverschema.h"
#include "storage/Serververbindung.h"
#include "storage/Serverzeile.h"

namespace varnelo::storage {
namespace {

std::string sql(pqxx::connection_base& c, const std::string& text) { return serversql(c, text); }

}  // namespace

bool Serverablage::schreibeGruppenliste(const std::string& datei, int position, const std::string& gruppen) {
  // schreibeInZeile has already locked the row, so the update names it by identity; returning true
  // makes it commit.
  return schreibeInZeile(
      verbindung_, datei, schluessel(datei), position,
      [&gruppen](pqxx::connection_base& c, pqxx::transaction_base& t, const Archivdaten&, Serverzeile& z) {
        t.exec_params(sql(c, "UPDATE {Inhalt_Feld} SET {Aufkleber_Gruppe} = $2 WHERE {Kennung} = $1"), z.kennung,
                      gruppen);
        return true;
      });
}

bool Serverablage::leseGruppenliste(const std::string& datei, int position, std::string& gruppen) {
  const std::string s = schluessel(datei);
  bool ok = false;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    pqxx::read_transaction t(c);
    const auto archiv = findeArchiv(c, t, s);
    // A missing or empty archive gives false, while a position without a row in a filled archive
    // throws.
    if (!archiv || anzahlZeilen(c, t, archiv->nummer) == 0) return;
    const auto z = zeileAnPosition(c, t, *archiv, position, false);
    if (!z) throw keineZeile(datei);
    gruppen = z->gruppe;
    ok = true;
  });
  return ok;
}

int Serverablage::haengeVorlageAn(const std::string& vorlagenDatei, const std::string& name) {
  const std::string s = schluessel(vorlagenDatei);
  int position = -1;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    pqxx::work t(c);
    // Zero fields asks for no field columns, so an existing archive of whatever width will do.
    const Archivdaten archiv = legeArchivAn(c, t, s, 0);
    // Locked before the insert, so that the count below still belongs to the new row.
    sperreArchiv(t, archiv.nummer);
    t.exec_params(sql(c, "INSERT INTO {Inhalt_Feld} ({Archiv}, {Aufkleber_Vorlage}) VALUES ($1, $2)"), archiv.nummer,
                  name);
    // Counts on the new row having the highest identity: with 4 rows before, the count is 5 and
    // the position 4.
    position = anzahlZeilen(c, t, archiv.nummer) - 1;
    abschliessen(t);
  });
  return position;
}

int Serverablage::findeVorlage(const std::string& vorlagenDatei, const std::string& name) {
  const std::string s = schluessel(vorlagenDatei);
  int position = -1;
  liesAusArchiv(verbindung_, s, [&](pqxx::connection_base& c, pqxx::transaction_base& t, const Archivdaten& archiv) {
    const pqxx::result r =
        t.exec_params(sql(c, "SELECT {Kennung} FROM {Inhalt_Feld} WHERE {Archiv} = $1 AND {Aufkleber_Vorlage} = $2 "
                             "ORDER BY {Kennung} LIMIT 1"),
                      archiv.nummer, name);
    // With identities 3, 7 and 8 and the match at 7, one row stands before it, so the position is
    // 1.
    if (!r.empty()) position = positionVon(c, t, archiv.nummer, r[0][0].as<long long>());
  });
  return position;
}

int Serverablage::listeVorlagen(const std::string& vorlagenDatei, std::vector<std::string>& liste) {
  const std::string s = schluessel(vorlagenDatei);
  std::vector<std::string> namen;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    // A repeated run would otherwise append to the names of the broken one.
    namen.clear();
    pqxx::read_transaction t(c);
    const auto archiv = findeArchiv(c, t, s);
    if (!archiv) return;
    const pqxx::result r = t.exec_params(
        sql(c, "SELECT {Aufkleber_Vorlage} FROM {Inhalt_Feld} WHERE {Archiv} = $1 ORDER BY {Kennung}"), archiv->nummer);
    for (const auto& z : r) namen.push_back(z[0].as<std::string>());
  });
  if (namen.empty()) return 0;
  liste = std::move(namen);
  return static_cast<int>(liste.size());
}

}  // namespace varnelo::storage
