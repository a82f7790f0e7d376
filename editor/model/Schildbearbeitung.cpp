/*
 * Edits label and field records in place and reports nothing back. Clearing or pasting a whole
 * label also turns it into a new one through alsNeuesSchild(), while edits of single fields leave
 * the label's identity alone. Pasted picture fields first drop the image that came with the copy
 * and then load it again.
 */
#include "editor/model/Schildbearbeitung.h"

#include "editor/model/Bildladen.h"

namespace varnelo::editor {
namespace {

// The field gives up its own image before unused ones are released, since until then it would
// still hold the data. Without an image nothing happens, and the stored sizes stay too.
void bildFreigeben(FeldEintrag& feld) {
  if (feld.BildDaten.isNull()) return;
  feld.BildDaten = QImage();
  feld.BildBreite = feld.BildHoehe = 0;
  gibUngenutzteBilderFrei();
}

void alsLeeresTextfeld(FeldEintrag& feld) {
  feld.Text.clear();
  feld.Typ = FeldTyp::Text;
  feld.Code.clear();
}

// A copied picture field shows its own copy, read again from its path.
void eigenesBild(FeldEintrag& feld) {
  if (feld.Typ != FeldTyp::Bild) return;
  bildFreigeben(feld);
  ladeBild(feld);
}

}  // namespace

void schildLeeren(AufkleberEintrag& aufkleber, const Textvorgaben& vorgaben, int ausrichtung) {
  aufkleber.alsNeuesSchild();
  for (int j = 0; j < aufkleber.genutzteFelder(); ++j) {
    FeldEintrag& feld = aufkleber.Felder[j];
    feld.Text.clear();
    feld.Schrift = vorgaben.schrift;
    feld.Farbe = vorgaben.farbe;
    feld.Ausrichtung = ausrichtung;
    feld.JahrKurz = 0;
    feld.Typ = FeldTyp::Text;
    feld.Code.clear();
    bildFreigeben(feld);
  }
}

// Copies from index 0 and never past maxFelder: with felder = 3, fields 0 to 2 are replaced and
// later ones keep their contents.
void schildEinfuegen(const AufkleberEintrag& quelle, AufkleberEintrag& ziel, int felder) {
  for (int j = 0; j < felder && j < maxFelder; ++j) {
    ziel.Felder[j] = quelle.Felder[j];
    eigenesBild(ziel.Felder[j]);
  }
  ziel.alsNeuesSchild();
}

void feldEinfuegen(const FeldEintrag& quelle, FeldEintrag& ziel) {
  ziel.Text = quelle.Text;
  ziel.Serie = quelle.Serie;
  ziel.Code = quelle.Code;
  ziel.Farbe = quelle.Farbe;
  ziel.Schrift = quelle.Schrift;
  ziel.Typ = quelle.Typ;
  ziel.Drehung = quelle.Drehung;
  ziel.JahrKurz = quelle.JahrKurz;
  ziel.Ausrichtung = quelle.Ausrichtung;
  ziel.Senkrecht = quelle.Senkrecht;
  ziel.BildDaten = quelle.BildDaten;
  ziel.BildBreite = quelle.BildBreite;
  ziel.BildHoehe = quelle.BildHoehe;
  eigenesBild(ziel);
}

void bildEntfernen(FeldEintrag& feld) {
  alsLeeresTextfeld(feld);
  bildFreigeben(feld);
}

// Unlike schildLeeren(), this keeps the field's font, colour and alignment.
void feldLeeren(FeldEintrag& feld) {
  bildEntfernen(feld);
  feld.Drehung = 0;
}

// `feld` must be a valid index, as it is not checked. JahrKurz stays as it was: 2025 is stored as
// "2025" even in a field set to the short form.
void jahreszahlSetzen(AufkleberEintrag& aufkleber, int feld, int jahr) {
  for (int j = 0; j < aufkleber.genutzteFelder(); ++j)
    if (j != feld && aufkleber.Felder[j].Typ == FeldTyp::Jahreszahl) alsLeeresTextfeld(aufkleber.Felder[j]);
  FeldEintrag& f = aufkleber.Felder[feld];
  f.Typ = FeldTyp::Jahreszahl;
  f.Text = std::to_string(jahr);
}

void registerserieSetzen(AufkleberEintrag& aufkleber, int feld, const std::string& serie, const std::string& text) {
  for (int j = 0; j < aufkleber.genutzteFelder(); ++j)
    if (j != feld && aufkleber.Felder[j].Typ == FeldTyp::Registerserie) alsLeeresTextfeld(aufkleber.Felder[j]);
  FeldEintrag& f = aufkleber.Felder[feld];
  f.Typ = FeldTyp::Registerserie;
  f.Serie = serie;
  f.Text = text;
}

// Any value other than 0 goes back to 0.
void drehen(FeldEintrag& feld) { feld.Drehung = feld.Drehung == 0 ? 1 : 0; }

}  // namespace varnelo::editor
