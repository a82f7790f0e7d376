#include "Produkt.h"

#include "platform/kern/Pfade.h"

namespace varnelo::setup {

std::string Produktzeile::programmDatei() const { return platform::ausfuehrbarerDateiname(programmName + ".exe"); }
std::string Produktzeile::deinstallationsDatei() const {
  return platform::ausfuehrbarerDateiname(deinstallationsName + ".exe");
}

const std::vector<Produktzeile>& produkttabelle() {
  static const std::vector<Produktzeile> tabelle = {
      {197, "Varnelo_Server_Demo", "Varnelo Server Demo", "", "uinst32pxnsd", "Data"},
  };
  return tabelle;
}

std::optional<Produktzeile> waehleProdukt(const std::string& medienOrdner) {
  for (const auto& zeile : produkttabelle())
    if (platform::dateiExistiert(
            platform::findeOhneGrossKlein(platform::mitTrenner(medienOrdner) + "exe/" + zeile.programmDatei())))
      return zeile;
  return std::nullopt;
}

}  // namespace varnelo::setup
