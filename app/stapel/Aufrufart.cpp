/*
 * Holds the option checks shared by the command line modes and the preparation of label runs. Each
 * check returns the message for the first problem only, or nullopt when there is none.
 */
#include "app/stapel/Aufrufart.h"

#include "app/stapel/Stapelausgabe.h"
#include "editor/model/Anwendungszustand.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Textnummern.h"
#include "storage/Datenbank.h"
#include "storage/Passwort.h"

namespace varnelo::app {

namespace tn = platform::textnummer;

// An absent option and one given empty look the same here; only the map's count() tells them
// apart.
std::string wert(const Aufrufwerte& werte, const std::string& option) {
  const auto gefunden = werte.find(option);
  return gefunden == werte.end() ? std::string() : gefunden->second;
}

// Goes by presence, so a foreign option is refused even with an empty value.
std::optional<QString> Aufrufart::fremdeOption(const Aufrufwerte& werte) const {
  for (const std::string& option : fremde_)
    if (werte.count(option)) return text(tn::OptionGehoertNichtDazu, option);
  return std::nullopt;
}

std::optional<QString> fehlendeOption(const Aufrufwerte& werte, const std::vector<std::string>& pflicht) {
  for (const std::string& option : pflicht)
    if (wert(werte, option).empty()) return text(tn::OptionFehlt, option);
  return std::nullopt;
}

std::future<void> bereiteSchilderlaufVor(editor::Anwendungszustand& app) {
  // This computer's settings as the window finds them; the command line creates no folder.
  editor::richteDatenVerzeichnisEin(app, app.datenVerzeichnis, editor::Computerordner::Lesen);
  // The file name is appended directly, so datenVerzeichnis must end with a separator by now.
  return storage::leiteSchluesselVorab(platform::findeOhneGrossKlein(app.datenVerzeichnis + "Marken.mdb"),
                                       storage::datenbankPasswort());
}

}  // namespace varnelo::app
