#include "archive/model/Filterzustand.h"

#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo::archive {

namespace tn = platform::textnummer;

namespace {

QString mitText(int nummer, const std::string& text) {
  return platform::zeichenkette(nummer, QString::fromStdString(text));
}

}  // namespace

QString Filterzustand::beschreibung() const {
  switch (modus) {
    case Filtermodus::Schildtyp:
      return mitText(tn::FilterSchildtyp, schildtyp);
    case Filtermodus::Gruppe:
      return mitText(tn::FilterGruppe, gruppe);
    case Filtermodus::Textsuche:
      return mitText(tn::FilterTextsuche, suche.text);
    case Filtermodus::Alle:
      break;
  }
  return platform::zeichenkette(tn::FilterAlleSchildtypen);
}

}  // namespace varnelo::archive
