#include "archive/model/Bedingungen.h"

#include "platform/kern/Textvergleich.h"
#include "storage/Archiv.h"

namespace varnelo::archive {

bool gruppePasst(std::string_view gruppentext, std::string_view gruppe) {
  return platform::kleinschreibung(gruppentext).find(platform::kleinschreibung(gruppe)) != std::string::npos;
}

Textbedingung::Textbedingung(const Textsuche& suche)
    : suche_(suche), kleinSuche_(platform::kleinschreibung(suche.text)) {}

bool Textbedingung::passtOhneGrossKlein(const std::string& klein) const {
  // "Ganzes Feld" alone is taken as the exact comparison too: a whole field cannot match
  // anywhere but from its start.
  if (suche_.ganzesFeld) return klein == kleinSuche_;
  if (suche_.vomAnfang) return klein.compare(0, kleinSuche_.size(), kleinSuche_) == 0;
  return klein.find(kleinSuche_) != std::string::npos;
}

bool Textbedingung::passt(const std::vector<std::string_view>& texte) const {
  bool gefunden = false;
  for (std::string_view text : texte)
    if (passtOhneGrossKlein(platform::kleinschreibung(text))) {
      gefunden = true;
      break;
    }
  if (!gefunden || !suche_.grossKlein) return gefunden;
  for (std::string_view text : texte) {
    const bool ohneGrossKlein = platform::kleinschreibung(text).find(kleinSuche_) != std::string::npos;
    if (ohneGrossKlein && text.find(suche_.text) == std::string_view::npos) return false;
  }
  return true;
}

bool hatJahreszahlfeld(const std::vector<std::string_view>& typwerte) {
  for (std::string_view typ : typwerte)
    if (storage::feldtypAusAttributen(std::string(typ)) == storage::feldtypJahreszahl) return true;
  return false;
}

}  // namespace varnelo::archive
