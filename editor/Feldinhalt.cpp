#include "editor/Feldinhalt.h"

#include "editor/Bildladen.h"
#include "editor/Schriftliste.h"

namespace varnelo {

void uebernehmeGespeichertesFeld(FeldEintrag& f, const storage::GespeichertesFeld& g) {
  f.Text = g.text;
  f.Typ = static_cast<FeldTyp>(g.attribute.typ);
  f.Drehung = g.attribute.drehung;
  f.JahrKurz = g.attribute.jahrKurz;
  f.Ausrichtung = g.attribute.ausrichtung;
  if (f.Typ == FeldTyp::Bild) {
    ladeBild(f);
    return;
  }
  schriftlisteLesen(g.schriftliste, f.Schrift, f.Farbe);
  f.Serie = g.attribute.serie;
}

}  // namespace varnelo
