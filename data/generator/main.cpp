// Builds the data folder that is installed with the label program from the text sources:
//   varnelo_datengenerator <sources> <logo folder> <data folder> <file list>
// The files are written into a fresh folder beside the data folder first and moved in only
// when everything succeeded, so that a broken source never leaves half a data folder. The
// file list remembers what the last run installed, so that files of label types removed from
// the sources disappear too while files of others in the data folder stay.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "Demo.h"
#include "Formatdatenbank.h"
#include "Namensraum.h"
#include "Quelle.h"
#include "Registerserien.h"
#include "Tabellen.h"
#include "Typquelle.h"

namespace fs = std::filesystem;
using namespace varnelo::daten;

namespace {

struct Marke {
  std::string name, verzeichnis, text;
  std::vector<Typquelle> typen;
};

std::vector<std::string> eingebauteLogos(const fs::path& ordner) {
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(ordner))
    if (e.path().extension() == ".svg") namen.push_back(e.path().stem().string());
  return namen;
}

std::vector<Marke> leseMarken(const Quelle& q, const fs::path& quellen, const std::vector<std::string>& logos) {
  std::vector<Marke> marken;
  for (const std::string& name : q.abschnitte()) {
    if (name == "Programm") continue;
    Marke m{name, q.text(name, "Verzeichnis"), q.text(name, "Text"), {}};
    if (m.verzeichnis.empty() || m.verzeichnis.back() != '/' || m.verzeichnis.find('/') != m.verzeichnis.size() - 1)
      q.fehler(name, "Verzeichnis", "ein Ordnername mit \"/\" am Ende");
    std::set<std::string> dateien, bezeichnungen;
    for (const std::string& quelle : q.alle(name, "Schildtyp")) {
      Typquelle t = leseTypquelle((quellen / q.text(name, "Quellen") / quelle).string(), logos);
      if (!dateien.insert(t.datei).second || t.datei == "Database.mdb" || t.datei.rfind("D_", 0) == 0)
        q.fehler(name, "Schildtyp", quelle + ": Dateiname doppelt oder reserviert: " + t.datei);
      if (!bezeichnungen.insert(t.bezeichnung).second)
        q.fehler(name, "Schildtyp", quelle + ": Bezeichnung doppelt: " + t.bezeichnung);
      m.typen.push_back(std::move(t));
    }
    if (m.typen.empty()) q.fehler(name, "Schildtyp", "die Marke hat keine Schildtypen");
    marken.push_back(std::move(m));
  }
  return marken;
}

void schreibeMarken(const fs::path& ziel, const Quelle& q, const std::vector<Marke>& marken) {
  std::string start = q.text("Programm", "DefaultStartMarke");
  if (std::none_of(marken.begin(), marken.end(), [&](const Marke& m) { return m.name == start; }))
    q.fehler("Programm", "DefaultStartMarke", "keine Marke der Liste: " + start);

  NeueDatenbank db((ziel / "Marken.mdb").string());
  db.tabelle("Marken", textspalten({"Markenname", "Verzeichnis", "Text"}));
  for (const Marke& m : marken)
    db.zeile("Marken", {{"Markenname", m.name}, {"Verzeichnis", m.verzeichnis}, {"Text", m.text}});
  db.tabelle("ProgrammName", textspalten({"Name"}));
  db.zeile("ProgrammName", {{"Name", q.text("Programm", "Name")}});
  db.tabelle("DefaultStartMarke", textspalten({"Name"}));
  db.zeile("DefaultStartMarke", {{"Name", start}});

  for (const Marke& m : marken) {
    fs::path ordner = ziel / m.verzeichnis;
    fs::create_directories(ordner);
    NeueDatenbank katalog((ordner / "Database.mdb").string());
    katalog.tabelle("Formate", textspalten({"Name", "Bezeichnung"}));
    for (const Typquelle& t : m.typen) {
      katalog.zeile("Formate", {{"Name", t.datei}, {"Bezeichnung", t.bezeichnung}});
      schreibeFormatdatenbank((ordner / t.datei).string(), t);
      schreibeArchiv((ordner / ("D_" + t.datei)).string(), static_cast<int>(t.typ.felder.size()));
    }
  }
}

// The label program maps the demo onto the Kestra type of the same name; the demo sheet must
// therefore be one of that brand's types.
void schreibeDemo(const fs::path& ziel, const fs::path& quellen, const std::vector<Marke>& marken,
                  const std::vector<Registerserie>& serien, const std::vector<std::string>& logos) {
  Quelle q((quellen / "Demostart.ini").string());
  Typquelle typ = leseTypquelle((quellen / q.text("Demo", "Schildtyp")).string(), logos);
  auto kestra = std::find_if(marken.begin(), marken.end(), [](const Marke& m) { return m.name == "Kestra"; });
  if (kestra == marken.end() || std::none_of(kestra->typen.begin(), kestra->typen.end(),
                                             [&](const Typquelle& t) { return t.bezeichnung == typ.bezeichnung; }))
    q.fehler("Demo", "Schildtyp", "kein Schildtyp der Marke Kestra");
  auto schilder = leseDemoschilder(q, static_cast<int>(typ.typ.felder.size()), serien);
  schreibeFormatdatenbank((ziel / "Demostart.mdb").string(), typ);
  schreibeArchiv((ziel / "D_Demostart.mdb").string(), static_cast<int>(typ.typ.felder.size()), schilder);
}

std::vector<fs::path> dateienUnter(const fs::path& ordner) {
  std::vector<fs::path> aus;
  for (const auto& e : fs::recursive_directory_iterator(ordner))
    if (e.is_regular_file()) aus.push_back(fs::relative(e.path(), ordner));
  std::sort(aus.begin(), aus.end());
  return aus;
}

void einsetzen(const fs::path& neu, const fs::path& ziel, const fs::path& liste) {
  std::ifstream alt(liste);
  for (std::string zeile; std::getline(alt, zeile);)
    if (!zeile.empty()) fs::remove(ziel / zeile);
  alt.close();
  auto dateien = dateienUnter(neu);
  for (const fs::path& d : dateien) {
    fs::create_directories((ziel / d).parent_path());
    fs::rename(neu / d, ziel / d);
  }
  std::ofstream aus(liste, std::ios::trunc);
  for (const fs::path& d : dateien) aus << d.generic_string() << '\n';
  if (!aus) throw std::runtime_error(liste.string() + ": nicht schreibbar");
  fs::remove_all(neu);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "Aufruf: " << argv[0] << " <Quellen> <Logos> <Datenordner> <Dateiliste>\n";
    return 2;
  }
  const fs::path quellen = argv[1], logoOrdner = argv[2], ziel = argv[3], liste = argv[4];
  const fs::path neu = ziel.string() + ".neu";
  try {
    fs::remove_all(neu);
    fs::create_directories(neu);
    const auto logos = eingebauteLogos(logoOrdner);

    Quelle markenQuelle((quellen / "Marken.ini").string());
    auto marken = leseMarken(markenQuelle, quellen, logos);
    schreibeMarken(neu, markenQuelle, marken);

    Namensraum namen(Quelle((quellen / "register" / "Namensanfaenge.ini").string()));
    auto serien = leseRegisterserien(Quelle((quellen / "register" / "Registerserien.ini").string()), namen);
    schreibeRegisterdatenbank((neu / "register.mdb").string(), serien);

    schreibeDemo(neu, quellen, marken, serien, logos);

    fs::create_directories(ziel);
    einsetzen(neu, ziel, liste);
  } catch (const std::exception& e) {
    std::cerr << "varnelo_datengenerator: " << e.what() << '\n';
    std::error_code egal;
    fs::remove_all(neu, egal);
    return 1;
  }
  return 0;
}
