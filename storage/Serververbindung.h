#pragma once
// Connections to the archive server (libpqxx over libpq). A connection string names the server
// the way libpq reads it ("host=akten.example port=5432 dbname=varnelo user=buero"); the
// password never appears in it but comes from libpq's own sources (~/.pgpass, PGPASSFILE,
// Kerberos or peer authentication). Connections are kept for the process and lent out one per
// operation; one that broke is dropped, so the next command connects afresh.
//
// No call waits without end: connecting has a limit (unless the string names its own
// connect_timeout), TCP keep-alives find a dead line, and the server gives up waiting for a
// lock or a statement after the limits of Serverfristen.h, each with a German message naming the
// server.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "storage/Datenbankfehler.h"
#include "storage/Serverfristen.h"

namespace pqxx {
class connection_base;
class transaction_base;
}  // namespace pqxx

namespace varnelo::storage {

// How the user sees the server in messages: host, port, database and user of the connection
// string (never a password it might hold). "host:port/dbname".
std::string servername(const std::string& verbindung);

// The German text for a failed connection: unreachable, login refused, database missing.
std::string verbindungsmeldung(const std::string& verbindung, const std::string& fehlertext);

// Runs the work with a connection to the server whose schema is in place; a connection from
// the pool that turns out to be broken (the server restarted) is replaced once by a fresh one.
// Every failure of the server arrives as Datenbankfehler with a German text. A write ends with
// abschliessen() instead of commit(): when the reply to COMMIT is lost, mitServer asks the server
// what became of the transaction and returns normally when it was committed; a write found not
// committed is a Datenbankfehler, one whose outcome stays unknown an Ausgangunbekannt.
void mitServer(const std::string& verbindung, const std::function<void(pqxx::connection_base&)>& arbeit);

// Commits the write transaction of a mitServer work so that its outcome can be found out.
void abschliessen(pqxx::transaction_base& t);

// While a call of the window program waits for the server, it runs through this: the program
// sets one that keeps its window alive and shows that it waits (the call runs on another thread
// meanwhile). Without one, or on another thread than the one that set it, the call runs as is.
using Warteanzeige = std::function<void(const std::string& server, const std::function<void()>& arbeit)>;
void setzeWarteanzeige(Warteanzeige anzeige);
// The same for the thread given (one set before the server code was loaded).
void setzeWarteanzeige(Warteanzeige anzeige, std::thread::id faden);

// True when the connection string carries a password: it belongs into ~/.pgpass, never into a
// settings file. Every connection is refused then, with passwortmeldung().
bool nenntPasswort(const std::string& verbindung);
// What the user is told then.
std::string passwortmeldung();

// Every connection with this string is refused with that message from now on (a setting that
// may not be used as it stands).
void verweigereVerbindung(const std::string& verbindung, const std::string& meldung);

// "Verbindung prüfen": reachable, logged in, schema present or created now. The German
// description of what was found; Datenbankfehler with the reason otherwise.
std::string pruefeArchivserver(const std::string& verbindung);

// Closes the kept connections that have not been used for that long (the window program asks
// now and then, so that an idle workstation holds no connections).
void schliesseRuhendeVerbindungen(std::chrono::seconds ruhe);

// Closes the kept connections (tests that stop their server; the end of the process).
void trenneServer();

// How many connections this process holds to the server now, lent out or kept (tests).
int offeneVerbindungen(const std::string& verbindung);

}  // namespace varnelo::storage
