/*
 * Stands between clients and a PostgreSQL server on unix sockets and can lose the reply to one
 * COMMIT; a second class listens on TCP and stays mute. One thread accepts, and each client that
 * reaches the server gets a thread of its own, which passes bytes both ways and splits the
 * client's side into protocol messages. Atomic flags carry the test's wishes into these threads,
 * so a cut must be requested before the COMMIT passes through.
 */
#include "tests/support/Netzstoerung.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace varnelo::test {
namespace {

int verbindeUnix(const std::string& pfad) {
  const int s = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::strncpy(a.sun_path, pfad.c_str(), sizeof a.sun_path - 1);
  if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(s);
    return -1;
  }
  return s;
}

bool schreibeAlles(int fd, const char* daten, std::size_t n) {
  while (n > 0) {
    // One send may take only part of the bytes. MSG_NOSIGNAL turns a vanished peer into an error
    // instead of a SIGPIPE that would end the test program.
    const ssize_t w = send(fd, daten, n, MSG_NOSIGNAL);
    if (w <= 0) return false;
    daten += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

std::uint32_t laenge(const std::string& b, std::size_t bei) {
  std::uint32_t l;
  std::memcpy(&l, b.data() + bei, 4);
  return ntohl(l);
}

}  // namespace

Abbruchproxy::Abbruchproxy(const std::string& serverOrdner, int serverPort)
    : serverSocket_(serverOrdner + "/.s.PGSQL." + std::to_string(serverPort)) {
  char muster[] = "/tmp/varnelo-px-XXXXXX";
  if (!mkdtemp(muster)) return;
  ordner_ = muster;
  lauscher_ = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  // libpq looks in the host folder for a socket named after the port, so 5432 here must match the
  // port in verbindung().
  std::strncpy(a.sun_path, (ordner_ + "/.s.PGSQL.5432").c_str(), sizeof a.sun_path - 1);
  if (bind(lauscher_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(lauscher_, 64) != 0) {
    close(lauscher_);
    lauscher_ = -1;
    return;
  }
  lauschfaden_ = std::thread([this] { lausche(); });
}

Abbruchproxy::~Abbruchproxy() {
  ende_ = true;
  // The accepting thread ends first, so that faeden_ no longer grows while its threads are joined.
  if (lauschfaden_.joinable()) lauschfaden_.join();
  for (std::thread& f : faeden_) f.join();
  if (lauscher_ >= 0) close(lauscher_);
  std::error_code f;
  if (!ordner_.empty()) std::filesystem::remove_all(ordner_, f);
}

std::string Abbruchproxy::verbindung(const std::string& datenbank) const {
  return "host=" + ordner_ + " port=5432 dbname=" + datenbank + " user=varnelo_test";
}

void Abbruchproxy::lausche() {
  while (!ende_) {
    pollfd p{lauscher_, POLLIN, 0};
    // The timeout lets the loop see ende_ even when no client comes.
    if (poll(&p, 1, 50) <= 0) continue;
    const int kunde = accept(lauscher_, nullptr, nullptr);
    if (kunde < 0) continue;
    const int server = abweisen_ ? -1 : verbindeUnix(serverSocket_);
    if (server < 0) {
      close(kunde);
      continue;
    }
    std::lock_guard<std::mutex> g(sperre_);
    faeden_.emplace_back([this, kunde, server] { vermittle(kunde, server); });
  }
}

// Forwards both ways; the client's messages are read whole (startup message without a type
// byte, then type and length) so that the COMMIT after a write is seen.
void Abbruchproxy::vermittle(int kunde, int server) {
  std::string ein;
  bool start = true, geschrieben = false;
  char puffer[65536];
  while (!ende_) {
    pollfd p[2] = {{kunde, POLLIN, 0}, {server, POLLIN, 0}};
    if (poll(p, 2, 50) <= 0) continue;
    if (p[1].revents) {
      const ssize_t n = recv(server, puffer, sizeof puffer, 0);
      if (n <= 0 || !schreibeAlles(kunde, puffer, static_cast<std::size_t>(n))) break;
    }
    if (!p[0].revents) continue;
    const ssize_t n = recv(kunde, puffer, sizeof puffer, 0);
    if (n <= 0) break;
    ein.append(puffer, static_cast<std::size_t>(n));
    bool geschnitten = false;
    for (;;) {
      std::size_t ganz = 0;
      if (start) {
        if (ein.size() < 8 || ein.size() < laenge(ein, 0)) break;
        ganz = laenge(ein, 0);
        // A request for TLS or GSS encryption is followed by the real startup message.
        const std::uint32_t code = laenge(ein, 4);
        start = ganz == 8 && (code == 80877103u || code == 80877104u);
      } else {
        if (ein.size() < 5 || ein.size() < 1 + laenge(ein, 1)) break;
        // The length counts its own four bytes but not the type byte. A query "COMMIT" carries
        // length 4 + 7 = 11 with its closing zero, so ganz is 12 and inhalt holds 7 bytes.
        ganz = 1 + laenge(ein, 1);
        const std::string inhalt = ein.substr(5, ganz - 5);
        if ((ein[0] == 'P' || ein[0] == 'Q') && inhalt.find("INSERT INTO \"Inhalt_Feld\"") != std::string::npos)
          geschrieben = true;
        // The exchange stands last, so only a fitting COMMIT uses up the request, and of several
        // connections just one gets cut.
        if (ein[0] == 'Q' && inhalt.rfind("COMMIT", 0) == 0 && geschrieben && schneiden_.exchange(false)) {
          schreibeAlles(server, ein.data(), ganz);
          geschnitten = true;
          break;
        }
      }
      if (!schreibeAlles(server, ein.data(), ganz)) break;
      ein.erase(0, ganz);
    }
    if (geschnitten) {
      // The client hears nothing more; the server finishes the COMMIT and its reply is dropped.
      close(kunde);
      // Keeps the close() after the loop from hitting a descriptor number that another thread may
      // have been given meanwhile.
      kunde = -1;
      ++abbrueche_;
      // At most 40 waits of 50 ms, about 2 s; it ends early when the server closes its side.
      for (int runde = 0; runde < 40; ++runde) {
        pollfd s{server, POLLIN, 0};
        if (poll(&s, 1, 50) > 0 && recv(server, puffer, sizeof puffer, 0) <= 0) break;
      }
      break;
    }
  }
  if (kunde >= 0) close(kunde);
  close(server);
}

Stummerserver::Stummerserver() {
  lauscher_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t l = sizeof a;
  // Never accepted: the kernel completes the handshake for the backlog, and no byte comes back.
  if (bind(lauscher_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(lauscher_, 64) != 0 ||
      getsockname(lauscher_, reinterpret_cast<sockaddr*>(&a), &l) != 0)
    return;
  // Bound with port 0, so the kernel chose a free one and getsockname() wrote it into a; after a
  // failure port_ stays 0.
  port_ = ntohs(a.sin_port);
}

Stummerserver::~Stummerserver() {
  if (lauscher_ >= 0) close(lauscher_);
}

std::string Stummerserver::verbindung() const {
  return "host=127.0.0.1 port=" + std::to_string(port_) + " dbname=varnelo user=buero";
}

}  // namespace varnelo::test
