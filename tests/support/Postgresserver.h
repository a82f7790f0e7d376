#pragma once
// A PostgreSQL server of the tests' own: initdb and pg_ctl into a fresh temporary folder, reached
// only through a unix socket in that folder (no port to collide with another run), stopped and
// removed again at the end. The server refuses to run as root, so under root it runs as the
// unprivileged user "nobody" (runuser). Each test asks for a database of its own.
#include <string>

namespace varnelo::test {

class Postgresserver {
 public:
  // Starts the server; verfuegbar() tells whether that worked and grund() why not.
  Postgresserver();
  ~Postgresserver();
  Postgresserver(const Postgresserver&) = delete;
  Postgresserver& operator=(const Postgresserver&) = delete;

  bool verfuegbar() const { return laeuft_; }
  const std::string& grund() const { return grund_; }
  const std::string& ordner() const { return ordner_; }

  // A new, empty database; returns its libpq connection string.
  std::string neueDatenbank();
  // The connection string of a database (no password: the test server trusts its socket).
  std::string verbindung(const std::string& datenbank) const;

  // The one role that must log in with its password (all others are trusted on the socket).
  static const char* const passwortBenutzer;
  static const char* const passwort;

  // Stops the server at once, as a crash or a pulled cable would, and starts it again.
  void stoppen();
  void starten();

  // The server of this test program, started on first use and stopped at exit.
  static Postgresserver& gemeinsam();

 private:
  std::string alsServerbenutzer(const std::string& befehl) const;
  int ausfuehren(const std::string& befehl, std::string* ausgabe = nullptr) const;
  std::string ordner_;
  std::string grund_;
  bool laeuft_ = false;
  int naechste_ = 0;
};

}  // namespace varnelo::test
