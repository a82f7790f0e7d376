#pragma once
// Connections to the archive server (libpqxx over libpq). A connection string names the server
// the way libpq reads it ("host=akten.example port=5432 dbname=varnelo user=buero"); the
// password never appears in it but comes from libpq's own sources (~/.pgpass, PGPASSFILE,
// Kerberos or peer authentication). Connections are kept for the process and lent out one per
// operation; one that broke is dropped, so the next command connects afresh.
#include <functional>
#include <memory>
#include <string>

#include "storage/Datenbankfehler.h"

namespace pqxx {
class connection_base;
}

namespace varnelo::storage {

// How the user sees the server in messages: host, port, database and user of the connection
// string (never a password it might hold). "host:port/dbname".
std::string servername(const std::string& verbindung);

// The German text for a failed connection: unreachable, login refused, database missing.
std::string verbindungsmeldung(const std::string& verbindung, const std::string& fehlertext);

// Runs the work with a connection to the server whose schema is in place; a connection from
// the pool that turns out to be broken (the server restarted) is replaced once by a fresh one.
// Every failure of the server arrives as Datenbankfehler with a German text.
void mitServer(const std::string& verbindung, const std::function<void(pqxx::connection_base&)>& arbeit);

// True when the connection string carries a password: it belongs into ~/.pgpass, never into a
// settings file.
bool nenntPasswort(const std::string& verbindung);
// What the user is told then.
std::string passwortmeldung();

// "Verbindung prüfen": reachable, logged in, schema present or created now. The German
// description of what was found; Datenbankfehler with the reason otherwise.
std::string pruefeArchivserver(const std::string& verbindung);

// Closes the kept connections (tests that stop their server; the end of the process).
void trenneServer();

}  // namespace varnelo::storage
