/*
 * Carries label contents between the field records and the rows of the archive. On the way in,
 * leseArchivzeile presets the attributes and reads the row, and ladeAufkleberAusArchiv has the
 * fields taken over one by one through uebernehmeGespeichertesFeld. On the way out, archivzeile
 * builds a row from the fields in use, together with the row identity and stand the label got when
 * it was loaded or stored.
 */
#include "editor/model/Feldinhalt.h"

#include <algorithm>

#include "editor/model/Bildladen.h"
#include "editor/model/Feldattribute.h"
#include "editor/model/Gespeichertesschild.h"
#include "editor/model/Schriftliste.h"
#include "storage/Archivablage.h"

namespace varnelo::editor {

void uebernehmeGespeichertesFeld(FeldEintrag& f, const storage::GespeichertesFeld& g) {
  f.Text = g.text;
  // A kind this program does not know (a damaged attribute list) is shown and printed as text,
  // as a list it cannot read at all is.
  const int typ = g.attribute.typ;
  // The range is checked on the plain number before the cast, so that no value outside the
  // enumeration gets into the record.
  f.Typ = typ >= static_cast<int>(FeldTyp::Text) && typ <= static_cast<int>(FeldTyp::Registerserie)
              ? static_cast<FeldTyp>(typ)
              : FeldTyp::Text;
  f.Drehung = g.attribute.drehung;
  f.JahrKurz = g.attribute.jahrKurz;
  f.Ausrichtung = g.attribute.ausrichtung;
  f.Code = g.attribute.code;
  // A picture field returns early: its font, colour and series stay as they were, and its code is
  // emptied.
  if (f.Typ == FeldTyp::Bild) {
    f.Code.clear();
    ladeBild(f);
    return;
  }
  schriftlisteLesen(g.schriftliste, f.Schrift, f.Farbe);
  f.Serie = g.attribute.serie;
}

bool leseArchivzeile(const AufkleberEintrag& a, const std::string& archivDatei, int position,
                     storage::Archivzeile& zeile, std::vector<bool>& gelesen) {
  const int felder = a.genutzteFelder();
  zeile.felder.resize(static_cast<std::size_t>(felder));
  for (int j = 0; j < felder; ++j) zeile.felder[j].attribute = feldattribute(a.Felder[j]);
  return storage::archivablage(archivDatei).leseAufkleber(archivDatei, position, felder, zeile, gelesen);
}

bool ladeAufkleberAusArchiv(AufkleberEintrag& a, const std::string& archivDatei, int position) {
  storage::Archivzeile zeile;
  std::vector<bool> gelesen;
  if (!leseArchivzeile(a, archivDatei, position, zeile, gelesen)) return false;
  // Nothing in the label is touched before the read has succeeded, so a missing row or a thrown
  // error leaves it as it was.
  schildAusZeile(a, zeile, gelesen);
  a.ArchivNummer = position;
  a.ArchivKennung = zeile.kennung;
  a.ArchivStand = std::move(zeile.stand);
  return true;
}

storage::Archivzeile archivzeile(const AufkleberEintrag& aufkleber) {
  storage::Archivzeile zeile;
  zeile.position = aufkleber.ArchivNummer;
  zeile.kennung = aufkleber.ArchivKennung;
  zeile.stand = aufkleber.ArchivStand;
  zeile.gruppen = aufkleber.Gruppen;
  for (int k = 0; k < aufkleber.genutzteFelder(); ++k) {
    const FeldEintrag& feld = aufkleber.Felder[k];
    zeile.felder.push_back({feld.Text, feldattribute(feld), schriftlisteSchreiben(feld.Schrift, feld.Farbe)});
  }
  return zeile;
}

}  // namespace varnelo::editor
