#include "tests/support/Postgresserver.h"

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace varnelo::test {
namespace {

constexpr const char* benutzer = "varnelo_test";

void schreibeDatei(const std::string& pfad, const std::string& inhalt) {
  if (FILE* f = std::fopen(pfad.c_str(), "w")) {
    std::fputs(inhalt.c_str(), f);
    std::fclose(f);
  }
}

// Single quotes for the shell; the folder names come from mkdtemp and the build, but a quote in
// them must not change the command.
std::string shell(const std::string& text) {
  std::string aus = "'";
  for (char c : text) aus += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return aus + "'";
}

std::string programm(const char* name) { return std::string(VARNELO_PG_BIN) + "/" + name; }

}  // namespace

Postgresserver::Postgresserver() {
  if (!std::filesystem::exists(programm("initdb"))) {
    grund_ = "initdb nicht gefunden in " + std::string(VARNELO_PG_BIN) + " (Paket postgresql)";
    return;
  }
  // Short: the socket path must stay below the 107 characters a unix socket address holds.
  char muster[] = "/tmp/varnelo-pg-XXXXXX";
  if (!mkdtemp(muster)) {
    grund_ = "kein temporärer Ordner";
    return;
  }
  ordner_ = muster;
  if (geteuid() == 0) {
    const passwd* niemand = getpwnam("nobody");
    if (!niemand || chown(ordner_.c_str(), niemand->pw_uid, niemand->pw_gid) != 0) {
      grund_ = "kein unprivilegierter Benutzer für den Server";
      return;
    }
  }
  std::string ausgabe;
  if (ausfuehren(alsServerbenutzer(shell(programm("initdb")) + " -D " + shell(ordner_ + "/daten") +
                                   " -A trust -U " + benutzer + " -E UTF8 --locale=C.UTF-8 --no-sync"),
                 &ausgabe) != 0) {
    grund_ = "initdb fehlgeschlagen: " + ausgabe;
    return;
  }
  // Every role logs in through the socket without a password, but one: the login of the
  // password tests (passwortBenutzer) must give its password.
  schreibeDatei(ordner_ + "/daten/pg_hba.conf",
                std::string("local all ") + passwortBenutzer + " scram-sha-256\nlocal all all trust\n");
  starten();
  if (laeuft_ &&
      ausfuehren(shell(programm("psql")) + " -X -q -h " + shell(ordner_) + " -U " + benutzer + " -d postgres -c " +
                 shell(std::string("CREATE ROLE ") + passwortBenutzer + " LOGIN PASSWORD '" + passwort + "'"),
                 &ausgabe) != 0)
    grund_ = "Rolle für die Passwortprobe nicht angelegt: " + ausgabe;
}

const char* const Postgresserver::passwortBenutzer = "passwortprobe";
const char* const Postgresserver::passwort = "richtig-2026";

Postgresserver::~Postgresserver() {
  if (laeuft_) ausfuehren(alsServerbenutzer(shell(programm("pg_ctl")) + " -D " + shell(ordner_ + "/daten") + " -m immediate -w stop"));
  if (!ordner_.empty()) {
    std::error_code f;
    std::filesystem::remove_all(ordner_, f);
  }
}

void Postgresserver::starten() {
  // Only the socket in our folder; fsync off, as the data is thrown away anyway.
  const std::string optionen = "-k " + ordner_ + " -c listen_addresses= -c fsync=off -c max_connections=60";
  std::string ausgabe;
  laeuft_ = ausfuehren(alsServerbenutzer(shell(programm("pg_ctl")) + " -D " + shell(ordner_ + "/daten") + " -l " +
                                         shell(ordner_ + "/server.log") + " -o " + shell(optionen) + " -w start"),
                       &ausgabe) == 0;
  if (!laeuft_) grund_ = "pg_ctl start fehlgeschlagen: " + ausgabe;
}

void Postgresserver::stoppen() {
  if (!laeuft_) return;
  ausfuehren(alsServerbenutzer(shell(programm("pg_ctl")) + " -D " + shell(ordner_ + "/daten") + " -m immediate -w stop"));
  laeuft_ = false;
}

std::string Postgresserver::verbindung(const std::string& datenbank) const {
  return "host=" + ordner_ + " dbname=" + datenbank + " user=" + benutzer;
}

std::string Postgresserver::neueDatenbank() {
  if (!laeuft_) throw std::runtime_error("Testserver läuft nicht: " + grund_);
  const std::string name = "test_" + std::to_string(getpid()) + "_" + std::to_string(++naechste_);
  std::string ausgabe;
  if (ausfuehren(shell(programm("createdb")) + " -h " + shell(ordner_) + " -U " + benutzer + " " + name, &ausgabe) != 0)
    throw std::runtime_error("createdb fehlgeschlagen: " + ausgabe);
  return verbindung(name);
}

Postgresserver& Postgresserver::gemeinsam() {
  static Postgresserver server;
  return server;
}

std::string Postgresserver::alsServerbenutzer(const std::string& befehl) const {
  // From "/": the server user may not be allowed into the build folder.
  if (geteuid() != 0) return "cd / && " + befehl;
  return "cd / && runuser -u nobody -- " + befehl;
}

int Postgresserver::ausfuehren(const std::string& befehl, std::string* ausgabe) const {
  FILE* rohr = popen((befehl + " 2>&1").c_str(), "r");
  if (!rohr) return -1;
  char puffer[512];
  std::string text;
  while (std::fgets(puffer, sizeof puffer, rohr)) text += puffer;
  const int status = pclose(rohr);
  if (ausgabe) *ausgabe = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace varnelo::test
