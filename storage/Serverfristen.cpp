/*
 * Works out the time limits for the archive server, writes them into the connection settings and
 * words the message when one of them is hit. serverfristen() is the one source: the connection
 * settings and the message both ask it, so a limit set by setzeServerfristen() or the environment
 * shows up in both. The mutex guards the override, which is the only shared state.
 */
#include "storage/Serverfristen.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "storage/Serververbindung.h"

namespace varnelo::storage {
namespace {

std::mutex sperre;

std::optional<Serverfristen>& vorgabe() {
  static std::optional<Serverfristen> f;
  return f;
}

long long millis(std::chrono::milliseconds d) { return static_cast<long long>(d.count()); }

// Rounds up to whole seconds, with 2 as the floor: 3333 ms gives (3333 + 999) / 1000 = 4, and 500
// ms gives 2.
int verbindeSekunden(const Serverfristen& f) {
  return static_cast<int>(std::max<long long>(2, (millis(f.verbinden) + 999) / 1000));
}

// German wording with one truncated decimal: 30000 gives "30 Sekunden", 2500 gives "2,5 Sekunden".
std::string sekunden(std::chrono::milliseconds d) {
  const long long ms = millis(d);
  if (ms % 1000 == 0) return std::to_string(ms / 1000) + (ms == 1000 ? " Sekunde" : " Sekunden");
  return std::to_string(ms / 1000) + "," + std::to_string(ms % 1000 / 100) + " Sekunden";
}

}  // namespace

// An override from setzeServerfristen() wins over the environment. A value of 9000 gives lock
// 9000, statement 18000 and connect 3000 ms; 600 gives 600, 1200 and 2000, because connecting
// never drops below 2000.
Serverfristen serverfristen() {
  {
    std::lock_guard<std::mutex> g(sperre);
    if (vorgabe()) return *vorgabe();
  }
  Serverfristen f;
  if (const char* text = std::getenv("VARNELO_SERVERFRIST_MS")) {
    char* ende = nullptr;
    const long long ms = std::strtoll(text, &ende, 10);
    // Text without leading digits, zero and negative values leave the defaults.
    if (ende != text && ms > 0) {
      f.sperre = std::chrono::milliseconds(ms);
      f.befehl = std::chrono::milliseconds(2 * ms);
      f.verbinden = std::chrono::milliseconds(std::max<long long>(2000, ms / 3));
    }
  }
  return f;
}

void setzeServerfristen(std::optional<Serverfristen> fristen) {
  {
    // The lock ends before trenneServer(), since the mutex is not recursive and serverfristen()
    // takes it too.
    std::lock_guard<std::mutex> g(sperre);
    vorgabe() = fristen;
  }
  // Kept connections carry the old limits.
  trenneServer();
}

// emplace() keeps an entry that is already there, so settings from the connection string survive.
std::map<std::string, std::string> mitFristen(std::map<std::string, std::string> werte) {
  const Serverfristen f = serverfristen();
  werte.emplace("connect_timeout", std::to_string(verbindeSekunden(f)));
  // A line that went dead is found in about 25 s instead of the system's two hours.
  werte.emplace("keepalives", "1");
  // 10 s idle plus 3 probes 5 s apart make the 25 s.
  werte.emplace("keepalives_idle", "10");
  werte.emplace("keepalives_interval", "5");
  werte.emplace("keepalives_count", "3");
  werte.emplace("tcp_user_timeout", std::to_string(millis(f.befehl)));
  // The server ends a session that keeps a transaction open without a word (a workstation
  // stopped inside a store), so that its lock on an archive does not outlive the limits.
  const std::string sitzung = "-c lock_timeout=" + std::to_string(millis(f.sperre)) +
                              " -c statement_timeout=" + std::to_string(millis(f.befehl)) +
                              " -c idle_in_transaction_session_timeout=" + std::to_string(millis(f.befehl)) +
                              " -c tcp_keepalives_idle=10 -c tcp_keepalives_interval=5 -c tcp_keepalives_count=3";
  // operator[] creates an empty entry when there is none, so the test below covers both missing
  // and empty options.
  std::string& optionen = werte["options"];
  optionen = optionen.empty() ? sitzung : sitzung + " " + optionen;
  return werte;
}

std::string fristmeldung(const std::string& verbindung, const std::string& sqlstate) {
  const Serverfristen fristen = serverfristen();
  if (sqlstate == "55P03")
    return "Der Archivserver " + servername(verbindung) + " hat den Befehl nach " + sekunden(fristen.sperre) +
           " Warten auf eine Sperre abgebrochen: eine andere Sitzung hält das Archiv gesperrt (ein anderer "
           "Arbeitsplatz speichert gerade oder ist beim Speichern stehen geblieben). Es wurde nichts geändert.\n"
           "Bitte wiederholen Sie den Befehl in einer Minute; hält die Sperre an, wenden Sie sich an Ihre "
           "Systembetreuung.";
  if (sqlstate == "57014")
    return "Der Archivserver " + servername(verbindung) + " hat den Befehl nach " + sekunden(fristen.befehl) +
           " abgebrochen, weil er in dieser Zeit nicht fertig wurde (der Server ist überlastet, oder eine andere "
           "Sitzung hält eine Tabelle des Archivs gesperrt). Es wurde nichts geändert.\nBitte wiederholen Sie "
           "den Befehl später; wenden Sie sich sonst an Ihre Systembetreuung.";
  return {};
}

}  // namespace varnelo::storage
