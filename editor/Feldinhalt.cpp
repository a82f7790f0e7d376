/*
 * Takes archive rows into label records, field by field: the stored attributes decide whether a
 * picture is loaded or font, colour and series are taken.
 */
#include "editor/Feldinhalt.h"

#include "editor/Bildladen.h"
#include "editor/Feldattribute.h"
#include "editor/Schriftliste.h"

namespace varnelo {

void uebernehmeGespeichertesFeld(FeldEintrag& f, const storage::GespeichertesFeld& g) {
  f.Text = g.text;
  f.Typ = static_cast<FeldTyp>(g.attribute.typ);
  f.Drehung = g.attribute.drehung;
  f.JahrKurz = g.attribute.jahrKurz;
  f.Ausrichtung = g.attribute.ausrichtung;
  // A picture that cannot be loaded is no error here; the field keeps its new Text and its former
  // picture members.
  if (f.Typ == FeldTyp::Bild) {
    ladeBild(f);
    return;
  }
  schriftlisteLesen(g.schriftliste, f.Schrift, f.Farbe);
  f.Serie = g.attribute.serie;
}

bool ladeAufkleberAusArchiv(AufkleberEintrag& a, const std::string& archivDatei, int position) {
  for (int j = 0; j < a.FeldAnzahl && j < maxFelder; ++j) {
    FeldEintrag& f = a.Felder[static_cast<std::size_t>(j)];
    storage::GespeichertesFeld g;
    g.attribute = feldattribute(f);
    // Fields taken in before a false result or an exception keep their new contents.
    if (!storage::leseGespeichertesFeld(archivDatei, position, j, g)) return false;
    uebernehmeGespeichertesFeld(f, g);
  }
  return true;
}

}  // namespace varnelo
