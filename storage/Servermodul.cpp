#include "storage/Servermodul.h"

#include <dlfcn.h>

#include <mutex>
#include <utility>

#include "platform/nachladen/Nachladen.h"

namespace varnelo::storage::servermodul {
namespace {

std::mutex& sperre() {
  static std::mutex s;
  return s;
}
// The wait display set before the module was loaded, and the thread that set it.
struct Vormerkung {
  Warteanzeige anzeige;
  // Kept because the module may be loaded later from another thread, while the display belongs to
  // the thread that set it.
  std::thread::id faden;
};
Vormerkung& vorgemerkt() {
  static Vormerkung v;
  return v;
}
// Returned by reference so that zugang() can fill it in. Null means not loaded yet; once set, it
// is not changed again.
const Serverzugang*& geladenerZugang() {
  static const Serverzugang* z = nullptr;
  return z;
}

std::string fehlmeldung() { return platform::nachlademeldung(platform::serverablageBibliothek, {}); }

// For calls that have no sensible answer without the module: they throw Datenbankfehler instead of
// returning a made-up result.
const Serverzugang& zugangOderFehler() {
  const Serverzugang* z = zugang();
  if (!z) throw Datenbankfehler(fehlmeldung());
  return *z;
}

// Every operation fails as an unreachable server does, with the missing module's text.
class Fehlendeablage final : public Archivablage {
 public:
  bool archivVorhanden(const std::string&) override { fehlt(); }
  void archivAnlegen(const std::string&, int) override { fehlt(); }
  void schreibeAufkleber(const std::string&, std::vector<Archivzeile*>&) override { fehlt(); }
  long long haengeAufkleberAn(const std::string&, int, const Aufkleberlauf&) override { fehlt(); }
  void entferneZeilen(const std::string&, std::vector<Archivzeile*>&) override { fehlt(); }
  int positionDerKennung(const std::string&, long long) override { fehlt(); }
  bool leseAufkleber(const std::string&, int, int, Archivzeile&, std::vector<bool>&) override { fehlt(); }
  int schreibeGespeichertesFeld(const std::string&, int, int, const std::string&, const Feldattribute&,
                                const std::string&) override {
    fehlt();
  }
  bool leseGespeichertesFeld(const std::string&, int, int, GespeichertesFeld&) override { fehlt(); }
  bool loescheGespeicherteZeile(const std::string&, int) override { fehlt(); }
  int loescheGespeicherteKennung(const std::string&, long long) override { fehlt(); }
  void durchlaufeArchivzeilen(const std::string&, int, const std::function<bool(GespeicherteZeile&&)>&) override {
    fehlt();
  }
  int feldspaltenAnzahl(const std::string&) override { fehlt(); }
  std::vector<std::vector<std::string>> leseInhaltspalten(const std::string&,
                                                          const std::vector<std::string>&) override {
    fehlt();
  }
  bool aktualisiereJahreszahl(const std::string&, int, int, bool, const std::string&) override { fehlt(); }
  bool schreibeGruppenliste(const std::string&, int, const std::string&) override { fehlt(); }
  bool leseGruppenliste(const std::string&, int, std::string&) override { fehlt(); }
  int haengeVorlageAn(const std::string&, const std::string&) override { fehlt(); }
  int findeVorlage(const std::string&, const std::string&) override { fehlt(); }
  int listeVorlagen(const std::string&, std::vector<std::string>&) override { fehlt(); }
  bool leseRegisterAnzahl(const std::string&, const std::string&, int&) override { fehlt(); }
  int listeRegisterserien(const std::string&, std::vector<std::string>&) override { fehlt(); }
  bool listeRegister(const std::string&, const std::string&, std::vector<Register>&) override { fehlt(); }
  bool leseRegister(const std::string&, const std::string&, int, Register&) override { fehlt(); }
  bool schreibeRegister(const std::string&, const std::string&, int, const std::string&,
                        const std::string&) override {
    fehlt();
  }
  bool fuegeRegisterserieHinzu(const std::string&, const std::string&, const std::string&, int) override { fehlt(); }
  void erstelleRegistertabelle(const std::string&, const std::string&, int, const std::string&,
                               const std::string&) override {
    fehlt();
  }
  bool loescheRegisterserie(const std::string&, const std::string&) override { fehlt(); }
  bool hatRegistertabelle(const std::string&, const std::string&) override { fehlt(); }

 private:
  // [[noreturn]] lets the overrides with a result type end without a return statement.
  [[noreturn]] static void fehlt() { throw Datenbankfehler(fehlmeldung()); }
};

}  // namespace

// The lock is held through the whole search and load, so two threads cannot load the module twice.
// A failure is not remembered: the next call searches again. The mutex is not recursive, so code
// run from here must not call back into zugang() or geladen() on the same thread.
const Serverzugang* zugang() {
  std::lock_guard<std::mutex> g(sperre());
  const Serverzugang*& z = geladenerZugang();
  if (z) return z;
  using Eingang = const Serverzugang* (*)();
  // A program that holds the server code itself (the tests) uses its own copy.
  auto eingang = reinterpret_cast<Eingang>(dlsym(RTLD_DEFAULT, "varnelo_serverzugang"));
  // Only when the running program has no such symbol is the library itself asked for.
  if (!eingang)
    eingang = reinterpret_cast<Eingang>(platform::nachgeladen(platform::serverablageBibliothek, "varnelo_serverzugang"));
  if (!eingang) return nullptr;
  z = eingang();
  // Hands over the display noted earlier, with the thread that set it rather than the one that
  // happens to load the module. An empty display is not passed on.
  if (Vormerkung& v = vorgemerkt(); v.anzeige) z->setzeWarteanzeige(std::move(v.anzeige), v.faden);
  return z;
}

bool geladen() {
  std::lock_guard<std::mutex> g(sperre());
  return geladenerZugang() != nullptr;
}

std::unique_ptr<Archivablage> erzeugeAblage(const std::string& verbindung, const std::string& datenVerzeichnis) {
  // The table hands out a raw pointer; ownership is taken over here at once.
  if (const Serverzugang* z = zugang())
    return std::unique_ptr<Archivablage>(z->erzeugeAblage(verbindung, datenVerzeichnis));
  return std::make_unique<Fehlendeablage>();
}

void setzeDatenVerzeichnis(Archivablage& ablage, const std::string& ordner) {
  if (dynamic_cast<Fehlendeablage*>(&ablage)) return;
  if (const Serverzugang* z = zugang()) z->setzeDatenVerzeichnis(ablage, ordner);
}

// Does not load the module. Before loading, a second call replaces the display and thread noted by
// the first.
void setzeWarteanzeige(Warteanzeige anzeige) {
  {
    std::lock_guard<std::mutex> g(sperre());
    if (!geladenerZugang()) {
      vorgemerkt() = {std::move(anzeige), std::this_thread::get_id()};
      return;
    }
  }
  // Reached only with the table loaded; as the pointer then stays the same, it is read without the
  // lock, and the module is not called while the lock is held.
  geladenerZugang()->setzeWarteanzeige(std::move(anzeige), std::this_thread::get_id());
}

void verweigereVerbindung(const std::string& verbindung, const std::string& meldung) {
  // Without the module no connection is made at all.
  if (const Serverzugang* z = zugang()) z->verweigereVerbindung(verbindung, meldung);
}

bool nenntPasswort(const std::string& verbindung) {
  // No server, or none that can be reached without the module: nothing to refuse here (its
  // use fails with the module's text).
  if (verbindung.empty()) return false;
  // May load the module, which is why the empty string is dealt with first: a run without a server
  // must not load it.
  const Serverzugang* z = zugang();
  return z && z->nenntPasswort(verbindung);
}

// Without the module the text of the missing module stands in; this call does not throw for it.
std::string passwortmeldung() {
  const Serverzugang* z = zugang();
  return z ? z->passwortmeldung() : fehlmeldung();
}

std::string pruefeArchivserver(const std::string& verbindung) {
  return zugangOderFehler().pruefeArchivserver(verbindung);
}

void schliesseRuhendeVerbindungen(std::chrono::seconds ruhe) {
  // Without a loaded module there can be no kept connections, so loading it just to close them
  // would be pointless.
  if (geladen()) geladenerZugang()->schliesseRuhendeVerbindungen(ruhe);
}

void trenneServer() {
  if (geladen()) geladenerZugang()->trenneServer();
}

Serverfristen serverfristen() { return zugangOderFehler().serverfristen(); }

std::vector<Umzugsposten> archivAufServer(const std::string& datenVerzeichnis, const std::string& verbindung,
                                          const std::function<void(const Umzugsposten&)>& je) {
  return zugangOderFehler().archivAufServer(datenVerzeichnis, verbindung, je);
}

std::vector<Umzugsposten> archivInDateien(const std::string& datenVerzeichnis, const std::string& verbindung,
                                          const std::function<void(const Umzugsposten&)>& je) {
  return zugangOderFehler().archivInDateien(datenVerzeichnis, verbindung, je);
}

}  // namespace varnelo::storage::servermodul
