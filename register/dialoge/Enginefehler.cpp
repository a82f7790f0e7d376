#include "register/dialoge/Enginefehler.h"

#include "platform/programmtexte/Meldungen.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::registerserie {

bool mitEnginefehler(const std::function<void()>& schritt) {
  try {
    schritt();
    return true;
  } catch (const storage::Datenbankfehler& fehler) {
    platform::zeigeFehler(fehler);
    return false;
  }
}

}  // namespace varnelo::registerserie
