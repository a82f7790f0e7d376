#pragma once
// Faults of the line to an archive server, for the tests of waiting and of lost replies:
//   Abbruchproxy   forwards connections to a test server (unix sockets) and, when asked, cuts
//                  the line to the client right after the next COMMIT of a write into the
//                  labels' table went to the server: the server commits, the client never hears.
//   Stummerserver  a loopback TCP port that takes connections and never says a word.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace varnelo::test {

class Abbruchproxy {
 public:
  Abbruchproxy(const std::string& serverOrdner, int serverPort);
  ~Abbruchproxy();
  Abbruchproxy(const Abbruchproxy&) = delete;
  Abbruchproxy& operator=(const Abbruchproxy&) = delete;

  bool verfuegbar() const { return lauscher_ >= 0; }
  // The database through the proxy, as the test server's user.
  std::string verbindung(const std::string& datenbank) const;
  // Cut the line after the next COMMIT of a write (once).
  void schneideNachCommit() { schneiden_ = true; }
  // While true, every new connection is closed at once (the server seems unreachable).
  void abweisen(bool ja) { abweisen_ = ja; }
  // How often the line was cut so far.
  int abbrueche() const { return abbrueche_; }

 private:
  void lausche();
  void vermittle(int kunde, int server);
  std::string ordner_, serverSocket_;
  int lauscher_ = -1;
  std::atomic<bool> ende_{false}, schneiden_{false}, abweisen_{false};
  std::atomic<int> abbrueche_{0};
  std::mutex sperre_;
  std::vector<std::thread> faeden_;
  std::thread lauschfaden_;
};

class Stummerserver {
 public:
  Stummerserver();
  ~Stummerserver();
  Stummerserver(const Stummerserver&) = delete;
  Stummerserver& operator=(const Stummerserver&) = delete;
  int port() const { return port_; }
  std::string verbindung() const;

 private:
  int lauscher_ = -1;
  int port_ = 0;
};

}  // namespace varnelo::test
