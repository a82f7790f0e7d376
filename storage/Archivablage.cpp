#include "storage/Archivablage.h"

#include <algorithm>
#include <mutex>

#include "platform/kern/Pfade.h"
#include "storage/Archivzeilen.h"
#include "storage/Dateiablage.h"
#include "storage/Datenbank.h"
#include "storage/Erstellung.h"
#include "storage/Serverablage.h"
#include "storage/Tabellenlesen.h"

namespace varnelo::storage {
namespace {

class Dateien final : public Archivablage {
 public:
  bool archivVorhanden(const std::string& datei) override { return platform::dateiExistiert(datei); }
  void archivAnlegen(const std::string& datei, int feldAnzahl) override {
    if (!platform::dateiExistiert(datei)) erstelleArchivdatenbank(datei, feldAnzahl);
  }
  void schreibeAufkleber(const std::string& datei, std::vector<Archivzeile*>& zeilen) override {
    dateien::schreibeAufkleber(datei, zeilen);
  }
  void entferneZeilen(const std::string& datei, std::vector<Archivzeile*>& zeilen) override {
    dateien::entferneZeilen(datei, zeilen);
  }
  int positionDerKennung(const std::string& datei, long long kennung) override {
    return dateien::positionDerKennung(datei, kennung);
  }
  bool leseAufkleber(const std::string& datei, int position, int feldAnzahl, Archivzeile& aus,
                     std::vector<bool>& gelesen) override {
    return dateien::leseAufkleber(datei, position, feldAnzahl, aus, gelesen);
  }
  int schreibeGespeichertesFeld(const std::string& datei, int feldIndex, int position, const std::string& text,
                                const Feldattribute& attribute, const std::string& schriftliste) override {
    return dateien::schreibeGespeichertesFeld(datei, feldIndex, position, text, attribute, schriftliste);
  }
  bool leseGespeichertesFeld(const std::string& datei, int position, int feldIndex,
                             GespeichertesFeld& aus) override {
    return dateien::leseGespeichertesFeld(datei, position, feldIndex, aus);
  }
  bool loescheGespeicherteZeile(const std::string& datei, int position) override {
    return dateien::loescheGespeicherteZeile(datei, position);
  }
  int loescheGespeicherteKennung(const std::string& datei, long long kennung) override {
    return dateien::loescheGespeicherteKennung(datei, kennung);
  }
  void durchlaufeArchivzeilen(const std::string& datei, int felder,
                              const std::function<bool(GespeicherteZeile&&)>& je) override {
    dateien::durchlaufeArchivzeilen(datei, felder, je);
  }
  int feldspaltenAnzahl(const std::string& datei) override {
    Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
    return spaltenAnzahl(db, "Inhalt_Feld") / 3;
  }
  std::vector<std::vector<std::string>> leseInhaltspalten(const std::string& datei,
                                                          const std::vector<std::string>& spalten) override {
    Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
    return leseSpalten(db, "Inhalt_Feld", spalten);
  }
  bool schreibeGruppenliste(const std::string& datei, int position, const std::string& gruppen) override {
    return dateien::schreibeGruppenliste(datei, position, gruppen);
  }
  bool leseGruppenliste(const std::string& datei, int position, std::string& gruppen) override {
    return dateien::leseGruppenliste(datei, position, gruppen);
  }
  int haengeVorlageAn(const std::string& vorlagenDatei, const std::string& name) override {
    return dateien::haengeVorlageAn(vorlagenDatei, name);
  }
  int findeVorlage(const std::string& vorlagenDatei, const std::string& name) override {
    return dateien::findeVorlage(vorlagenDatei, name);
  }
  int listeVorlagen(const std::string& vorlagenDatei, std::vector<std::string>& liste) override {
    return dateien::listeVorlagen(vorlagenDatei, liste);
  }
  bool aktualisiereJahreszahl(const std::string& archivDatei, int position, int feldAnzahl, bool setzen,
                              const std::string& jahr) override {
    return dateien::aktualisiereJahreszahl(archivDatei, position, feldAnzahl, setzen, jahr);
  }
  bool leseRegisterAnzahl(const std::string& datei, const std::string& serie, int& aus) override {
    return dateien::leseRegisterAnzahl(datei, serie, aus);
  }
  int listeRegisterserien(const std::string& datei, std::vector<std::string>& aus) override {
    return dateien::listeRegisterserien(datei, aus);
  }
  bool listeRegister(const std::string& datei, const std::string& serie, std::vector<Register>& aus) override {
    return dateien::listeRegister(datei, serie, aus);
  }
  bool leseRegister(const std::string& datei, const std::string& serie, int r, Register& aus) override {
    return dateien::leseRegister(datei, serie, r, aus);
  }
  bool schreibeRegister(const std::string& datei, const std::string& serie, int r, const std::string& von,
                        const std::string& bis) override {
    return dateien::schreibeRegister(datei, serie, r, von, bis);
  }
  bool fuegeRegisterserieHinzu(const std::string& datei, const std::string& tabelle, const std::string& serie,
                               int anzahl) override {
    return dateien::fuegeRegisterserieHinzu(datei, tabelle, serie, anzahl);
  }
  void erstelleRegistertabelle(const std::string& datei, const std::string& tabelle, int anzahl,
                               const std::string& vonMuster, const std::string& bisMuster) override {
    dateien::erstelleRegistertabelle(datei, tabelle, anzahl, vonMuster, bisMuster);
  }
  bool loescheRegisterserie(const std::string& datei, const std::string& serie) override {
    return dateien::loescheRegisterserie(datei, serie);
  }
  bool hatRegistertabelle(const std::string& datei, const std::string& tabelle) override {
    return dateien::hatRegistertabelle(datei, tabelle);
  }
};

struct Ort {
  std::mutex sperre;
  std::string datenVerzeichnis;
  std::string verbindung;
  std::unique_ptr<Serverablage> server;
};

Ort& ort() {
  static Ort o;
  return o;
}

}  // namespace

Archivablage& dateiablage() {
  static Dateien d;
  return d;
}

void setzeArchivserver(const std::string& datenVerzeichnis, const std::string& verbindung) {
  Ort& o = ort();
  std::lock_guard<std::mutex> g(o.sperre);
  o.datenVerzeichnis = datenVerzeichnis.empty() ? std::string() : platform::mitTrenner(datenVerzeichnis);
  if (verbindung != o.verbindung || !o.server) {
    o.verbindung = verbindung;
    o.server = verbindung.empty() ? nullptr : std::make_unique<Serverablage>(verbindung, o.datenVerzeichnis);
  }
  if (o.server) o.server->setzeDatenVerzeichnis(o.datenVerzeichnis);
}

const std::string& archivserver() { return ort().verbindung; }

Archivablage* serverablage() { return ort().server.get(); }

std::string archivschluessel(const std::string& datenVerzeichnis, const std::string& datei) {
  if (datenVerzeichnis.empty()) return {};
  // Letter case does not count in the data directory (a copy from another system may spell a
  // brand folder otherwise); only ASCII letters are folded, the same on every workstation.
  auto klein = [](std::string t) {
    std::replace(t.begin(), t.end(), '\\', '/');
    for (char& c : t)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return t;
  };
  const std::string basis = klein(platform::mitTrenner(datenVerzeichnis));
  const std::string pfad = klein(datei);
  if (pfad.size() <= basis.size() || pfad.compare(0, basis.size(), basis) != 0) return {};
  const std::string rest = pfad.substr(basis.size());
  if (rest.find("..") != std::string::npos || rest.find("//") != std::string::npos) return {};
  const std::string name = rest.substr(rest.rfind('/') == std::string::npos ? 0 : rest.rfind('/') + 1);
  if (name.rfind("d_", 0) != 0 && name.rfind("v_", 0) != 0 && rest != "register.mdb") return {};
  return rest;
}

Archivablage& archivablage(const std::string& datei) {
  Ort& o = ort();
  if (o.server && !archivschluessel(o.datenVerzeichnis, datei).empty()) return *o.server;
  return dateiablage();
}

// The public operations, each in the home of its file.
void schreibeAufkleber(const std::string& datei, std::vector<Archivzeile*>& zeilen) {
  archivablage(datei).schreibeAufkleber(datei, zeilen);
}
void entferneZeilen(const std::string& datei, std::vector<Archivzeile*>& zeilen) {
  archivablage(datei).entferneZeilen(datei, zeilen);
}
int positionDerKennung(const std::string& datei, long long kennung) {
  return archivablage(datei).positionDerKennung(datei, kennung);
}
bool leseAufkleber(const std::string& datei, int position, int feldAnzahl, Archivzeile& aus,
                   std::vector<bool>& gelesen) {
  return archivablage(datei).leseAufkleber(datei, position, feldAnzahl, aus, gelesen);
}
int schreibeGespeichertesFeld(const std::string& datei, int feldIndex, int position, const std::string& text,
                              const Feldattribute& attribute, const std::string& schriftliste) {
  return archivablage(datei).schreibeGespeichertesFeld(datei, feldIndex, position, text, attribute, schriftliste);
}
bool leseGespeichertesFeld(const std::string& datei, int position, int feldIndex, GespeichertesFeld& aus) {
  return archivablage(datei).leseGespeichertesFeld(datei, position, feldIndex, aus);
}
bool loescheGespeicherteZeile(const std::string& datei, int position) {
  return archivablage(datei).loescheGespeicherteZeile(datei, position);
}
int loescheGespeicherteKennung(const std::string& datei, long long kennung) {
  return archivablage(datei).loescheGespeicherteKennung(datei, kennung);
}
void durchlaufeArchivzeilen(const std::string& datei, int felder,
                            const std::function<bool(GespeicherteZeile&&)>& je) {
  archivablage(datei).durchlaufeArchivzeilen(datei, felder, je);
}
std::vector<GespeicherteZeile> leseArchivzeilen(const std::string& datei, int felder) {
  std::vector<GespeicherteZeile> zeilen;
  durchlaufeArchivzeilen(datei, felder, [&](GespeicherteZeile&& z) {
    zeilen.push_back(std::move(z));
    return true;
  });
  return zeilen;
}
int findeVorlage(const std::string& vorlagenDatei, const std::string& name) {
  return archivablage(vorlagenDatei).findeVorlage(vorlagenDatei, name);
}
int listeVorlagen(const std::string& vorlagenDatei, std::vector<std::string>& liste) {
  return archivablage(vorlagenDatei).listeVorlagen(vorlagenDatei, liste);
}
bool schreibeGruppenliste(const std::string& datei, int position, const std::string& gruppen) {
  return archivablage(datei).schreibeGruppenliste(datei, position, gruppen);
}
bool leseGruppenliste(const std::string& datei, int position, std::string& gruppen) {
  return archivablage(datei).leseGruppenliste(datei, position, gruppen);
}
int haengeVorlageAn(const std::string& vorlagenDatei, const std::string& name) {
  return archivablage(vorlagenDatei).haengeVorlageAn(vorlagenDatei, name);
}
bool aktualisiereJahreszahl(const std::string& archivDatei, int position, int feldAnzahl, bool setzen,
                            const std::string& jahr) {
  return archivablage(archivDatei).aktualisiereJahreszahl(archivDatei, position, feldAnzahl, setzen, jahr);
}
bool leseRegisterAnzahl(const std::string& datei, const std::string& serie, int& aus) {
  return archivablage(datei).leseRegisterAnzahl(datei, serie, aus);
}
int listeRegisterserien(const std::string& datei, std::vector<std::string>& aus) {
  return archivablage(datei).listeRegisterserien(datei, aus);
}
bool listeRegister(const std::string& datei, const std::string& serie, std::vector<Register>& aus) {
  return archivablage(datei).listeRegister(datei, serie, aus);
}
bool leseRegister(const std::string& datei, const std::string& serie, int r, Register& aus) {
  return archivablage(datei).leseRegister(datei, serie, r, aus);
}
bool schreibeRegister(const std::string& datei, const std::string& serie, int r, const std::string& von,
                      const std::string& bis) {
  return archivablage(datei).schreibeRegister(datei, serie, r, von, bis);
}
bool fuegeRegisterserieHinzu(const std::string& datei, const std::string& tabelle, const std::string& serie,
                             int anzahl) {
  return archivablage(datei).fuegeRegisterserieHinzu(datei, tabelle, serie, anzahl);
}
void erstelleRegistertabelle(const std::string& datei, const std::string& tabelle, int anzahl,
                             const std::string& vonMuster, const std::string& bisMuster) {
  archivablage(datei).erstelleRegistertabelle(datei, tabelle, anzahl, vonMuster, bisMuster);
}
bool loescheRegisterserie(const std::string& datei, const std::string& serie) {
  return archivablage(datei).loescheRegisterserie(datei, serie);
}
bool hatRegistertabelle(const std::string& datei, const std::string& tabelle) {
  return archivablage(datei).hatRegistertabelle(datei, tabelle);
}

}  // namespace varnelo::storage
