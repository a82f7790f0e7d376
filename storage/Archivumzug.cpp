#include "storage/Archivumzug.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <pqxx/pqxx>
#include <random>
#include <set>

#include "platform/kern/Pfade.h"
#include "platform/kern/Textvergleich.h"
#include "platform/kern/Zahlen.h"
#include "storage/Anweisung.h"
#include "storage/Archivablage.h"
#include "storage/Datenbank.h"
#include "storage/Erstellung.h"
#include "storage/Serverablage.h"
#include "storage/Serverschema.h"
#include "storage/Serververbindung.h"
#include "storage/Tabellenlesen.h"
#include "storage/Vorlagendatenbank.h"

namespace varnelo::storage {
namespace {

namespace fs = std::filesystem;
constexpr const char* inhalt = "Inhalt_Feld";

std::string sql(pqxx::connection_base& c, const std::string& text) { return serversql(c, text); }

bool mitVorsilbe(const std::string& name, const char* vorsilbe) {
  if (name.size() < 2) return false;
  return (name[0] == vorsilbe[0] || name[0] == vorsilbe[0] + ('a' - 'A')) && name[1] == '_';
}

// A label type: its archive and template file (either may be missing) below the data directory.
struct Schildtypdateien {
  std::string name;  // folder/format file, as the label type's files are named without D_/V_
  std::string archiv, vorlagen;
};

std::vector<Schildtypdateien> schildtypen(const std::string& datenVerzeichnis) {
  std::map<std::string, Schildtypdateien> typen;
  std::error_code f;
  for (fs::recursive_directory_iterator it(datenVerzeichnis, f), ende; !f && it != ende; it.increment(f)) {
    if (it.depth() > 1) it.disable_recursion_pending();
    if (!it->is_regular_file(f)) continue;
    const std::string datei = it->path().filename().string();
    const bool archiv = mitVorsilbe(datei, "D_"), vorlage = mitVorsilbe(datei, "V_");
    if (!archiv && !vorlage) continue;
    // Only the databases: a run stopped in a write leaves its journal ("D_x.mdb-journal") beside
    // the file, which SQLite rolls back when the file is opened next.
    if (!platform::gleichOhneGrossKlein(it->path().extension().string(), ".mdb")) continue;
    std::string name = fs::relative(it->path().parent_path(), datenVerzeichnis, f).generic_string();
    name = (name == "." || name.empty() ? std::string() : name + "/") + datei.substr(2);
    Schildtypdateien& t = typen[name];
    t.name = name;
    (archiv ? t.archiv : t.vorlagen) = it->path().string();
  }
  std::vector<Schildtypdateien> liste;
  for (auto& [name, t] : typen) liste.push_back(std::move(t));
  return liste;
}

// The number of fields the file's Inhalt_Feld holds columns for (the highest Text_n).
int feldzahl(const std::vector<std::string>& namen) {
  int n = 0;
  while (std::find(namen.begin(), namen.end(), "Text_" + std::to_string(n + 1)) != namen.end()) ++n;
  return n;
}

struct Dateizeile {
  long long kennung = 0;
  std::vector<std::string> texte, typen, schriften;
  std::string gruppe, vorlage;
};

std::vector<Dateizeile> leseDatei(Datenbank& db, int& felder) {
  const std::vector<std::string> namen = spaltenNamen(db, inhalt);
  felder = feldzahl(namen);
  auto hat = [&](const std::string& n) { return std::find(namen.begin(), namen.end(), n) != namen.end(); };
  std::vector<std::string> spalten = {"rowid"};
  for (int n = 1; n <= felder; ++n)
    for (const char* basis : {"Text", "Type", "Font"}) spalten.push_back(std::string(basis) + "_" + std::to_string(n));
  const bool mitGruppe = hat("Aufkleber_Gruppe"), mitVorlage = hat("Aufkleber_Vorlage");
  if (mitGruppe) spalten.push_back("Aufkleber_Gruppe");
  if (mitVorlage) spalten.push_back("Aufkleber_Vorlage");
  std::vector<Dateizeile> zeilen;
  for (auto& werte : leseSpalten(db, inhalt, spalten)) {
    Dateizeile z;
    z.kennung = platform::leseGanzzahl(werte[0]);
    std::size_t k = 1;
    for (int n = 0; n < felder; ++n) {
      z.texte.push_back(std::move(werte[k++]));
      z.typen.push_back(std::move(werte[k++]));
      z.schriften.push_back(std::move(werte[k++]));
    }
    if (mitGruppe) z.gruppe = std::move(werte[k++]);
    if (mitVorlage) z.vorlage = std::move(werte[k++]);
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

// A label row is known on the server by its file and its rowid there. The file's number lives
// in its header (application_id), so that two data directories' files with the same rows are
// told apart, and copies made by a move keep theirs. A file gets its number the first time a
// move meets it, in a write of its own before the server records anything under it.
long long leseDateinummer(Datenbank& db) {
  Anweisung a(db.handle(), "PRAGMA application_id", db.pfad());
  return a.schritt() ? a.zahl(0) : 0;
}

long long neueDateinummer() {
  std::random_device zufall;
  std::uniform_int_distribution<long long> zahl(1, 0x7fffffff);
  return zahl(zufall);
}

void schreibeDateikopf(Datenbank& db, long long nummer, long long hoechste) {
  Transaktion t = db.transaktion();
  ausfuehren(db.handle(), "PRAGMA application_id = " + std::to_string(nummer), db.pfad());
  // The user version is the highest identity the file ever gave out (Ergebnismenge::anhaengen).
  if (hoechste > 0 && hoechste <= 0x7fffffff)
    ausfuehren(db.handle(), "PRAGMA user_version = " + std::to_string(hoechste), db.pfad());
  t.bestaetigen();
}

long long hoechsteKennung(Datenbank& db) {
  long long hoechste = 0;
  {
    Anweisung a(db.handle(), "PRAGMA user_version", db.pfad());
    if (a.schritt()) hoechste = a.zahl(0);
  }
  Anweisung a(db.handle(), "SELECT max(rowid) FROM " + bezeichner(inhalt), db.pfad());
  if (a.schritt()) hoechste = std::max(hoechste, a.zahl(0));
  return hoechste;
}

// The file's number, given now when it has none.
long long dateinummer(Datenbank& db) {
  long long nummer = leseDateinummer(db);
  if (nummer != 0) return nummer;
  nummer = neueDateinummer();
  try {
    schreibeDateikopf(db, nummer, 0);
  } catch (const Datenbankfehler& f) {
    throw Datenbankfehler("Die Datei \"" + db.pfad() +
                          "\" kann nicht beschrieben werden. Ein Umzug gibt jeder Archivdatei einmal eine Nummer, "
                          "an der der Server ihre Schilder wiedererkennt (" +
                          f.what() + ").");
  }
  return nummer;
}

std::string sequenzText(const std::vector<long long>& zahlen) {
  std::vector<std::string> texte;
  for (long long z : zahlen) texte.push_back(std::to_string(z));
  return textfeld(texte);
}

// Copies the rows the server does not know yet as rows of this file (or, copied by layout 1,
// as that row number of no known file, which this file then claims); returns (copied, already
// there). A label deleted on the server after it was copied stays deleted.
std::pair<int, int> kopiereAufServer(pqxx::connection_base& c, pqxx::transaction_base& t, const std::string& schluessel,
                                     long long dateiNummer, const std::vector<Dateizeile>& zeilen, int felder) {
  const pqxx::result archiv = t.exec_params(
      sql(c, "INSERT INTO {Archiv} ({Datei}, {Felder}) VALUES ($1, $2) ON CONFLICT ({Datei}) DO UPDATE SET "
             "{Felder} = GREATEST({Archiv}.{Felder}, EXCLUDED.{Felder}) RETURNING {Nummer}"),
      schluessel, felder);
  const int nummer = archiv[0][0].as<int>();
  sperreArchiv(t, nummer);
  if (zeilen.empty()) return {0, 0};
  t.exec(sql(c, "CREATE TEMP TABLE {varnelo_umzug} (stelle integer, zeile bigint, texte text, typen text, "
                "schriften text, gruppe text, vorlage text) ON COMMIT DROP"));
  {
    pqxx::stream_to strom(t, serverbezeichner(c, "varnelo_umzug"));
    int stelle = 0;
    for (const Dateizeile& z : zeilen)
      strom << std::make_tuple(stelle++, z.kennung, textfeld(z.texte), textfeld(z.typen), textfeld(z.schriften),
                               z.gruppe, z.vorlage);
    strom.complete();
  }
  // Rows the server knows: its own entry for this file first, else one of layout 1.
  t.exec_params(sql(c, "CREATE TEMP TABLE {varnelo_bekannt} ON COMMIT DROP AS SELECT DISTINCT ON (u.zeile) u.zeile, "
                       "h.{Datei} AS datei FROM {varnelo_umzug} u JOIN {Herkunft} h ON h.{Archiv} = $1 AND "
                       "h.{Zeile} = u.zeile AND h.{Datei} IN ($2, 0) ORDER BY u.zeile, h.{Datei} = $2 DESC"),
                nummer, dateiNummer);
  t.exec_params(sql(c, "UPDATE {Herkunft} h SET {Datei} = $2 FROM {varnelo_bekannt} b WHERE b.datei = 0 AND "
                       "h.{Archiv} = $1 AND h.{Datei} = 0 AND h.{Zeile} = b.zeile"),
                nummer, dateiNummer);
  const int neu = t.exec(sql(c, "SELECT count(*) FROM {varnelo_umzug} u WHERE NOT EXISTS (SELECT 1 FROM "
                                "{varnelo_bekannt} b WHERE b.zeile = u.zeile)"))[0][0]
                      .as<int>();
  if (neu > 0) {
    // The new rows' identities in the files' order: natural order on the server is identity
    // order, and the archive's lock keeps every other store out meanwhile.
    std::vector<long long> kennungen;
    for (const auto& z :
         t.exec_params("SELECT nextval(pg_get_serial_sequence($1, 'Kennung')) FROM generate_series(1, $2)",
                       serverbezeichner(c, "Inhalt_Feld"), neu))
      kennungen.push_back(z[0].as<long long>());
    std::sort(kennungen.begin(), kennungen.end());
    t.exec_params(sql(c, "CREATE TEMP TABLE {varnelo_neu} ON COMMIT DROP AS SELECT k.k AS kennung, n.* FROM (SELECT "
                         "u.*, row_number() OVER (ORDER BY u.stelle) AS r FROM {varnelo_umzug} u WHERE NOT EXISTS "
                         "(SELECT 1 FROM {varnelo_bekannt} b WHERE b.zeile = u.zeile)) n JOIN unnest($1::bigint[]) "
                         "WITH ORDINALITY AS k(k, r) ON k.r = n.r"),
                  sequenzText(kennungen));
    t.exec_params(sql(c, "INSERT INTO {Inhalt_Feld} ({Kennung}, {Archiv}, {Texte}, {Typen}, {Schriften}, "
                         "{Aufkleber_Gruppe}, {Aufkleber_Vorlage}) SELECT kennung, $1, texte::text[], typen::text[], "
                         "schriften::text[], gruppe, vorlage FROM {varnelo_neu} ORDER BY kennung"),
                  nummer);
    // In the same transaction as the rows: whatever moment a move stops at, the server either
    // holds a row with its origin or neither.
    t.exec_params(sql(c, "INSERT INTO {Herkunft} ({Archiv}, {Datei}, {Zeile}, {Kennung}) SELECT $1, $2, zeile, "
                         "kennung FROM {varnelo_neu}"),
                  nummer, dateiNummer);
    t.exec(sql(c, "DROP TABLE {varnelo_neu}"));
  }
  t.exec(sql(c, "DROP TABLE {varnelo_bekannt}"));
  t.exec(sql(c, "DROP TABLE {varnelo_umzug}"));
  return {neu, static_cast<int>(zeilen.size()) - neu};
}

Umzugsposten registerAufServer(pqxx::connection_base& c, const std::string& datei) {
  Umzugsposten p;
  p.name = "register.mdb";
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  pqxx::work t(c);
  sperreArchiv(t, 0);
  // A series is known by its table and name: every data directory brings the same installed
  // series, which the server holds once.
  for (auto& z : leseSpalten(db, "Registernamen", {"Name", "Bezeichnung", "Anzahl"})) {
    const pqxx::result r = t.exec_params(
        sql(c, "INSERT INTO {Registernamen} ({Name}, {Bezeichnung}, {Anzahl}) SELECT $1, $2, $3 WHERE NOT EXISTS "
               "(SELECT 1 FROM {Registernamen} WHERE lower({Name}) = lower($1) AND {Bezeichnung} = $2)"),
        z[0], z[1], z[2]);
    (r.affected_rows() ? p.kopiert : p.vorhanden) += 1;
  }
  // Every other table of the file is a series table.
  Anweisung a(db.handle(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid", datei);
  std::vector<std::string> tabellen;
  while (a.schritt())
    if (a.text(0) != "Registernamen") tabellen.push_back(a.text(0));
  for (const std::string& tabelle : tabellen) {
    const pqxx::result da =
        t.exec_params(sql(c, "SELECT 1 FROM {Registertabelle} WHERE lower({Name}) = lower($1)"), tabelle);
    if (!da.empty()) continue;
    t.exec_params(sql(c, "INSERT INTO {Registertabelle} ({Name}) VALUES ($1)"), tabelle);
    std::vector<std::string> von, bis;
    for (auto& z : leseSpalten(db, tabelle, {"Von", "Bis"})) {
      von.push_back(std::move(z[0]));
      bis.push_back(std::move(z[1]));
    }
    t.exec_params(sql(c, "INSERT INTO {Register} ({Tabelle}, {Von}, {Bis}) SELECT $1, v, b FROM "
                         "unnest($2::text[], $3::text[]) WITH ORDINALITY AS u(v, b, i) ORDER BY i"),
                  tabelle, textfeld(von), textfeld(bis));
  }
  abschliessen(t);
  return p;
}

// One archive or template file as a move to the server reads it.
struct Quelle {
  std::string datei, schluessel;
  long long nummer = 0;
  int felder = 0;
  std::vector<Dateizeile> zeilen;
};

Quelle leseQuelle(const std::string& ordner, const std::string& datei) {
  Quelle q;
  q.datei = datei;
  q.schluessel = archivschluessel(ordner, datei);
  Datenbank db(datei, Oeffnungsmodus::GeteiltSchreiben);
  q.nummer = dateinummer(db);
  q.zeilen = leseDatei(db, q.felder);
  return q;
}

}  // namespace

std::vector<Umzugsposten> archivAufServer(const std::string& datenVerzeichnis, const std::string& verbindung,
                                          const std::function<void(const Umzugsposten&)>& je) {
  const std::string ordner = platform::mitTrenner(datenVerzeichnis);
  std::vector<Umzugsposten> posten;
  for (const Schildtypdateien& typ : schildtypen(ordner)) {
    // Both files read before the transaction; their rows are only read, never written.
    std::vector<Quelle> quellen;
    if (!typ.archiv.empty()) quellen.push_back(leseQuelle(ordner, typ.archiv));
    if (!typ.vorlagen.empty()) quellen.push_back(leseQuelle(ordner, typ.vorlagen));
    Umzugsposten p;
    p.name = typ.name;
    mitServer(verbindung, [&](pqxx::connection_base& c) {
      pqxx::work t(c);
      p.kopiert = p.vorlagen = p.vorhanden = 0;
      for (const Quelle& q : quellen) {
        const auto [kopiert, vorhanden] = kopiereAufServer(c, t, q.schluessel, q.nummer, q.zeilen, q.felder);
        (q.datei == typ.archiv ? p.kopiert : p.vorlagen) = kopiert;
        p.vorhanden += vorhanden;
      }
      abschliessen(t);
    });
    if (je) je(p);
    posten.push_back(p);
  }
  const std::string register_ = platform::findeOhneGrossKlein(ordner + "register.mdb");
  if (platform::dateiExistiert(register_)) {
    Umzugsposten p;
    mitServer(verbindung, [&](pqxx::connection_base& c) { p = registerAufServer(c, register_); });
    if (je) je(p);
    posten.push_back(p);
  }
  return posten;
}

namespace {

struct Serverarchiv {
  std::string schluessel;
  int nummer = 0, felder = 0;
  bool vorlage = false;
  std::string datei;   // the file in the data directory, spelled as it is there
  std::string format;  // the label type's format database (for a template file to be made)
  std::string name;    // the label type as the lines name it
};

// A server row as the backup writes it into its file row.
struct Zielzeile {
  long long zeile = 0;     // the file's rowid
  bool vorhanden = false;  // the file holds that row already
  Dateizeile inhalt;
};

// Writes server rows into file rows: an existing row in place, a missing one under its rowid.
// Both statements are prepared once for the whole file.
class Zeilenschreiber {
 public:
  Zeilenschreiber(Datenbank& db, const std::vector<std::string>& namen, int felder) {
    auto hat = [&](const std::string& n) { return std::find(namen.begin(), namen.end(), n) != namen.end(); };
    for (int j = 1; j <= felder; ++j)
      for (const char* basis : {"Type", "Font", "Text"})
        spalten_.push_back(std::string(basis) + "_" + std::to_string(j));
    mitGruppe_ = hat("Aufkleber_Gruppe");
    mitVorlage_ = hat("Aufkleber_Vorlage");
    if (mitGruppe_) spalten_.push_back("Aufkleber_Gruppe");
    if (mitVorlage_) spalten_.push_back("Aufkleber_Vorlage");
    std::string aendern = "UPDATE " + bezeichner(inhalt) + " SET ",
                einfuegen = "INSERT INTO " + bezeichner(inhalt) + " (rowid";
    std::string werte = ") VALUES (?1";
    for (std::size_t k = 0; k < spalten_.size(); ++k) {
      const std::string platz = "?" + std::to_string(k + 2);
      aendern += (k ? ", " : "") + bezeichner(spalten_[k]) + " = " + platz;
      einfuegen += ", " + bezeichner(spalten_[k]);
      werte += ", " + platz;
    }
    aendern_ = std::make_unique<Anweisung>(db.handle(), aendern + " WHERE rowid = ?1", db.pfad());
    einfuegen_ = std::make_unique<Anweisung>(db.handle(), einfuegen + werte + ")", db.pfad());
  }

  void schreibe(const Zielzeile& z) {
    Anweisung& a = z.vorhanden ? *aendern_ : *einfuegen_;
    a.zuruecksetzen();
    a.binde(1, z.zeile);
    int k = 2;
    auto wert = [](const std::vector<std::string>& v, std::size_t j) {
      return j < v.size() ? std::string_view(v[j]) : "";
    };
    const std::size_t felder = (spalten_.size() - mitGruppe_ - mitVorlage_) / 3;
    for (std::size_t j = 0; j < felder; ++j) {
      a.binde(k++, wert(z.inhalt.typen, j));
      a.binde(k++, wert(z.inhalt.schriften, j));
      a.binde(k++, wert(z.inhalt.texte, j));
    }
    if (mitGruppe_) a.binde(k++, z.inhalt.gruppe);
    if (mitVorlage_) a.binde(k++, z.inhalt.vorlage);
    a.schritt();
  }

 private:
  std::vector<std::string> spalten_;
  bool mitGruppe_ = false, mitVorlage_ = false;
  std::unique_ptr<Anweisung> aendern_, einfuegen_;
};

// Makes the file a copy of the server's archive. Each server row has its row in this file
// (its origin, or a new one recorded on the server first); rows the server deleted go, and
// a label only the file holds (never moved) stays. The order of the commits is safe at every
// moment: the file's number and the rowids for new rows are reserved in the file, then the
// server records them, then the file's rows are written.
void ueberschreibeDatei(const std::string& verbindung, const Serverarchiv& a, std::size_t& anzahl) {
  Datenbank db(a.datei, Oeffnungsmodus::Exklusiv);
  const std::vector<std::string> namen = spaltenNamen(db, inhalt);
  const int vorhanden = feldzahl(namen);
  if (vorhanden < a.felder)
    throw Datenbankfehler("Die Datei \"" + a.datei + "\" hat Spalten für " + std::to_string(vorhanden) +
                          " Felder, das Archiv auf dem Server braucht " + std::to_string(a.felder) + ".");
  std::set<long long> dateizeilen;
  {
    Anweisung z(db.handle(), "SELECT rowid FROM " + bezeichner(inhalt), db.pfad());
    while (z.schritt()) dateizeilen.insert(z.zahl(0));
  }
  long long nummer = leseDateinummer(db);
  const bool ohneNummer = nummer == 0;
  if (ohneNummer) nummer = neueDateinummer();
  std::vector<Zielzeile> ziel;
  std::set<long long> geloescht;  // file rows whose label the server deleted
  mitServer(verbindung, [&](pqxx::connection_base& c) {
    ziel.clear();
    geloescht.clear();
    pqxx::work t(c);
    sperreArchiv(t, a.nummer);
    // Where the server's rows stand in this file: by the file's own number, or by a row number
    // of layout 1 that this file holds.
    std::map<long long, long long> zeileVon;  // server identity -> file row
    std::vector<long long> uebernommen;       // layout 1 entries this file claims
    const pqxx::result herkunft = t.exec_params(
        sql(c, "SELECT {Kennung}, {Zeile}, {Datei} FROM {Herkunft} WHERE {Archiv} = $1 AND {Datei} IN ($2, 0) "
               "ORDER BY {Datei} = $2 DESC"),
        a.nummer, nummer);
    std::set<long long> vergeben;
    for (const auto& h : herkunft) {
      const long long zeile = h[1].as<long long>();
      const bool alt = h[2].as<long long>() == 0;
      if (alt && (!dateizeilen.count(zeile) || vergeben.count(zeile))) continue;
      vergeben.insert(zeile);
      if (alt) uebernommen.push_back(zeile);
      if (h[0].is_null()) {
        if (dateizeilen.count(zeile)) geloescht.insert(zeile);
        continue;
      }
      zeileVon.emplace(h[0].as<long long>(), zeile);
    }
    const pqxx::result r =
        t.exec_params(sql(c, "SELECT {Kennung}, {Aufkleber_Gruppe}, {Aufkleber_Vorlage}") + feldspalten(c, a.felder) +
                          sql(c, " FROM {Inhalt_Feld} WHERE {Archiv} = $1 ORDER BY {Kennung}"),
                      a.nummer);
    long long hoechste = hoechsteKennung(db);
    std::vector<long long> neueKennungen, neueZeilen;
    for (const auto& z : r) {
      const long long kennung = z[0].as<long long>();
      Zielzeile zz;
      Feldwerte w = leseFeldspalten(z, 3, a.felder);
      zz.inhalt = {0,
                   std::move(w.texte),
                   std::move(w.typen),
                   std::move(w.schriften),
                   z[1].as<std::string>(),
                   z[2].as<std::string>()};
      const auto von = zeileVon.find(kennung);
      if (von != zeileVon.end()) {
        zz.zeile = von->second;
      } else {
        zz.zeile = ++hoechste;
        neueKennungen.push_back(kennung);
        neueZeilen.push_back(zz.zeile);
      }
      zz.vorhanden = dateizeilen.count(zz.zeile) > 0;
      ziel.push_back(std::move(zz));
    }
    if (!uebernommen.empty())
      t.exec_params(sql(c, "UPDATE {Herkunft} SET {Datei} = $2 WHERE {Archiv} = $1 AND {Datei} = 0 AND "
                           "{Zeile} = ANY($3::bigint[])"),
                    a.nummer, nummer, sequenzText(uebernommen));
    if (!neueKennungen.empty())
      t.exec_params(sql(c, "INSERT INTO {Herkunft} ({Archiv}, {Datei}, {Zeile}, {Kennung}) SELECT $1, $2, z, k "
                           "FROM unnest($3::bigint[], $4::bigint[]) AS u(z, k)"),
                    a.nummer, nummer, sequenzText(neueZeilen), sequenzText(neueKennungen));
    // The server has taken every write; before it commits what it names, the file holds its
    // number and will never give the new rows' numbers to another label.
    if (ohneNummer || !neueKennungen.empty()) schreibeDateikopf(db, nummer, hoechste);
    abschliessen(t);
  });
  Transaktion t = db.transaktion();
  for (long long zeile : geloescht) {
    Anweisung weg(db.handle(), "DELETE FROM " + bezeichner(inhalt) + " WHERE rowid = ?1", db.pfad());
    weg.binde(1, zeile);
    weg.schritt();
  }
  Zeilenschreiber schreiber(db, namen, a.felder);
  for (const Zielzeile& z : ziel) schreiber.schreibe(z);
  t.bestaetigen();
  anzahl = ziel.size();
}

// Registernamen becomes the server's list; each series table of the server is written whole
// (created when the file lacks it); tables only the file has stay, as a deleted series' do.
Umzugsposten registerInDatei(const std::string& verbindung, const std::string& datei) {
  Umzugsposten p;
  p.name = "register.mdb";
  std::vector<std::vector<std::string>> namen;
  std::map<std::string, std::vector<Register>> tabellen;
  mitServer(verbindung, [&](pqxx::connection_base& c) {
    namen.clear();
    tabellen.clear();
    pqxx::read_transaction t(c);
    for (const auto& z :
         t.exec(sql(c, "SELECT {Name}, {Bezeichnung}, {Anzahl} FROM {Registernamen} ORDER BY {Kennung}")))
      namen.push_back({z[0].as<std::string>(), z[1].as<std::string>(), z[2].as<std::string>()});
    for (const auto& z : t.exec(sql(c, "SELECT {Name} FROM {Registertabelle}"))) tabellen[z[0].as<std::string>()];
    for (const auto& z : t.exec(sql(c, "SELECT {Tabelle}, {Von}, {Bis} FROM {Register} ORDER BY {Kennung}")))
      tabellen[z[0].as<std::string>()].push_back({z[1].as<std::string>(), z[2].as<std::string>()});
  });
  Datenbank db(datei, Oeffnungsmodus::Exklusiv);
  Transaktion t = db.transaktion();
  ausfuehren(db.handle(), "DELETE FROM " + bezeichner("Registernamen"), datei);
  {
    Ergebnismenge m = db.abfrage("Registernamen");
    for (const auto& z : namen) {
      m.anhaengen();
      m.letzteZeile();
      m.schreiben({{"Name", z[0]}, {"Bezeichnung", z[1]}, {"Anzahl", z[2]}});
    }
  }
  for (const auto& [tabelle, zeilen] : tabellen) {
    if (db.hatTabelle(tabelle)) ausfuehren(db.handle(), "DELETE FROM " + bezeichner(tabelle), datei);
    else db.tabelleErstellen(tabelle, {{"Von", 255}, {"Bis", 255}});
    Ergebnismenge m = db.abfrage(tabelle);
    for (const Register& r : zeilen) {
      m.anhaengen();
      m.letzteZeile();
      m.schreiben({{"Von", r.von}, {"Bis", r.bis}});
    }
  }
  t.bestaetigen();
  p.kopiert = static_cast<int>(namen.size());
  return p;
}

// The file of a server archive in the data directory: its folders and name as they are spelled
// there (the server keeps its names in lower case); a missing file takes the spelling of its
// label type's format database ("D_" or "V_" before it).
void findeDatei(const std::string& ordner, Serverarchiv& a) {
  a.datei = platform::findeOhneGrossKlein(ordner + a.schluessel);
  const std::size_t strich = a.schluessel.rfind('/') == std::string::npos ? 0 : a.schluessel.rfind('/') + 1;
  const std::string unterordner = platform::findeOhneGrossKlein(ordner + a.schluessel.substr(0, strich));
  const std::string formatName = a.schluessel.substr(strich + 2);
  a.format = platform::findeOhneGrossKlein(platform::mitTrenner(unterordner) + formatName);
  if (!platform::dateiExistiert(a.datei)) {
    const std::string vorsilbe = a.vorlage ? "V_" : "D_";
    const std::string name = platform::dateiExistiert(a.format) ? fs::path(a.format).filename().string() : formatName;
    a.datei = (strich ? platform::mitTrenner(unterordner) : ordner) + vorsilbe + name;
  }
  // The label type as its files spell it.
  std::error_code f;
  const fs::path relativ = fs::relative(a.datei, ordner, f);
  const std::string ordnerteil = relativ.parent_path().generic_string();
  a.name = (ordnerteil.empty() ? std::string() : ordnerteil + "/") + relativ.filename().string().substr(2);
}

// A backup writes the server's rows into files, and on the server only which file rows they
// became: a role that may not write there is told before any file is touched.
void pruefeSchreibrecht(const std::string& verbindung) {
  mitServer(verbindung, [&](pqxx::connection_base& c) {
    pqxx::work t(c);
    try {
      t.exec(sql(c, "INSERT INTO {Herkunft} ({Archiv}, {Datei}, {Zeile}) SELECT 0, 0, 0 WHERE false"));
      t.exec(sql(c, "UPDATE {Herkunft} SET {Datei} = {Datei} WHERE false"));
    } catch (const pqxx::sql_error& f) {
      throw Datenbankfehler("Die Sicherung in die Dateien braucht das Recht, auf dem Server " + servername(verbindung) +
                            " zu schreiben (sie hält dort fest, welche Dateizeile jedes Schild wird). Es wurde "
                            "nichts geändert. Der Server meldet: " +
                            f.what());
    }
  });
}

}  // namespace

std::vector<Umzugsposten> archivInDateien(const std::string& datenVerzeichnis, const std::string& verbindung,
                                          const std::function<void(const Umzugsposten&)>& je) {
  const std::string ordner = platform::mitTrenner(datenVerzeichnis);
  std::vector<Serverarchiv> archive;
  mitServer(verbindung, [&](pqxx::connection_base& c) {
    archive.clear();
    pqxx::read_transaction t(c);
    for (const auto& z : t.exec(sql(c, "SELECT {Datei}, {Nummer}, {Felder} FROM {Archiv} ORDER BY {Datei}"))) {
      Serverarchiv a;
      a.schluessel = z[0].as<std::string>();
      a.nummer = z[1].as<int>();
      a.felder = z[2].as<int>();
      const std::size_t strich = a.schluessel.rfind('/') == std::string::npos ? 0 : a.schluessel.rfind('/') + 1;
      a.vorlage = a.schluessel[strich] == 'v';
      archive.push_back(std::move(a));
    }
  });
  // Everything that could stop the backup is found out before the first file changes.
  pruefeSchreibrecht(verbindung);
  for (Serverarchiv& a : archive) {
    findeDatei(ordner, a);
    const std::string ordnerDerDatei = fs::path(a.datei).parent_path().string();
    if (!fs::is_directory(ordnerDerDatei))
      throw Datenbankfehler("Der Ordner \"" + platform::mitTrenner(ordnerDerDatei) + "\" wurde nicht gefunden.");
    // A template database holds its label type's format tables as well: it is made from them.
    if (a.vorlage && !platform::dateiExistiert(a.datei) && !platform::dateiExistiert(a.format))
      throw Datenbankfehler("Die Vorlagen von \"" + a.schluessel +
                            "\" können nicht in die Dateien kopiert werden: "
                            "die Formatdatenbank \"" +
                            a.format +
                            "\" des Schildtyps fehlt im Datenverzeichnis. "
                            "Es wurde nichts geändert.");
  }
  std::map<std::string, Umzugsposten> jeTyp;
  std::vector<std::string> reihenfolge;
  for (const Serverarchiv& a : archive) {
    if (!platform::dateiExistiert(a.datei)) {
      if (a.vorlage) erstelleVorlagendatenbank(a.datei, a.format);
      else erstelleArchivdatenbank(a.datei, a.felder);
    }
    std::size_t anzahl = 0;
    ueberschreibeDatei(verbindung, a, anzahl);
    if (!jeTyp.count(a.name)) reihenfolge.push_back(a.name);
    Umzugsposten& p = jeTyp[a.name];
    p.name = a.name;
    (a.vorlage ? p.vorlagen : p.kopiert) += static_cast<int>(anzahl);
  }
  std::vector<Umzugsposten> posten;
  for (const std::string& name : reihenfolge) {
    if (je) je(jeTyp[name]);
    posten.push_back(jeTyp[name]);
  }
  const std::string register_ = platform::findeOhneGrossKlein(ordner + "register.mdb");
  if (platform::dateiExistiert(register_)) {
    Umzugsposten p = registerInDatei(verbindung, register_);
    if (je) je(p);
    posten.push_back(p);
  }
  return posten;
}

}  // namespace varnelo::storage
