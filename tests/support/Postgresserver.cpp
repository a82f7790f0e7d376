#include "tests/support/Postgresserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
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

// A loopback port nobody listens on now: the kernel's choice for port 0.
int freierPort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return -1;
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t laenge = sizeof adresse;
  int port = -1;
  if (bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &laenge) == 0)
    port = ntohs(adresse.sin_port);
  close(s);
  return port;
}

}  // namespace

Postgresserver::Postgresserver(Serverzugang zugang, int hoechstverbindungen)
    : zugang_(zugang), hoechstverbindungen_(hoechstverbindungen) {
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
  if (ausfuehren(alsServerbenutzer(shell(programm("initdb")) + " -D " + shell(ordner_ + "/daten") + " -A trust -U " +
                                   benutzer + " -E UTF8 --locale=C.UTF-8 --no-sync"),
                 &ausgabe) != 0) {
    grund_ = "initdb fehlgeschlagen: " + ausgabe;
    return;
  }
  // Every role logs in through the socket without a password, but one: the login of the
  // password tests (passwortBenutzer) must give its password.
  // Over TCP everyone is trusted too, but the TLS server takes no unencrypted session at all.
  std::string zugriff = std::string("local all ") + passwortBenutzer + " scram-sha-256\nlocal all all trust\n";
  // Without TLS the password login takes the password in the clear, as a server or a man in
  // the middle may ask for it: whether a client sends one shows in the log.
  if (zugang_ == Serverzugang::Tcp)
    zugriff +=
        std::string("host all ") + passwortBenutzer + " 127.0.0.1/32 password\nhost all all 127.0.0.1/32 trust\n";
  if (zugang_ == Serverzugang::TcpMitTls) zugriff += "hostssl all all 127.0.0.1/32 trust\n";
  schreibeDatei(ordner_ + "/daten/pg_hba.conf", zugriff);
  if (zugang_ == Serverzugang::TcpMitTls && !zertifikateAnlegen()) return;
  // A free port may be taken by someone else before the server binds it: a few tries.
  for (int versuch = 0; versuch < (zugang_ == Serverzugang::Socket ? 1 : 5) && !laeuft_; ++versuch) {
    if (zugang_ != Serverzugang::Socket) port_ = freierPort();
    starten();
  }
  if (laeuft_ &&
      ausfuehren(shell(programm("psql")) + " -X -q" + socketOptionen() + " -U " + benutzer + " -d postgres -c " +
                     shell(std::string("CREATE ROLE ") + passwortBenutzer + " LOGIN PASSWORD '" + passwort + "'"),
                 &ausgabe) != 0)
    grund_ = "Rolle für die Passwortprobe nicht angelegt: " + ausgabe;
}

const char* const Postgresserver::passwortBenutzer = "passwortprobe";
const char* const Postgresserver::passwort = "richtig-2026";

Postgresserver::~Postgresserver() {
  if (laeuft_)
    ausfuehren(
        alsServerbenutzer(shell(programm("pg_ctl")) + " -D " + shell(ordner_ + "/daten") + " -m immediate -w stop"));
  if (!ordner_.empty()) {
    std::error_code f;
    std::filesystem::remove_all(ordner_, f);
  }
}

void Postgresserver::starten() {
  // The socket in our folder, and loopback TCP only when asked; fsync off, as the data is
  // thrown away anyway.
  std::string optionen = "-k " + ordner_ + " -p " + std::to_string(port_) +
                         " -c fsync=off -c max_connections=" + std::to_string(hoechstverbindungen_);
  optionen += zugang_ == Serverzugang::Socket ? " -c listen_addresses=" : " -c listen_addresses=127.0.0.1";
  if (zugang_ == Serverzugang::TcpMitTls) optionen += " -c ssl=on";
  if (zugang_ != Serverzugang::Socket) optionen += " -c log_connections=on";
  std::string ausgabe;
  laeuft_ = ausfuehren(alsServerbenutzer(shell(programm("pg_ctl")) + " -D " + shell(ordner_ + "/daten") + " -l " +
                                         shell(ordner_ + "/server.log") + " -o " + shell(optionen) + " -w start"),
                       &ausgabe) == 0;
  if (!laeuft_) grund_ = "pg_ctl start fehlgeschlagen: " + ausgabe;
}

void Postgresserver::stoppen() {
  if (!laeuft_) return;
  ausfuehren(
      alsServerbenutzer(shell(programm("pg_ctl")) + " -D " + shell(ordner_ + "/daten") + " -m immediate -w stop"));
  laeuft_ = false;
}

std::string Postgresserver::verbindung(const std::string& datenbank) const {
  return "host=" + ordner_ + (port_ == 5432 ? std::string() : " port=" + std::to_string(port_)) +
         " dbname=" + datenbank + " user=" + benutzer;
}

std::string Postgresserver::netzverbindung(const std::string& datenbank) const {
  return "host=localhost port=" + std::to_string(port_) + " dbname=" + datenbank + " user=" + benutzer;
}

std::string Postgresserver::socketOptionen() const { return " -h " + shell(ordner_) + " -p " + std::to_string(port_); }

std::string Postgresserver::abfrage(const std::string& datenbank, const std::string& sql) const {
  std::string ausgabe;
  ausfuehren(shell(programm("psql")) + " -X -At" + socketOptionen() + " -U " + benutzer + " -d " + shell(datenbank) +
                 " -c " + shell(sql),
             &ausgabe);
  return ausgabe;
}

std::string Postgresserver::protokoll() const {
  std::string text;
  if (FILE* f = std::fopen((ordner_ + "/server.log").c_str(), "r")) {
    char puffer[4096];
    while (std::size_t n = std::fread(puffer, 1, sizeof puffer, f)) text.append(puffer, n);
    std::fclose(f);
  }
  return text;
}

std::string Postgresserver::neuerDatenbankname() {
  if (!laeuft_) throw std::runtime_error("Testserver läuft nicht: " + grund_);
  const std::string name = "test_" + std::to_string(getpid()) + "_" + std::to_string(++naechste_);
  std::string ausgabe;
  if (ausfuehren(shell(programm("createdb")) + socketOptionen() + " -U " + benutzer + " " + name, &ausgabe) != 0)
    throw std::runtime_error("createdb fehlgeschlagen: " + ausgabe);
  return name;
}

std::string Postgresserver::neueDatenbank() { return verbindung(neuerDatenbankname()); }

// Two throw-away CAs; the first signs the server's certificate for localhost and 127.0.0.1.
// The server's key belongs to the server user and is readable by it alone, as the server demands.
bool Postgresserver::zertifikateAnlegen() {
  const std::string openssl = shell(VARNELO_OPENSSL);
  const std::string z = ordner_ + "/zert";
  std::filesystem::create_directories(z);
  schreibeDatei(z + "/server.ext", "subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                                   "keyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n");
  auto ca = [&](const std::string& name, const std::string& titel) {
    return openssl + " req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -keyout " +
           shell(z + "/" + name + ".key") + " -out " + shell(z + "/" + name + ".crt") + " -subj " +
           shell("/CN=" + titel) +
           " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign";
  };
  const std::string daten = ordner_ + "/daten";
  const std::string befehl =
      ca("ca", "Varnelo Test-CA") + " && " + ca("fremd", "Varnelo fremde CA") + " && " + openssl +
      " req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout " + shell(daten + "/server.key") +
      " -out " + shell(z + "/server.csr") + " -subj /CN=localhost && " + openssl + " x509 -req -days 2 -in " +
      shell(z + "/server.csr") + " -CA " + shell(z + "/ca.crt") + " -CAkey " + shell(z + "/ca.key") +
      " -CAcreateserial -extfile " + shell(z + "/server.ext") + " -out " + shell(daten + "/server.crt");
  std::string ausgabe;
  if (ausfuehren(befehl, &ausgabe) != 0) {
    grund_ = "Zertifikate nicht angelegt (openssl): " + ausgabe;
    return false;
  }
  std::filesystem::permissions(daten + "/server.key",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  if (geteuid() == 0) {
    const passwd* niemand = getpwnam("nobody");
    for (const char* datei : {"/server.key", "/server.crt"})
      if (!niemand || chown((daten + datei).c_str(), niemand->pw_uid, niemand->pw_gid) != 0) {
        grund_ = "Schlüssel des Servers nicht übergeben";
        return false;
      }
  }
  stammzertifikat_ = z + "/ca.crt";
  fremdesStammzertifikat_ = z + "/fremd.crt";
  return true;
}

Postgresserver& Postgresserver::gemeinsam() {
  static Postgresserver server;
  return server;
}

Postgresserver& Postgresserver::mitTls() {
  static Postgresserver server(Serverzugang::TcpMitTls);
  return server;
}

Postgresserver& Postgresserver::ohneTls() {
  static Postgresserver server(Serverzugang::Tcp);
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
