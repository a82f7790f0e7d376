/*
 * Runs database work on the archive server over a small pool of connections shared between
 * threads, and turns libpqxx's exceptions into German messages for the user. mitServer passes the
 * work to arbeiteMitServer, directly or through a waiting display; there a Leihe borrows a
 * connection or makes room for a new one, verbinde opens it, and the schema is checked before the
 * work runs. A write that ends with abschliessen leaves its transaction id behind, so that
 * erfrageAusgang can find out its outcome if the reply to COMMIT is lost. The pool's state is
 * keyed by the connection string as written and guarded by one mutex.
 */
#include "storage/Serververbindung.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <pqxx/pqxx>
#include <thread>
#include <vector>

#include "platform/kern/Zahlen.h"
#include "storage/Serverfristen.h"
#include "storage/Serverschema.h"

namespace varnelo::storage {
namespace {

using Uhr = std::chrono::steady_clock;

// A connection kept for the next operation, with the moment it was last given back.
struct Gehalten {
  std::unique_ptr<pqxx::connection> c;
  Uhr::time_point zuletzt;
};

// Few connections per server: the parallel readers of the archive list share them, and a
// workstation left alone keeps at most the idle ones until the window program closes them.
constexpr int hoechstensOffen = 2;
// When both lent connections come back, the first is kept and the second is closed.
constexpr std::size_t hoechstensRuhend = 1;

// sperre guards all the other members. The maps use the connection string unchanged as key, so two
// spellings of the same server have separate limits, schema marks and refusals.
struct Pool {
  std::mutex sperre;
  std::condition_variable frei_geworden;
  std::map<std::string, std::vector<Gehalten>> frei;
  // Counts loans, not open connections: a Leihe whose connection is still being set up is already
  // included, so the limit also covers connections in the making.
  std::map<std::string, int> verliehen;
  // Set once sichereSchema has succeeded, which spares later operations the check; trenneServer
  // clears it.
  std::map<std::string, bool> schemaGeprueft;
  // Connection string to the message that verbinde throws instead of connecting.
  std::map<std::string, std::string> verweigert;
  Warteanzeige anzeige;
  // The thread whose operations go through anzeige; other threads work without it.
  std::thread::id anzeigeFaden;
};

// The local static is created on first use, and the language guarantees that concurrent first
// calls create it once.
Pool& pool() {
  static Pool p;
  return p;
}

// The named parts of the connection string; empty when it cannot be read.
std::map<std::string, std::string> teile(const std::string& verbindung) {
  // libpq fills in just the options the string itself names, no defaults. An empty string
  // therefore yields an empty map as well, and callers treat that like an unreadable one.
  std::map<std::string, std::string> werte;
  char* fehler = nullptr;
  PQconninfoOption* optionen = PQconninfoParse(verbindung.c_str(), &fehler);
  // On a parse error libpq allocates the message and leaves it to the caller to free.
  if (fehler) PQfreemem(fehler);
  if (!optionen) return werte;
  for (PQconninfoOption* o = optionen; o->keyword; ++o)
    if (o->val) werte[o->keyword] = o->val;
  PQconninfoFree(optionen);
  return werte;
}

// A key=value string of libpq (a URI of the user's becomes one too).
std::string alsVerbindungstext(const std::map<std::string, std::string>& werte) {
  std::string aus;
  for (const auto& [name, wert] : werte) {
    if (!aus.empty()) aus += ' ';
    aus += name + "='";
    for (char ch : wert) {
      if (ch == '\'' || ch == '\\') aus += '\\';
      aus += ch;
    }
    aus += '\'';
  }
  return aus;
}

// The two lists hold pointers into werte and end with a null pointer, as libpq expects. The last
// argument 0 keeps dbname from being expanded as a connection string of its own.
PGPing ping(const std::map<std::string, std::string>& werte) {
  std::vector<const char*> namen, inhalte;
  for (const auto& [name, wert] : werte) {
    namen.push_back(name.c_str());
    inhalte.push_back(wert.c_str());
  }
  namen.push_back(nullptr);
  inhalte.push_back(nullptr);
  return PQpingParams(namen.data(), inhalte.data(), 0);
}

// Whether the server answers a connection made of these parts, with some of them changed. These
// probes weaken TLS, so they carry nothing of the user's: a placeholder password keeps libpq from
// taking the real one from ~/.pgpass or PGPASSWORD (an empty value would not), and placeholder
// user and database names keep the login's names off an unchecked line. A server answers a ping
// whatever names it is given.
PGPing probe(std::map<std::string, std::string> werte, const std::map<std::string, std::string>& anders) {
  for (const auto& [name, wert] : anders) werte[name] = wert;
  // Set after the changes from anders, so no caller can put real login data back into a probe.
  werte["password"] = "kein-passwort";
  werte["user"] = "varnelo-pruefung";
  werte["dbname"] = "varnelo-pruefung";
  return ping(mitFristen(std::move(werte)));
}

// With the other modes, or none named, libpq either accepts an unencrypted connection or uses no
// TLS at all, so a missing answer cannot come from a demand for TLS.
bool verlangtTls(const std::map<std::string, std::string>& werte) {
  const auto it = werte.find("sslmode");
  return it != werte.end() && (it->second == "require" || it->second == "verify-ca" || it->second == "verify-full");
}

std::string zertifikatsmeldung(const std::string& server) {
  return "Der Archivserver " + server +
         " hat sich mit einem Zertifikat ausgewiesen, das nicht geprüft werden "
         "konnte: es ist nicht von der Stelle beglaubigt, deren Stammzertifikat die Verbindungsangabe nennt "
         "(sslrootcert), oder es lautet auf einen anderen Servernamen.\nDie Verbindung wurde deshalb nicht "
         "aufgebaut. Bitte prüfen Sie mit Ihrer Systembetreuung das Stammzertifikat und den Servernamen im "
         "Eintrag [Archiv] Server der Datei \"inst.ini\".";
}

// When the connection asks for TLS and the server did not answer it (antwort: the ping with the
// connection as given): what went wrong, found by asking the server again with less (libpq's
// own texts depend on the user's language). Empty when TLS is not the cause.
std::string tlsMeldung(const std::map<std::string, std::string>& werte, const std::string& server, PGPing antwort) {
  // Narrows the cause down step by step. For sslmode=verify-full and a certificate of an unknown
  // issuer, the first probe is answered: certificate message. If the server has no TLS, just the
  // second is answered: message about missing encryption. If the host is down, neither is, and the
  // empty result lets the caller report it as unreachable.
  if (!verlangtTls(werte) || antwort != PQPING_NO_RESPONSE) return {};
  const auto stamm = werte.find("sslrootcert");
  // at() cannot throw here, since verlangtTls has just found sslmode.
  const bool pruefen = werte.at("sslmode") != "require";
  if (pruefen && stamm != werte.end() && !stamm->second.empty() && access(stamm->second.c_str(), R_OK) != 0)
    return "Die Datei mit dem Stammzertifikat \"" + stamm->second + "\", mit dem das Zertifikat des Archivservers " +
           server +
           " geprüft werden soll, fehlt oder ist nicht lesbar.\nBitte legen Sie sie dort ab (Ihre "
           "Systembetreuung hat sie) oder berichtigen Sie sslrootcert in [Archiv] Server der Datei \"inst.ini\".";
  // TLS without checking the certificate (a root certificate that cannot exist, as libpq would
  // check against one that does): answered, so the certificate is what failed.
  if (probe(werte, {{"sslmode", "require"}, {"sslrootcert", "/dev/null/keines"}}) != PQPING_NO_RESPONSE)
    return zertifikatsmeldung(server);
  // Not even unencrypted (asked only now, of a server that took no TLS): out of reach, not a TLS
  // matter.
  if (probe(werte, {{"sslmode", "disable"}}) == PQPING_NO_RESPONSE) return {};
  return "Der Archivserver " + server +
         " bietet keine verschlüsselte Verbindung (TLS) an; die "
         "Verbindungsangabe verlangt aber eine (sslmode=" +
         werte.at("sslmode") +
         "), darum wurde keine "
         "Verbindung aufgebaut.\nBitte lassen Sie von Ihrer Systembetreuung TLS auf dem Server einschalten "
         "oder prüfen Sie den Eintrag [Archiv] Server in der Datei \"inst.ini\".";
}

std::string zeitueberschreitung(const std::string& verbindung, int sekundenGewartet) {
  return "Der Archivserver " + servername(verbindung) + " hat sich beim Verbinden nicht innerhalb von " +
         std::to_string(sekundenGewartet) +
         " Sekunden gemeldet; das Programm wartet nicht länger.\nBitte "
         "prüfen Sie, ob der Server läuft und über das Netz erreichbar ist, und wiederholen Sie dann den "
         "Befehl. Wenden Sie sich sonst an Ihre Systembetreuung.";
}

// Opens a new connection, or throws a Datenbankfehler with a text for the user. Passwords in the
// string and refused strings are turned away before anything goes over the network.
std::unique_ptr<pqxx::connection> verbinde(const std::string& verbindung) {
  if (nenntPasswort(verbindung)) throw Datenbankfehler(passwortmeldung());
  {
    Pool& p = pool();
    // Held just for the lookup; connecting can take seconds, and other threads need the pool
    // meanwhile.
    std::lock_guard<std::mutex> g(p.sperre);
    if (const auto it = p.verweigert.find(verbindung); it != p.verweigert.end()) throw Datenbankfehler(it->second);
  }
  const auto werte = teile(verbindung);
  // With nothing parsed, verbindungsmeldung returns its text about the unreadable setting without
  // contacting a server.
  if (werte.empty()) throw Datenbankfehler(verbindungsmeldung(verbindung, ""));
  const auto gegeben = mitFristen(werte);
  const auto beginn = Uhr::now();
  try {
    auto c = std::make_unique<pqxx::connection>(alsVerbindungstext(gegeben));
    // Texts travel as UTF-8 in both directions, whatever encoding the database or the environment
    // sets.
    c->set_client_encoding("UTF8");
    return c;
  } catch (const pqxx::failure& f) {
    // Out of time: said so at once, without asking the silent server again.
    const int frist = static_cast<int>(platform::leseGanzzahl(gegeben.at("connect_timeout")));
    // The 250 ms let a timeout that ends slightly early still count: with a limit of 10 seconds, a
    // failure after 9750 ms is reported as a timeout. A limit of 0 means libpq waits without one,
    // so the check is skipped.
    if (frist > 0 && Uhr::now() - beginn >= std::chrono::milliseconds(frist * 1000 - 250))
      throw Datenbankfehler(zeitueberschreitung(verbindung, frist));
    throw Datenbankfehler(verbindungsmeldung(verbindung, f.what()));
  }
}

std::string serverfehler(const std::string& verbindung, const std::string& text) {
  return "Der Archivserver " + servername(verbindung) + " hat den Befehl abgelehnt:\n" + text;
}

std::string abbruchmeldung(const std::string& verbindung) {
  return "Die Verbindung zum Archivserver " + servername(verbindung) +
         " ist abgebrochen (der Server wurde "
         "neu gestartet oder beendet, oder das Netz ist unterbrochen). Der Befehl wurde nicht ausgeführt, es "
         "wurde nichts geändert.\nBitte wiederholen Sie ihn; wenn der Server nicht erreichbar bleibt, wenden "
         "Sie sich an Ihre Systembetreuung.";
}

// The transaction a write is committing, for finding out its outcome when the reply is lost.
struct Abschluss {
  // True from just before COMMIT until its reply has arrived; if COMMIT throws, it stays true and
  // tells arbeiteMitServer that the ids below can be asked about.
  bool offen = false;
  long long transaktion = 0;
  // Process id of the server session that ran the transaction.
  int sitzung = 0;
};
// Links abschliessen, which receives no more than the transaction, to the record in
// arbeiteMitServer. Being per thread, it needs the commit to happen on the thread that runs the
// work; outside an operation it is null.
thread_local Abschluss* laufenderAbschluss = nullptr;

// Unbekannt covers both a server that stayed out of reach and one that no longer knows the
// transaction.
enum class Ausgang { Bestaetigt, Verworfen, Unbekannt };

// Asks the server, over a new connection, what became of the transaction; a session that still
// holds it open (COMMIT never arrived, the server has not noticed the lost line) is ended, so that
// the answer is final. Tries until the lock limit is over.
Ausgang erfrageAusgang(const std::string& verbindung, const Abschluss& a) {
  // The outer loop reconnects after a failure, the inner one polls over a working connection; both
  // end at the same moment. The outer body runs at least once.
  const auto ende = Uhr::now() + serverfristen().sperre;
  do {
    try {
      auto c = verbinde(verbindung);
      // Without a transaction block each poll stands alone; inside one, PostgreSQL would keep
      // showing the same snapshot of pg_stat_activity.
      pqxx::nontransaction n(*c);
      while (Uhr::now() < ende) {
        const pqxx::result r = n.exec_params("SELECT txid_status($1)", a.transaktion);
        // NULL means the transaction is too old for the server to still have its status.
        if (r[0][0].is_null()) return Ausgang::Unbekannt;
        const std::string status = r[0][0].as<std::string>();
        if (status == "committed") return Ausgang::Bestaetigt;
        if (status == "aborted") return Ausgang::Verworfen;
        // Reached while the transaction is still in progress. The process id alone could by now
        // belong to another session, so the transaction id must match too. txid_current counts in
        // 64 bits and backend_xid in 32, hence the modulo: 4294967300 is compared as 4.
        n.exec_params("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid = $1 AND "
                      "backend_xid::text = ($2::bigint % 4294967296)::text",
                      a.sitzung, a.transaktion);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    } catch (const Datenbankfehler&) {
    } catch (const pqxx::failure&) {
    }
    // A pause before the next connection attempt, so that a server that is restarting is not asked
    // without a break.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  } while (Uhr::now() < ende);
  return Ausgang::Unbekannt;
}

// A connection lent out for one operation, given back (or closed) at its end.
class Leihe {
 public:
  // Waits, without a time limit, until a connection is idle or fewer than two are lent. If none is
  // idle, c stays null and the borrower opens the connection itself, outside the lock. As idle
  // ones are taken first, idle and lent together stay within hoechstensOffen.
  explicit Leihe(const std::string& verbindung) : verbindung_(verbindung) {
    Pool& p = pool();
    std::unique_lock<std::mutex> g(p.sperre);
    p.frei_geworden.wait(g, [&] { return !p.frei[verbindung_].empty() || p.verliehen[verbindung_] < hoechstensOffen; });
    auto& frei = p.frei[verbindung_];
    if (!frei.empty()) {
      c = std::move(frei.back().c);
      frei.pop_back();
    }
    ++p.verliehen[verbindung_];
    // Lets arbeiteMitServer tell a kept connection that may have gone stale from one it opened
    // itself.
    ausDemPool = c != nullptr;
  }
  ~Leihe() {
    Pool& p = pool();
    // Declared outside the locked block, so that a connection to be closed is destroyed after the
    // mutex is released and closing it holds up no other thread.
    std::unique_ptr<pqxx::connection> schliessen;
    {
      std::lock_guard<std::mutex> g(p.sperre);
      --p.verliehen[verbindung_];
      auto& frei = p.frei[verbindung_];
      // Kept if the borrower asked for it, it is still open and no other one is idle; otherwise it
      // is closed.
      if (c && behalten && c->is_open() && frei.size() < hoechstensRuhend) frei.push_back({std::move(c), Uhr::now()});
      else schliessen = std::move(c);
    }
    p.frei_geworden.notify_one();
  }
  Leihe(const Leihe&) = delete;
  Leihe& operator=(const Leihe&) = delete;

  std::unique_ptr<pqxx::connection> c;
  bool ausDemPool = false;
  // False unless the borrower sets it, so a connection left by an unexpected exception is closed
  // rather than reused.
  bool behalten = false;

 private:
  std::string verbindung_;
};

// Kept connections of a server that went through a restart are all dead.
void vergesseRuhende(const std::string& verbindung) {
  Pool& p = pool();
  // Takes the connections over under the lock; they are closed when this vector goes out of scope,
  // after the lock is gone.
  std::vector<Gehalten> weg;
  {
    std::lock_guard<std::mutex> g(p.sperre);
    weg.swap(p.frei[verbindung]);
  }
  p.frei_geworden.notify_all();
}

// Runs arbeit on a borrowed connection. If a kept connection turns out to be broken, arbeit runs a
// second time from the start, so it must overwrite its results rather than add to them. Apart from
// that one repeat, each pass ends in a return or an exception.
void arbeiteMitServer(const std::string& verbindung, const std::function<void(pqxx::connection_base&)>& arbeit) {
  Pool& p = pool();
  for (int versuch = 0;; ++versuch) {
    // Created anew in each pass: the continue below destroys it first, which frees its place
    // before the next pass borrows again.
    Leihe leihe(verbindung);
    bool schemaDa = false;
    {
      std::lock_guard<std::mutex> g(p.sperre);
      // Two threads may both find false here and both check; sichereSchema makes one wait for the
      // other, so this does no harm.
      schemaDa = p.schemaGeprueft[verbindung];
    }
    Abschluss abschluss;
    laufenderAbschluss = &abschluss;
    // Clears the pointer however the pass is left, before abschluss itself goes out of scope.
    struct Zuruecksetzen {
      ~Zuruecksetzen() { laufenderAbschluss = nullptr; }
    } zuruecksetzen;
    try {
      if (!leihe.c) leihe.c = verbinde(verbindung);
      if (!schemaDa) {
        sichereSchema(*leihe.c);
        std::lock_guard<std::mutex> g(p.sperre);
        p.schemaGeprueft[verbindung] = true;
      }
      arbeit(*leihe.c);
    } catch (const pqxx::in_doubt_error&) {
      // The commit did not go through abschliessen, so there is no transaction id to ask about.
      if (!abschluss.offen)
        throw Datenbankfehler("Die Verbindung zum Archivserver " + servername(verbindung) +
                              " brach beim Abschließen ab; ob der letzte Befehl ausgeführt wurde, ist "
                              "nicht bekannt. Bitte öffnen Sie die Liste neu und prüfen Sie ihn.");
      // The query opens its own connection through verbinde, outside the pool's limit, because
      // this pass still holds its loan.
      switch (erfrageAusgang(verbindung, abschluss)) {
        case Ausgang::Bestaetigt:
          // The change is stored and just the reply was lost, so this counts as success. The
          // broken connection is not marked for keeping.
          return;
        case Ausgang::Verworfen:
          throw Datenbankfehler("Die Verbindung zum Archivserver " + servername(verbindung) +
                                " brach beim Abschließen ab; der Server hat die Änderung daraufhin verworfen, "
                                "es wurde nichts gespeichert.\nBitte wiederholen Sie den Befehl.");
        case Ausgang::Unbekannt:
          throw Ausgangunbekannt("Die Verbindung zum Archivserver " + servername(verbindung) +
                                 " brach beim Abschließen ab, und der Server war seither nicht zu erreichen: ob "
                                 "die Änderung gespeichert wurde, ist nicht bekannt.\nBitte sehen Sie im Archiv "
                                 "nach, sobald der Server wieder erreichbar ist.");
      }
    } catch (const pqxx::broken_connection&) {
      // A kept connection may have outlived a restart of the server, and so have the others
      // kept beside it: one fresh try.
      if (leihe.ausDemPool && versuch == 0) {
        // Empties the pool so that the second pass does not pick up another dead connection.
        // versuch is 1 by then, so a further break is reported to the user.
        vergesseRuhende(verbindung);
        continue;
      }
      throw Datenbankfehler(abbruchmeldung(verbindung));
    } catch (const pqxx::insufficient_privilege& f) {
      // The server refused the command, but the session still works and can be kept. This handler
      // has to precede the one for sql_error, its base class, which would otherwise catch the
      // exception first.
      leihe.behalten = leihe.c && leihe.c->is_open();
      const auto werte = teile(verbindung);
      const std::string benutzer = werte.count("user") ? werte.at("user") : std::string();
      throw Datenbankfehler("Der Benutzer" + (benutzer.empty() ? std::string() : " \"" + benutzer + "\"") +
                            " darf auf dem Archivserver " + servername(verbindung) +
                            " das Archiv nicht anlegen oder ändern.\nBitte lassen Sie ihm von Ihrer Systembetreuung "
                            "die Datenbank übertragen (createdb -O BENUTZER) oder die nötigen Rechte geben.\n(" +
                            f.what() + ")");
    } catch (const pqxx::sql_error& f) {
      leihe.behalten = leihe.c && leihe.c->is_open();
      // A time limit that ran out also arrives as an SQL error; fristmeldung recognises it by its
      // code, and an empty result means an ordinary error.
      if (std::string frist = fristmeldung(verbindung, f.sqlstate()); !frist.empty()) throw Datenbankfehler(frist);
      throw Datenbankfehler(serverfehler(verbindung, f.what()));
    } catch (const pqxx::failure& f) {
      // A lost line can also surface as a plain failure; the state of the connection decides
      // between the two messages.
      if (leihe.c && !leihe.c->is_open()) throw Datenbankfehler(abbruchmeldung(verbindung));
      throw Datenbankfehler(serverfehler(verbindung, f.what()));
    } catch (const pqxx::usage_error& f) {
      // usage_error does not derive from pqxx::failure, so the handler above does not cover it.
      throw Datenbankfehler(serverfehler(verbindung, f.what()));
    }
    leihe.behalten = true;
    return;
  }
}

}  // namespace

// For messages: host=db1 dbname=akten gives "db1:5432/akten", quotes included. Neither user nor
// password appears.
std::string servername(const std::string& verbindung) {
  const auto werte = teile(verbindung);
  auto wert = [&](const char* name, const char* vorgabe) {
    const auto it = werte.find(name);
    return it == werte.end() || it->second.empty() ? std::string(vorgabe) : it->second;
  };
  return "\"" + wert("host", "localhost") + ":" + wert("port", "5432") + "/" + wert("dbname", "(Vorgabe)") + "\"";
}

// Finds the cause of a failed connection by asking the server again, which can take up to three
// pings, each with its own time limit. The TLS check comes first, because a TLS failure also looks
// like a server that does not answer.
std::string verbindungsmeldung(const std::string& verbindung, const std::string& fehlertext) {
  const auto werte = teile(verbindung);
  const auto benutzer = werte.count("user") ? werte.at("user") : std::string();
  const std::string server = servername(verbindung);
  if (werte.empty())
    return "Die Verbindungsangabe zum Archivserver ist nicht lesbar. Bitte prüfen Sie den Eintrag "
           "[Archiv] Server in der Datei \"inst.ini\" (Beispiel: host=akten.example port=5432 "
           "dbname=varnelo user=buero).";
  const PGPing antwort = ping(mitFristen(werte));
  if (std::string tls = tlsMeldung(werte, server, antwort); !tls.empty()) return tls;
  switch (antwort) {
    case PQPING_NO_RESPONSE:
    case PQPING_NO_ATTEMPT:
      return "Der Archivserver " + server +
             " ist nicht erreichbar.\nBitte prüfen Sie, ob der Server "
             "läuft und über das Netz erreichbar ist, und wiederholen Sie dann den Befehl. Wenden Sie "
             "sich sonst an Ihre Systembetreuung.";
    case PQPING_REJECT:
      return "Der Archivserver " + server +
             " nimmt zurzeit keine Verbindungen an (er startet oder "
             "wird gerade beendet).\nBitte wiederholen Sie den Befehl in einigen Minuten.";
    default:
      // The server accepts connections, so the cause lies in the database name, the number of
      // connections or the login, and the error text has to decide.
      break;
  }
  // Both phrases are required, since a missing role is also reported as "does not exist" and
  // belongs to the login message at the end.
  if (fehlertext.find("does not exist") != std::string::npos && fehlertext.find("database") != std::string::npos)
    return "Auf dem Archivserver " + server +
           " gibt es die Datenbank nicht.\nBitte lassen Sie sie "
           "von Ihrer Systembetreuung anlegen (createdb) oder prüfen Sie den Namen in [Archiv] Server "
           "der Datei \"inst.ini\".";
  if (fehlertext.find("too many clients") != std::string::npos ||
      fehlertext.find("remaining connection slots") != std::string::npos)
    return "Der Archivserver " + server +
           " nimmt keine weiteren Verbindungen an: alle sind belegt.\nBitte "
           "wiederholen Sie den Befehl in einigen Minuten; bleibt es dabei, lassen Sie von Ihrer "
           "Systembetreuung max_connections des Servers erhöhen.";
  return "Die Anmeldung am Archivserver " + server +
         (benutzer.empty() ? std::string() : " als Benutzer \"" + benutzer + "\"") +
         " ist fehlgeschlagen.\nBitte tragen Sie Ihr Passwort in die Datei \".pgpass\" in Ihrem "
         "persönlichen Ordner ein (eine Zeile Server:Port:Datenbank:Benutzer:Passwort, nur für Sie "
         "lesbar: chmod 600 ~/.pgpass) oder fragen Sie Ihre Systembetreuung nach dem Zugang.";
}

// Commits in place of a plain commit() so that the outcome can be found out later. The ids must be
// fetched before COMMIT, because after a lost reply this session can no longer be asked.
// txid_current also assigns an id if the transaction has none yet.
void abschliessen(pqxx::transaction_base& t) {
  const pqxx::result r = t.exec("SELECT txid_current(), pg_backend_pid()");
  if (laufenderAbschluss) {
    laufenderAbschluss->transaktion = r[0][0].as<long long>();
    laufenderAbschluss->sitzung = r[0][1].as<int>();
    // Set last, when both ids are known; a failure of the query above thus leaves no half-filled
    // record marked as open.
    laufenderAbschluss->offen = true;
  }
  t.commit();
  if (laufenderAbschluss) laufenderAbschluss->offen = false;
}

void setzeWarteanzeige(Warteanzeige anzeige) { setzeWarteanzeige(std::move(anzeige), std::this_thread::get_id()); }

// Display and thread change together under the lock. An empty anzeige switches the display off.
void setzeWarteanzeige(Warteanzeige anzeige, std::thread::id faden) {
  Pool& p = pool();
  std::lock_guard<std::mutex> g(p.sperre);
  p.anzeige = std::move(anzeige);
  p.anzeigeFaden = faden;
}

void mitServer(const std::string& verbindung, const std::function<void(pqxx::connection_base&)>& arbeit) {
  Pool& p = pool();
  // Copied under the lock and called without it: arbeiteMitServer locks the same mutex, which
  // cannot be locked twice by one thread.
  Warteanzeige anzeige;
  {
    std::lock_guard<std::mutex> g(p.sperre);
    if (p.anzeige && p.anzeigeFaden == std::this_thread::get_id()) anzeige = p.anzeige;
  }
  if (!anzeige) return arbeiteMitServer(verbindung, arbeit);
  // The function handed over refers to this call's parameters, so the display must have finished
  // running it before it returns.
  anzeige(servername(verbindung), [&] { arbeiteMitServer(verbindung, arbeit); });
}

// An empty password= counts as none. As libpq does the parsing, a password inside a URI is found
// too.
bool nenntPasswort(const std::string& verbindung) {
  const auto werte = teile(verbindung);
  const auto it = werte.find("password");
  return it != werte.end() && !it->second.empty();
}

std::string passwortmeldung() {
  return "Die Verbindungsangabe enthält ein Passwort. Es gehört nicht in die Einstellungen, sondern in die "
         "Datei \".pgpass\" in Ihrem persönlichen Ordner. Bitte entfernen Sie \"password=...\" aus der Angabe.";
}

// Applies to connections opened from now on; a later call for the same string replaces the
// message, and trenneServer leaves it in place.
void verweigereVerbindung(const std::string& verbindung, const std::string& meldung) {
  Pool& p = pool();
  std::lock_guard<std::mutex> g(p.sperre);
  p.verweigert[verbindung] = meldung;
}

std::string pruefeArchivserver(const std::string& verbindung) {
  // Checked first because nenntPasswort finds no password in an unreadable string and would let it
  // pass.
  if (teile(verbindung).empty()) throw Datenbankfehler(verbindungsmeldung(verbindung, ""));
  if (nenntPasswort(verbindung)) throw Datenbankfehler(passwortmeldung());
  std::string ergebnis;
  bool verschluesselt = false;
  mitServer(verbindung, [&](pqxx::connection_base& c) {
    // Checked again even when this process has seen the schema: the test must say what is
    // there now.
    sichereSchema(c);
    // sichereSchema has ended its own transaction by now; a connection can hold one at a time.
    // This one just reads, so it is left to end without a commit.
    pqxx::read_transaction t(c);
    const pqxx::result r = t.exec("SELECT current_user, (SELECT count(*) FROM " + serverbezeichner(c, "Archiv") +
                                  "), (SELECT count(*) FROM " + serverbezeichner(c, "Inhalt_Feld") +
                                  "), COALESCE((SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()), false)");
    // Assigned, not appended, so a repeat over a fresh connection does not double the text.
    ergebnis = "Die Verbindung zum Archivserver " + servername(verbindung) + " steht.\nAngemeldet als \"" +
               r[0][0].as<std::string>() + "\"; das Archiv (Aufbau " + std::to_string(serverSchemaversion) +
               ") ist eingerichtet und hält " + r[0][2].as<std::string>() + " Schilder und Vorlagen in " +
               r[0][1].as<std::string>() + " Archiven.";
    verschluesselt = r[0][3].as<bool>();
  });
  const auto werte = teile(verbindung);
  const auto host = werte.find("host");
  // A unix socket (a folder as host) never leaves this machine.
  const bool lokal = host != werte.end() && !host->second.empty() && host->second[0] == '/';
  // Any sslmode named in the string, even a weak one, is taken as the user's decision and brings
  // no warning.
  if (werte.find("sslmode") == werte.end() && !lokal)
    ergebnis += verschluesselt
                    ? "\n\nWarnung: Die Verbindungsangabe nennt kein sslmode. Diesmal ist die Verbindung "
                      "verschlüsselt, doch ein Server ohne TLS (oder einer, der sich als dieser ausgibt) erhielte "
                      "Passwort und Schildertexte unverschlüsselt. Bitte ergänzen Sie sslmode=verify-full "
                      "(mit sslrootcert=...), damit nur verschlüsselt und mit dem richtigen Server verbunden wird."
                    : "\n\nWarnung: Die Verbindung ist nicht verschlüsselt, weil die Verbindungsangabe kein "
                      "sslmode nennt und der Server kein TLS anbietet: Passwort und Schildertexte gehen im "
                      "Klartext über das Netz. Bitte lassen Sie TLS auf dem Server einschalten und ergänzen Sie "
                      "sslmode=verify-full (mit sslrootcert=...).";
  return ergebnis;
}

// Closes connections idle for at least ruhe: with 60 seconds, one given back 40 seconds ago stays
// and one from 90 seconds ago goes. With 0, all idle ones go. Lent connections are not touched.
void schliesseRuhendeVerbindungen(std::chrono::seconds ruhe) {
  Pool& p = pool();
  // Collects the connections so that they are closed at the end of the function, after the lock is
  // released.
  std::vector<Gehalten> weg;
  {
    std::lock_guard<std::mutex> g(p.sperre);
    const auto grenze = Uhr::now() - ruhe;
    for (auto& [verbindung, frei] : p.frei) {
      auto alt = std::stable_partition(frei.begin(), frei.end(), [&](const Gehalten& h) { return h.zuletzt > grenze; });
      std::move(alt, frei.end(), std::back_inserter(weg));
      frei.erase(alt, frei.end());
    }
  }
  p.frei_geworden.notify_all();
}

// Drops the idle connections and the schema marks, so the next operation checks the schema again.
// Lent connections carry on and may return to the pool afterwards.
void trenneServer() {
  Pool& p = pool();
  std::lock_guard<std::mutex> g(p.sperre);
  p.frei.clear();
  p.schemaGeprueft.clear();
}

int offeneVerbindungen(const std::string& verbindung) {
  Pool& p = pool();
  std::lock_guard<std::mutex> g(p.sperre);
  // One idle and one lent connection give 2; a loan still connecting is included. The lookup adds
  // an empty entry for an unknown string, so it too needs the lock.
  return static_cast<int>(p.frei[verbindung].size()) + p.verliehen[verbindung];
}

}  // namespace varnelo::storage
