#include "storage/Archivumzug.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <pqxx/pqxx>

#include "platform/kern/Pfade.h"
#include "platform/kern/Zahlen.h"
#include "storage/Anweisung.h"
#include "storage/Archivablage.h"
#include "storage/Datenbank.h"
#include "storage/Erstellung.h"
#include "storage/Serverablage.h"
#include "storage/Serverschema.h"
#include "storage/Serververbindung.h"
#include "storage/Tabellenlesen.h"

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

std::vector<Dateizeile> leseDatei(const std::string& datei, int& felder) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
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

// Copies the rows the server does not hold yet; returns (copied, already there).
std::pair<int, int> kopiereAufServer(pqxx::connection_base& c, pqxx::transaction_base& t, const std::string& schluessel,
                                     const std::vector<Dateizeile>& zeilen, int felder) {
  const pqxx::result archiv = t.exec_params(
      sql(c, "INSERT INTO {Archiv} ({Datei}, {Felder}) VALUES ($1, $2) ON CONFLICT ({Datei}) DO UPDATE SET "
             "{Felder} = GREATEST({Archiv}.{Felder}, EXCLUDED.{Felder}) RETURNING {Nummer}"),
      schluessel, felder);
  const int nummer = archiv[0][0].as<int>();
  sperreArchiv(t, nummer);
  if (zeilen.empty()) return {0, 0};
  t.exec(sql(c, "CREATE TEMP TABLE {varnelo_umzug} (stelle integer, herkunft bigint, texte text, typen text, "
                "schriften text, gruppe text, vorlage text) ON COMMIT DROP"));
  {
    pqxx::stream_to strom(t, serverbezeichner(c, "varnelo_umzug"));
    int stelle = 0;
    for (const Dateizeile& z : zeilen)
      strom << std::make_tuple(stelle++, z.kennung, textfeld(z.texte), textfeld(z.typen), textfeld(z.schriften),
                               z.gruppe, z.vorlage);
    strom.complete();
  }
  const pqxx::result neu = t.exec_params(
      sql(c, "INSERT INTO {Inhalt_Feld} ({Archiv}, {Texte}, {Typen}, {Schriften}, {Aufkleber_Gruppe}, "
             "{Aufkleber_Vorlage}, {Herkunft}) SELECT $1, u.texte::text[], u.typen::text[], u.schriften::text[], "
             "u.gruppe, u.vorlage, u.herkunft FROM {varnelo_umzug} u WHERE NOT EXISTS (SELECT 1 FROM {Inhalt_Feld} i "
             "WHERE i.{Archiv} = $1 AND i.{Herkunft} = u.herkunft) ORDER BY u.stelle"),
      nummer);
  t.exec(sql(c, "DROP TABLE {varnelo_umzug}"));
  const int kopiert = static_cast<int>(neu.affected_rows());
  return {kopiert, static_cast<int>(zeilen.size()) - kopiert};
}

Umzugsposten registerAufServer(pqxx::connection_base& c, const std::string& datei) {
  Umzugsposten p;
  p.name = "register.mdb";
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  pqxx::work t(c);
  sperreArchiv(t, 0);
  for (auto& z : leseSpalten(db, "Registernamen", {"rowid", "Name", "Bezeichnung", "Anzahl"})) {
    const pqxx::result r = t.exec_params(
        sql(c, "INSERT INTO {Registernamen} ({Name}, {Bezeichnung}, {Anzahl}, {Herkunft}) VALUES ($1, $2, $3, $4) "
               "ON CONFLICT ({Herkunft}) DO NOTHING"),
        z[1], z[2], z[3], platform::leseGanzzahl(z[0]));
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

std::string schluesselVon(const std::string& datenVerzeichnis, const std::string& datei) {
  return archivschluessel(datenVerzeichnis, datei);
}

}  // namespace

std::vector<Umzugsposten> archivAufServer(const std::string& datenVerzeichnis, const std::string& verbindung,
                                          const std::function<void(const Umzugsposten&)>& je) {
  const std::string ordner = platform::mitTrenner(datenVerzeichnis);
  std::vector<Umzugsposten> posten;
  for (const Schildtypdateien& typ : schildtypen(ordner)) {
    // Both files read before the transaction: the files are only read, never written.
    int felderArchiv = 0, felderVorlagen = 0;
    std::vector<Dateizeile> archiv, vorlagen;
    if (!typ.archiv.empty()) archiv = leseDatei(typ.archiv, felderArchiv);
    if (!typ.vorlagen.empty()) vorlagen = leseDatei(typ.vorlagen, felderVorlagen);
    Umzugsposten p;
    p.name = typ.name;
    mitServer(verbindung, [&](pqxx::connection_base& c) {
      pqxx::work t(c);
      p.kopiert = p.vorlagen = p.vorhanden = 0;
      if (!typ.archiv.empty()) {
        const auto [kopiert, vorhanden] =
            kopiereAufServer(c, t, schluesselVon(ordner, typ.archiv), archiv, felderArchiv);
        p.kopiert = kopiert;
        p.vorhanden += vorhanden;
      }
      if (!typ.vorlagen.empty()) {
        const auto [kopiert, vorhanden] =
            kopiereAufServer(c, t, schluesselVon(ordner, typ.vorlagen), vorlagen, felderVorlagen);
        p.vorlagen = kopiert;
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
  std::string datei;
  int nummer = 0, felder = 0;
};

// Replaces the file's rows by the server's, in one transaction of the file; returns the new
// identities in row order.
std::vector<long long> ersetzeDateizeilen(const std::string& datei, int felder, const std::vector<Dateizeile>& zeilen) {
  Datenbank db(datei, Oeffnungsmodus::Exklusiv);
  const int vorhanden = feldzahl(spaltenNamen(db, inhalt));
  if (vorhanden < felder)
    throw Datenbankfehler("Die Datei \"" + datei + "\" hat Spalten für " + std::to_string(vorhanden) +
                          " Felder, das Archiv auf dem Server braucht " + std::to_string(felder) + ".");
  Transaktion t = db.transaktion();
  ausfuehren(db.handle(), "DELETE FROM " + bezeichner(inhalt), datei);
  Ergebnismenge m = db.abfrage(inhalt);
  std::vector<long long> kennungen;
  for (const Dateizeile& z : zeilen) {
    m.anhaengen();
    m.letzteZeile();
    std::vector<std::pair<std::string, std::string>> werte;
    for (std::size_t j = 0; j < static_cast<std::size_t>(felder); ++j) {
      const std::string n = std::to_string(j + 1);
      werte.emplace_back("Type_" + n, j < z.typen.size() ? z.typen[j] : std::string());
      werte.emplace_back("Font_" + n, j < z.schriften.size() ? z.schriften[j] : std::string());
      werte.emplace_back("Text_" + n, j < z.texte.size() ? z.texte[j] : std::string());
    }
    werte.emplace_back("Aufkleber_Gruppe", z.gruppe);
    werte.emplace_back("Aufkleber_Vorlage", z.vorlage);
    m.schreiben(werte);
    kennungen.push_back(m.kennung());
  }
  t.bestaetigen();
  return kennungen;
}

std::vector<std::string> alsTexte(const std::vector<long long>& zahlen) {
  std::vector<std::string> texte;
  for (long long z : zahlen) texte.push_back(std::to_string(z));
  return texte;
}

// Registernamen becomes the server's list; each series table of the server is written whole
// (created when the file lacks it); tables only the file has stay, as a deleted series' do.
Umzugsposten registerInDatei(const std::string& verbindung, const std::string& datei) {
  Umzugsposten p;
  p.name = "register.mdb";
  std::vector<std::vector<std::string>> namen;
  std::vector<long long> serverkennungen, dateikennungen;
  std::map<std::string, std::vector<Register>> tabellen;
  mitServer(verbindung, [&](pqxx::connection_base& c) {
    namen.clear();
    serverkennungen.clear();
    tabellen.clear();
    pqxx::read_transaction t(c);
    for (const auto& z :
         t.exec(sql(c, "SELECT {Name}, {Bezeichnung}, {Anzahl}, {Kennung} FROM {Registernamen} ORDER BY {Kennung}"))) {
      namen.push_back({z[0].as<std::string>(), z[1].as<std::string>(), z[2].as<std::string>()});
      serverkennungen.push_back(z[3].as<long long>());
    }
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
      dateikennungen.push_back(m.kennung());
    }
  }
  for (const auto& [tabelle, zeilen] : tabellen) {
    if (db.hatTabelle(tabelle))
      ausfuehren(db.handle(), "DELETE FROM " + bezeichner(tabelle), datei);
    else
      db.tabelleErstellen(tabelle, {{"Von", 255}, {"Bis", 255}});
    Ergebnismenge m = db.abfrage(tabelle);
    for (const Register& r : zeilen) {
      m.anhaengen();
      m.letzteZeile();
      m.schreiben({{"Von", r.von}, {"Bis", r.bis}});
    }
  }
  t.bestaetigen();
  // As for the labels: the server's series now come from these file rows.
  mitServer(verbindung, [&](pqxx::connection_base& c) {
    pqxx::work w(c);
    sperreArchiv(w, 0);
    w.exec(sql(c, "UPDATE {Registernamen} SET {Herkunft} = NULL"));
    w.exec_params(sql(c, "UPDATE {Registernamen} r SET {Herkunft} = u.h FROM unnest($1::bigint[], $2::bigint[]) "
                         "AS u(k, h) WHERE r.{Kennung} = u.k"),
                  textfeld(alsTexte(serverkennungen)), textfeld(alsTexte(dateikennungen)));
    abschliessen(w);
  });
  p.kopiert = static_cast<int>(namen.size());
  return p;
}

}  // namespace

std::vector<Umzugsposten> archivInDateien(const std::string& datenVerzeichnis, const std::string& verbindung,
                                          const std::function<void(const Umzugsposten&)>& je) {
  const std::string ordner = platform::mitTrenner(datenVerzeichnis);
  std::vector<Serverarchiv> archive;
  mitServer(verbindung, [&](pqxx::connection_base& c) {
    archive.clear();
    pqxx::read_transaction t(c);
    for (const auto& z : t.exec(sql(c, "SELECT {Datei}, {Nummer}, {Felder} FROM {Archiv} ORDER BY {Datei}")))
      archive.push_back({z[0].as<std::string>(), z[1].as<int>(), z[2].as<int>()});
  });
  std::map<std::string, Umzugsposten> jeTyp;
  std::vector<std::string> reihenfolge;
  for (const Serverarchiv& a : archive) {
    const std::size_t strich = a.datei.rfind('/') == std::string::npos ? 0 : a.datei.rfind('/') + 1;
    const bool vorlage = a.datei[strich] == 'v';
    std::string datei = platform::findeOhneGrossKlein(ordner + a.datei);
    if (!platform::dateiExistiert(datei)) {
      // A template database holds its label type's format tables as well, which only the
      // program builds; an archive database is nothing but its rows.
      if (vorlage) continue;
      erstelleArchivdatenbank(datei, a.felder);
    }
    // The label type as its files spell it (the server keeps its names in lower case).
    std::error_code f;
    const fs::path relativ = fs::relative(datei, ordner, f);
    const std::string ordnerteil = relativ.parent_path().generic_string();
    const std::string name =
        (ordnerteil.empty() ? std::string() : ordnerteil + "/") + relativ.filename().string().substr(2);
    std::vector<Dateizeile> zeilen;
    std::vector<long long> serverkennungen;
    mitServer(verbindung, [&](pqxx::connection_base& c) {
      zeilen.clear();
      serverkennungen.clear();
      pqxx::read_transaction t(c);
      const pqxx::result r = t.exec_params(
          sql(c, "SELECT {Kennung}, {Texte}, {Typen}, {Schriften}, {Aufkleber_Gruppe}, {Aufkleber_Vorlage} FROM "
                 "{Inhalt_Feld} WHERE {Archiv} = $1 ORDER BY {Kennung}"),
          a.nummer);
      for (const auto& z : r) {
        serverkennungen.push_back(z[0].as<long long>());
        zeilen.push_back({0, leseTextfeld(z[1]), leseTextfeld(z[2]), leseTextfeld(z[3]), z[4].as<std::string>(),
                          z[5].as<std::string>()});
      }
    });
    const std::vector<long long> dateikennungen = ersetzeDateizeilen(datei, a.felder, zeilen);
    // The server's rows now come from these file rows: a later move to the server finds them
    // there and copies nothing twice.
    mitServer(verbindung, [&](pqxx::connection_base& c) {
      pqxx::work t(c);
      sperreArchiv(t, a.nummer);
      t.exec_params(sql(c, "UPDATE {Inhalt_Feld} SET {Herkunft} = NULL WHERE {Archiv} = $1"), a.nummer);
      t.exec_params(sql(c, "UPDATE {Inhalt_Feld} i SET {Herkunft} = u.h FROM unnest($2::bigint[], $3::bigint[]) "
                           "AS u(k, h) WHERE i.{Kennung} = u.k AND i.{Archiv} = $1"),
                    a.nummer, textfeld(alsTexte(serverkennungen)), textfeld(alsTexte(dateikennungen)));
      abschliessen(t);
    });
    if (!jeTyp.count(name)) reihenfolge.push_back(name);
    Umzugsposten& p = jeTyp[name];
    p.name = name;
    (vorlage ? p.vorlagen : p.kopiert) += static_cast<int>(zeilen.size());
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
