#include "editor/model/Schildtypsuche.h"

#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "storage/Formate.h"

namespace varnelo::editor {

Schildtypfund findeSchildtypDatei(const std::string& daten, const std::string& marke, const std::string& schildtyp) {
  Schildtypfund fund;
  std::string verzeichnis, text;
  fund.marken = platform::findeOhneGrossKlein(daten + "Marken.mdb");
  if (!platform::dateiExistiert(fund.marken) || !storage::findeMarke(fund.marken, marke, verzeichnis, text)) {
    fund.meldung = platform::zeichenkette(4115, QString::fromStdString(marke));
    return fund;
  }
  const std::string ordner = platform::mitTrenner(platform::findeOhneGrossKlein(daten + platform::nativerOrdner(verzeichnis)));
  fund.katalog = platform::findeOhneGrossKlein(ordner + "Database.mdb");
  std::string name;
  if (!platform::dateiExistiert(fund.katalog) || !storage::findeSchildtyp(fund.katalog, schildtyp, name)) {
    fund.meldung = platform::zeichenkette(4116, QString::fromStdString(schildtyp));
    return fund;
  }
  fund.format = platform::findeOhneGrossKlein(ordner + name);
  fund.ok = true;
  return fund;
}

}  // namespace varnelo::editor
