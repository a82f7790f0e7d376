#include "storage/Serververbindung.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <pqxx/pqxx>
#include <vector>

#include "storage/Serverschema.h"

namespace varnelo::storage {
namespace {

struct Pool {
  std::mutex sperre;
  std::map<std::string, std::vector<std::unique_ptr<pqxx::connection>>> frei;
  std::map<std::string, bool> schemaGeprueft;
};

Pool& pool() {
  static Pool p;
  return p;
}

// The named parts of the connection string; empty when it cannot be read.
std::map<std::string, std::string> teile(const std::string& verbindung) {
  std::map<std::string, std::string> werte;
  char* fehler = nullptr;
  PQconninfoOption* optionen = PQconninfoParse(verbindung.c_str(), &fehler);
  if (fehler) PQfreemem(fehler);
  if (!optionen) return werte;
  for (PQconninfoOption* o = optionen; o->keyword; ++o)
    if (o->val) werte[o->keyword] = o->val;
  PQconninfoFree(optionen);
  return werte;
}

// Whether the server answers a connection made of these parts, with some of them changed. These
// probes weaken TLS, so they carry nothing of the user's: a placeholder password keeps libpq from
// taking the real one from ~/.pgpass or PGPASSWORD (an empty value would not), and placeholder
// user and database names keep the login's names off an unchecked line. A server answers a ping
// whatever names it is given.
PGPing probe(std::map<std::string, std::string> werte, const std::map<std::string, std::string>& anders) {
  for (const auto& [name, wert] : anders) werte[name] = wert;
  werte["password"] = "kein-passwort";
  werte["user"] = "varnelo-pruefung";
  werte["dbname"] = "varnelo-pruefung";
  std::vector<const char*> namen, inhalte;
  for (const auto& [name, wert] : werte) {
    namen.push_back(name.c_str());
    inhalte.push_back(wert.c_str());
  }
  namen.push_back(nullptr);
  inhalte.push_back(nullptr);
  return PQpingParams(namen.data(), inhalte.data(), 0);
}

bool verlangtTls(const std::map<std::string, std::string>& werte) {
  const auto it = werte.find("sslmode");
  return it != werte.end() && (it->second == "require" || it->second == "verify-ca" || it->second == "verify-full");
}

std::string zertifikatsmeldung(const std::string& server) {
  return "Der Archivserver " + server + " hat sich mit einem Zertifikat ausgewiesen, das nicht geprüft werden "
         "konnte: es ist nicht von der Stelle beglaubigt, deren Stammzertifikat die Verbindungsangabe nennt "
         "(sslrootcert), oder es lautet auf einen anderen Servernamen.\nDie Verbindung wurde deshalb nicht "
         "aufgebaut. Bitte prüfen Sie mit Ihrer Systembetreuung das Stammzertifikat und den Servernamen im "
         "Eintrag [Archiv] Server der Datei \"inst.ini\".";
}

// When the connection asks for TLS and the server did not answer it (antwort: the ping with the
// connection as given): what went wrong, found by asking the server again with less (libpq's
// own texts depend on the user's language). Empty when TLS is not the cause.
std::string tlsMeldung(const std::map<std::string, std::string>& werte, const std::string& server, PGPing antwort) {
  if (!verlangtTls(werte) || antwort != PQPING_NO_RESPONSE) return {};
  const auto stamm = werte.find("sslrootcert");
  const bool pruefen = werte.at("sslmode") != "require";
  if (pruefen && stamm != werte.end() && !stamm->second.empty() && access(stamm->second.c_str(), R_OK) != 0)
    return "Die Datei mit dem Stammzertifikat \"" + stamm->second + "\", mit dem das Zertifikat des Archivservers " +
           server + " geprüft werden soll, fehlt oder ist nicht lesbar.\nBitte legen Sie sie dort ab (Ihre "
           "Systembetreuung hat sie) oder berichtigen Sie sslrootcert in [Archiv] Server der Datei \"inst.ini\".";
  // TLS without checking the certificate (a root certificate that cannot exist, as libpq would
  // check against one that does): answered, so the certificate is what failed.
  if (probe(werte, {{"sslmode", "require"}, {"sslrootcert", "/dev/null/keines"}}) != PQPING_NO_RESPONSE)
    return zertifikatsmeldung(server);
  // Not even unencrypted (asked only now, of a server that took no TLS): out of reach, not a TLS
  // matter.
  if (probe(werte, {{"sslmode", "disable"}}) == PQPING_NO_RESPONSE) return {};
  return "Der Archivserver " + server + " bietet keine verschlüsselte Verbindung (TLS) an; die "
         "Verbindungsangabe verlangt aber eine (sslmode=" + werte.at("sslmode") + "), darum wurde keine "
         "Verbindung aufgebaut.\nBitte lassen Sie von Ihrer Systembetreuung TLS auf dem Server einschalten "
         "oder prüfen Sie den Eintrag [Archiv] Server in der Datei \"inst.ini\".";
}

std::unique_ptr<pqxx::connection> verbinde(const std::string& verbindung) {
  try {
    auto c = std::make_unique<pqxx::connection>(verbindung);
    c->set_client_encoding("UTF8");
    return c;
  } catch (const pqxx::broken_connection& f) {
    throw Datenbankfehler(verbindungsmeldung(verbindung, f.what()));
  } catch (const pqxx::failure& f) {
    throw Datenbankfehler(verbindungsmeldung(verbindung, f.what()));
  }
}

std::string serverfehler(const std::string& verbindung, const std::string& text) {
  return "Der Archivserver " + servername(verbindung) + " hat den Befehl abgelehnt:\n" + text;
}

}  // namespace

std::string servername(const std::string& verbindung) {
  const auto werte = teile(verbindung);
  auto wert = [&](const char* name, const char* vorgabe) {
    const auto it = werte.find(name);
    return it == werte.end() || it->second.empty() ? std::string(vorgabe) : it->second;
  };
  return "\"" + wert("host", "localhost") + ":" + wert("port", "5432") + "/" + wert("dbname", "(Vorgabe)") + "\"";
}

std::string verbindungsmeldung(const std::string& verbindung, const std::string& fehlertext) {
  const auto werte = teile(verbindung);
  const auto benutzer = werte.count("user") ? werte.at("user") : std::string();
  const std::string server = servername(verbindung);
  if (werte.empty())
    return "Die Verbindungsangabe zum Archivserver ist nicht lesbar. Bitte prüfen Sie den Eintrag "
           "[Archiv] Server in der Datei \"inst.ini\" (Beispiel: host=akten.example port=5432 "
           "dbname=varnelo user=buero).";
  const PGPing antwort = PQping(verbindung.c_str());
  if (std::string tls = tlsMeldung(werte, server, antwort); !tls.empty()) return tls;
  switch (antwort) {
    case PQPING_NO_RESPONSE:
    case PQPING_NO_ATTEMPT:
      return "Der Archivserver " + server + " ist nicht erreichbar.\nBitte prüfen Sie, ob der Server "
             "läuft und über das Netz erreichbar ist, und wiederholen Sie dann den Befehl. Wenden Sie "
             "sich sonst an Ihre Systembetreuung.";
    case PQPING_REJECT:
      return "Der Archivserver " + server + " nimmt zurzeit keine Verbindungen an (er startet oder "
             "wird gerade beendet).\nBitte wiederholen Sie den Befehl in einigen Minuten.";
    default: break;
  }
  if (fehlertext.find("does not exist") != std::string::npos && fehlertext.find("database") != std::string::npos)
    return "Auf dem Archivserver " + server + " gibt es die Datenbank nicht.\nBitte lassen Sie sie "
           "von Ihrer Systembetreuung anlegen (createdb) oder prüfen Sie den Namen in [Archiv] Server "
           "der Datei \"inst.ini\".";
  return "Die Anmeldung am Archivserver " + server +
         (benutzer.empty() ? std::string() : " als Benutzer \"" + benutzer + "\"") +
         " ist fehlgeschlagen.\nBitte tragen Sie Ihr Passwort in die Datei \".pgpass\" in Ihrem "
         "persönlichen Ordner ein (eine Zeile Server:Port:Datenbank:Benutzer:Passwort, nur für Sie "
         "lesbar: chmod 600 ~/.pgpass) oder fragen Sie Ihre Systembetreuung nach dem Zugang.";
}

void mitServer(const std::string& verbindung, const std::function<void(pqxx::connection_base&)>& arbeit) {
  Pool& p = pool();
  for (int versuch = 0;; ++versuch) {
    std::unique_ptr<pqxx::connection> c;
    bool schemaDa = false;
    {
      std::lock_guard<std::mutex> g(p.sperre);
      auto& frei = p.frei[verbindung];
      if (!frei.empty()) {
        c = std::move(frei.back());
        frei.pop_back();
      }
      schemaDa = p.schemaGeprueft[verbindung];
    }
    const bool ausDemPool = c != nullptr;
    try {
      if (!c) c = verbinde(verbindung);
      if (!schemaDa) {
        sichereSchema(*c);
        std::lock_guard<std::mutex> g(p.sperre);
        p.schemaGeprueft[verbindung] = true;
      }
      arbeit(*c);
    } catch (const pqxx::in_doubt_error&) {
      throw Datenbankfehler("Die Verbindung zum Archivserver " + servername(verbindung) +
                            " brach beim Abschließen ab; ob der letzte Befehl ausgeführt wurde, ist "
                            "nicht bekannt. Bitte öffnen Sie die Liste neu und prüfen Sie ihn.");
    } catch (const pqxx::broken_connection& f) {
      // A kept connection may have outlived a restart of the server: one fresh try.
      if (ausDemPool && versuch == 0) continue;
      throw Datenbankfehler(verbindungsmeldung(verbindung, f.what()));
    } catch (const pqxx::insufficient_privilege& f) {
      const auto werte = teile(verbindung);
      const std::string benutzer = werte.count("user") ? werte.at("user") : std::string();
      throw Datenbankfehler("Der Benutzer" + (benutzer.empty() ? std::string() : " \"" + benutzer + "\"") +
                            " darf auf dem Archivserver " + servername(verbindung) +
                            " das Archiv nicht anlegen oder ändern.\nBitte lassen Sie ihm von Ihrer Systembetreuung "
                            "die Datenbank übertragen (createdb -O BENUTZER) oder die nötigen Rechte geben.\n(" +
                            f.what() + ")");
    } catch (const pqxx::sql_error& f) {
      throw Datenbankfehler(serverfehler(verbindung, f.what()));
    } catch (const pqxx::failure& f) {
      throw Datenbankfehler(serverfehler(verbindung, f.what()));
    } catch (const pqxx::usage_error& f) {
      throw Datenbankfehler(serverfehler(verbindung, f.what()));
    }
    std::lock_guard<std::mutex> g(p.sperre);
    if (c->is_open()) p.frei[verbindung].push_back(std::move(c));
    return;
  }
}

bool nenntPasswort(const std::string& verbindung) {
  const auto werte = teile(verbindung);
  const auto it = werte.find("password");
  return it != werte.end() && !it->second.empty();
}

std::string passwortmeldung() {
  return "Die Verbindungsangabe enthält ein Passwort. Es gehört nicht in die Einstellungen, sondern in die "
         "Datei \".pgpass\" in Ihrem persönlichen Ordner. Bitte entfernen Sie \"password=...\" aus der Angabe.";
}

std::string pruefeArchivserver(const std::string& verbindung) {
  if (teile(verbindung).empty()) throw Datenbankfehler(verbindungsmeldung(verbindung, ""));
  if (nenntPasswort(verbindung))
    throw Datenbankfehler(passwortmeldung());
  std::string ergebnis;
  mitServer(verbindung, [&](pqxx::connection_base& c) {
    // Checked again even when this process has seen the schema: the test must say what is
    // there now.
    sichereSchema(c);
    pqxx::read_transaction t(c);
    const pqxx::result r = t.exec("SELECT current_user, (SELECT count(*) FROM " + serverbezeichner(c, "Archiv") +
                                  "), (SELECT count(*) FROM " + serverbezeichner(c, "Inhalt_Feld") + ")");
    ergebnis = "Die Verbindung zum Archivserver " + servername(verbindung) + " steht.\nAngemeldet als \"" +
               r[0][0].as<std::string>() + "\"; das Archiv (Aufbau " + std::to_string(serverSchemaversion) +
               ") ist eingerichtet und hält " + r[0][2].as<std::string>() + " Schilder und Vorlagen in " +
               r[0][1].as<std::string>() + " Archiven.";
  });
  return ergebnis;
}

void trenneServer() {
  Pool& p = pool();
  std::lock_guard<std::mutex> g(p.sperre);
  p.frei.clear();
  p.schemaGeprueft.clear();
}

}  // namespace varnelo::storage
