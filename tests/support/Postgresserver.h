#pragma once
// A PostgreSQL server of the tests' own: initdb and pg_ctl into a fresh temporary folder, reached
// only through a unix socket in that folder (no port to collide with another run), stopped and
// removed again at the end. The server refuses to run as root, so under root it runs as the
// unprivileged user "nobody" (runuser). Each test asks for a database of its own.
// The TLS tests ask for a server that also listens on loopback TCP, on a free port, with or
// without TLS; its certificate comes from a throw-away CA made at start (openssl).
#include <string>

namespace varnelo::test {

enum class Serverzugang {
  Socket,     // the unix socket only
  Tcp,        // also 127.0.0.1, no TLS offered
  TcpMitTls,  // also 127.0.0.1, TLS only (ssl=on, hostssl)
};

class Postgresserver {
 public:
  // Starts the server; verfuegbar() tells whether that worked and grund() why not. It takes at
  // most that many connections (three of them kept for its superuser).
  explicit Postgresserver(Serverzugang zugang = Serverzugang::Socket, int hoechstverbindungen = 60);
  ~Postgresserver();
  Postgresserver(const Postgresserver&) = delete;
  Postgresserver& operator=(const Postgresserver&) = delete;

  bool verfuegbar() const { return laeuft_; }
  const std::string& grund() const { return grund_; }
  const std::string& ordner() const { return ordner_; }

  // A new, empty database; returns its libpq connection string.
  std::string neueDatenbank();
  // A new, empty database; returns its name.
  std::string neuerDatenbankname();
  // The connection string of a database (no password: the test server trusts its socket).
  std::string verbindung(const std::string& datenbank) const;
  // The same database over loopback TCP, as host "localhost" (the name in the certificate).
  std::string netzverbindung(const std::string& datenbank) const;

  // Runs SQL in a database as the server's superuser, through the socket; the rows unaligned
  // ("a|b" per line), or psql's complaint.
  std::string abfrage(const std::string& datenbank, const std::string& sql) const;

  // What the server wrote to its log so far (over TCP it logs every login).
  std::string protokoll() const;

  int port() const { return port_; }
  // With TLS: the CA that signed the server's certificate, and one that signed nothing of it.
  const std::string& stammzertifikat() const { return stammzertifikat_; }
  const std::string& fremdesStammzertifikat() const { return fremdesStammzertifikat_; }

  // The one role that must log in with its password (all others are trusted on the socket).
  static const char* const passwortBenutzer;
  static const char* const passwort;

  // Stops the server at once, as a crash or a pulled cable would, and starts it again.
  void stoppen();
  void starten();

  // The server of this test program, started on first use and stopped at exit.
  static Postgresserver& gemeinsam();
  // The same for the TCP servers with and without TLS.
  static Postgresserver& mitTls();
  static Postgresserver& ohneTls();

 private:
  std::string alsServerbenutzer(const std::string& befehl) const;
  int ausfuehren(const std::string& befehl, std::string* ausgabe = nullptr) const;
  // psql/createdb options that reach the server through its socket.
  std::string socketOptionen() const;
  bool zertifikateAnlegen();
  Serverzugang zugang_;
  int hoechstverbindungen_;
  int port_ = 5432;
  std::string stammzertifikat_, fremdesStammzertifikat_;
  std::string ordner_;
  std::string grund_;
  bool laeuft_ = false;
  int naechste_ = 0;
};

}  // namespace varnelo::test
