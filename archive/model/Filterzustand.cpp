#include "archive/model/Filterzustand.h"

#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo::archive {
namespace {

QString mitText(int nummer, const std::string& text) {
  return platform::zeichenkette(nummer, QString::fromStdString(text));
}

}  // namespace

QString Filterzustand::beschreibung() const {
  switch (modus) {
    case Filtermodus::Schildtyp:
      return mitText(3000, schildtyp);
    case Filtermodus::Gruppe:
      return mitText(3002, gruppe);
    case Filtermodus::Textsuche:
      return mitText(3003, suche.text);
    case Filtermodus::Alle:
      break;
  }
  return platform::zeichenkette(3001);
}

}  // namespace varnelo::archive
