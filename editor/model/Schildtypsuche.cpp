/*
 * Looks up label types in two steps: the brand table gives a brand's folder, and the catalogue in
 * that folder gives its types. One function follows this path for a single brand and type, another
 * walks all listed brands to build a map from file key to type name. Files are tested for
 * existence before the storage layer is asked, and its errors pass through to the caller.
 */
#include "editor/model/Schildtypsuche.h"

#include <vector>

#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "storage/Formate.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;

// ok turns true only after both lookups succeed. On failure meldung names the missing part, and
// the paths worked out so far stay filled in.
Schildtypfund findeSchildtypDatei(const std::string& daten, const std::string& marke, const std::string& schildtyp) {
  Schildtypfund fund;
  std::string verzeichnis, text;
  fund.marken = platform::findeOhneGrossKlein(daten + "Marken.mdb");
  if (!platform::dateiExistiert(fund.marken) || !storage::findeMarke(fund.marken, marke, verzeichnis, text)) {
    fund.meldung = platform::zeichenkette(tn::MarkeFehlt, QString::fromStdString(marke));
    return fund;
  }
  const std::string ordner =
      platform::mitTrenner(platform::findeOhneGrossKlein(daten + platform::nativerOrdner(verzeichnis)));
  fund.katalog = platform::findeOhneGrossKlein(ordner + "Database.mdb");
  std::string name;
  if (!platform::dateiExistiert(fund.katalog) || !storage::findeSchildtyp(fund.katalog, schildtyp, name)) {
    fund.meldung = platform::zeichenkette(tn::SchildtypFehlt, QString::fromStdString(schildtyp));
    return fund;
  }
  fund.format = platform::findeOhneGrossKlein(ordner + name);
  fund.ok = true;
  return fund;
}

// Only ASCII letters are lowered, so other bytes, such as those of umlauts, stay as they are:
// "Kestra/K1685.MDB" gives "kestra/k1685.mdb". Look names up with a key made here, or they will
// not match.
std::string schildtypschluessel(const std::string& relativerName) {
  std::string schluessel = platform::nativerOrdner(relativerName);
  for (char& c : schluessel)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return schluessel;
}

// Without the brand table the map holds just the demo entry. Brands with no entry or no catalogue
// are skipped, so one incomplete brand does not stop the rest.
std::map<std::string, std::string> schildtypnamen(const std::string& daten) {
  std::map<std::string, std::string> namen;
  const std::string marken = platform::findeOhneGrossKlein(daten + "Marken.mdb");
  std::vector<std::string> liste;
  if (platform::dateiExistiert(marken)) storage::listeMarken(marken, liste);
  for (const std::string& marke : liste) {
    std::string verzeichnis, text;
    if (!storage::findeMarke(marken, marke, verzeichnis, text)) continue;
    const std::string ordner = platform::nativerOrdner(verzeichnis);
    const std::string katalog = platform::findeOhneGrossKlein(daten + ordner + "Database.mdb");
    if (!platform::dateiExistiert(katalog)) continue;
    const int anzahl = storage::zaehleSchildtypen(katalog);
    for (int i = 0; i < anzahl; ++i) {
      std::string name, bezeichnung;
      // Types without a Bezeichnung are left out. emplace keeps the first entry when a key comes
      // up twice, and a brand without a folder uses the bare file name as key.
      if (storage::leseSchildtyp(katalog, i, name, bezeichnung) && !bezeichnung.empty())
        namen.emplace(schildtypschluessel(ordner.empty() ? name : platform::mitTrenner(ordner) + name), bezeichnung);
    }
  }
  // The demo sheet bears the name of the label type it shows; it is named as the file users
  // start it from.
  namen.emplace("demostart.mdb", platform::zeichenkette(tn::DemoDatei).toStdString());
  return namen;
}

}  // namespace varnelo::editor
