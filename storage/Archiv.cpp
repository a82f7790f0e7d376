#include "storage/Archiv.h"

#include "platform/kern/Zahlen.h"

namespace varnelo::storage {
std::string attributlisteSchreiben(const Feldattribute& a) {
  const bool alsCode = !a.code.empty();
  std::string liste = std::to_string(alsCode ? feldtypCode : a.typ) + ";" + std::to_string(a.jahrKurz) + ";" +
                      std::to_string(a.ausrichtung) + ";" + (alsCode ? a.code : a.serie) + ";" +
                      std::to_string(a.drehung) + ";";
  if (alsCode && a.typ != 0) {
    liste += std::to_string(a.typ) + ";";
    if (!a.serie.empty()) liste += a.serie + ";";
  }
  return liste + " ";
}

bool attributlisteLesen(const std::string& text, Feldattribute& aus) {
  std::string teile[5];
  std::size_t anfang = 0;
  for (auto& teil : teile) {
    const std::size_t ende = text.find(';', anfang);
    if (ende == std::string::npos) return false;
    teil = text.substr(anfang, ende - anfang);
    anfang = ende + 1;
  }
  aus.typ = static_cast<int>(platform::leseGanzzahl(teile[0]));
  aus.jahrKurz = static_cast<int>(platform::leseGanzzahl(teile[1]));
  aus.ausrichtung = static_cast<int>(platform::leseGanzzahl(teile[2]));
  aus.serie = teile[3];
  aus.drehung = static_cast<int>(platform::leseGanzzahl(teile[4]));
  aus.code.clear();
  if (aus.typ == feldtypCode) {
    aus.code = std::move(aus.serie);
    aus.serie.clear();
    aus.typ = 0;
    // The parts behind the five: the field's own kind, and the series of a series field.
    auto weiterer = [&](std::string& teil) {
      const std::size_t ende = text.find(';', anfang);
      if (ende == std::string::npos) return false;
      teil = text.substr(anfang, ende - anfang);
      anfang = ende + 1;
      return true;
    };
    std::string eigene;
    if (weiterer(eigene)) {
      const int typ = static_cast<int>(platform::leseGanzzahl(eigene));
      // Only kinds that carry a text can be codes; anything else reads as a text field.
      if (typ == 2 || typ == 3) aus.typ = typ;
      std::string serie;
      if (aus.typ == 3 && weiterer(serie)) aus.serie = serie;
    }
  }
  return true;
}

Rohfeld rohfeld(const GespeichertesFeld& feld) {
  return {feld.text, attributlisteSchreiben(feld.attribute), feld.schriftliste};
}

std::vector<Rohfeld> rohfelder(const std::vector<GespeichertesFeld>& felder) {
  std::vector<Rohfeld> roh;
  roh.reserve(felder.size());
  for (const GespeichertesFeld& feld : felder) roh.push_back(rohfeld(feld));
  return roh;
}

int feldtypAusAttributen(const std::string& typWert) {
  const int typ = static_cast<int>(platform::leseGanzzahl(typWert.substr(0, typWert.find(';'))));
  if (typ != feldtypCode) return typ;
  // A code keeps the kind of the field it shows: a year field stays a year field.
  Feldattribute attribute;
  return attributlisteLesen(typWert, attribute) ? attribute.typ : 0;
}

}  // namespace varnelo::storage
