/*
 * Builds a label in two stages: leeresSchild lays out the blank label from the type's measures,
 * and one of the two schildAusZeile functions then fills its fields from an archive row. The field
 * and logo counts are capped at what a record can hold before the boxes are read, and the loops
 * rely on these counts. ablageformat stands apart and picks the format database whose archive new
 * labels go to.
 */
#include "editor/model/Gespeichertesschild.h"

#include <algorithm>

#include "editor/model/Feldattribute.h"
#include "editor/model/Feldinhalt.h"
#include "platform/kern/Millimeter.h"
#include "platform/kern/Pfade.h"
#include "storage/Datenbankfehler.h"
#include "storage/Formate.h"

namespace varnelo::editor {
namespace {

// Database measures carry one decimal; the records hold whole millimetres, cut toward zero.
int mm(platform::Millimeter wert) { return wert.ganzeMillimeter(); }

// FeldAnzahl must be set already and be no larger than the type's list of fields, because the
// boxes are indexed by it without a further check.
void leseFelder(AufkleberEintrag& a, const schildtyp::Schildtyp& typ, const Textvorgaben& vorgaben) {
  for (int j = 0; j < a.FeldAnzahl; ++j) {
    const schildtyp::Feld& box = typ.felder[static_cast<std::size_t>(j)];
    FeldEintrag& f = a.Felder[j];
    f.Nummer = j;
    f.X = mm(box.x);
    f.Y = mm(box.y);
    f.W = mm(box.w);
    f.H = mm(box.h);
    f.Senkrecht = box.eigenschaften;
    f.Schrift = vorgaben.schrift;
    f.Farbe = vorgaben.farbe;
    f.Ausrichtung = vorgaben.ausrichtung;
  }
}

void leseLogos(AufkleberEintrag& a, const schildtyp::Schildtyp& typ) {
  for (int k = 0; k < a.LogoAnzahl; ++k) {
    const schildtyp::Logo& box = typ.logos[static_cast<std::size_t>(k)];
    LogoEintrag& l = a.Logos[k];
    l.Nummer = k;
    l.Sichtbar = 1;
    l.X = mm(box.x);
    l.Y = mm(box.y);
    l.W = mm(box.w);
    l.H = mm(box.h);
    l.Name = box.name;
  }
}

}  // namespace

int schildAnzahl(const schildtyp::Schildtyp& typ) {
  return static_cast<int>(std::min<std::size_t>(typ.aufkleber.size(), maxAufkleber));
}

AufkleberEintrag leeresSchild(const schildtyp::Schildtyp& typ, const std::string& formatDatei, int nummer,
                              const Textvorgaben& vorgaben) {
  AufkleberEintrag a;
  // A sheet without labels gives a label without a place (the caller finds no labels to use).
  const std::size_t i = static_cast<std::size_t>(std::max(nummer, 0));
  const schildtyp::Aufkleberlage lage = i < typ.aufkleber.size() ? typ.aufkleber[i] : schildtyp::Aufkleberlage{};
  a.AufkleberAnzahl = schildAnzahl(typ);
  a.Nummer = nummer;
  a.X = mm(lage.x);
  a.Y = mm(lage.y);
  a.W = mm(lage.w);
  a.H = mm(lage.h);
  a.EckeW = a.EckeH = mm(typ.ecke);
  // The smaller of the two counts keeps leseFelder inside both the type's list and the label's
  // array.
  a.FeldAnzahl = static_cast<int>(std::min<std::size_t>(typ.felder.size(), maxFelder));
  a.FormatName = typ.name;
  a.FormatDatei = formatDatei;
  leseFelder(a, typ, vorgaben);
  a.LogoAnzahl = static_cast<int>(std::min<std::size_t>(typ.logos.size(), maxLogos));
  leseLogos(a, typ);
  return a;
}

void schildAusZeile(AufkleberEintrag& schild, storage::GespeicherteZeile&& zeile) {
  schild.ArchivNummer = zeile.position;
  // A row may hold fewer fields than the label uses; with 5 in use and 3 in the row, the last two
  // stay blank.
  const int felder = std::min(schild.genutzteFelder(), static_cast<int>(zeile.felder.size()));
  for (int j = 0; j < felder; ++j) {
    FeldEintrag& f = schild.Felder[j];
    storage::Rohfeld& roh = zeile.felder[j];
    storage::GespeichertesFeld g;
    g.attribute = feldattribute(f);  // an empty stored attribute list keeps these
    storage::attributlisteLesen(roh.attribute, g.attribute);
    // Text and font list are moved out, so the row's fields are spent after this call.
    g.text = std::move(roh.text);
    g.schriftliste = std::move(roh.schrift);
    uebernehmeGespeichertesFeld(f, g);
  }
}

void schildAusZeile(AufkleberEintrag& schild, const storage::Archivzeile& zeile, const std::vector<bool>& gelesen) {
  const std::size_t felder = std::min(gelesen.size(), zeile.felder.size());
  // Three bounds apply: the flags, the fields of the row and the fields of a record. A field that
  // was not read keeps its contents.
  for (std::size_t j = 0; j < felder && j < static_cast<std::size_t>(maxFelder); ++j)
    if (gelesen[j]) uebernehmeGespeichertesFeld(schild.Felder[j], zeile.felder[j]);
}

std::string ablageformat(const std::string& formatDatei, const std::string& bogenName,
                         const std::string& datenVerzeichnis) {
  // The whole path must match exactly, folder and case included; each other format stores into its
  // own archive.
  if (formatDatei != datenVerzeichnis + "Demostart.mdb") return formatDatei;
  const std::string katalog = platform::findeOhneGrossKlein(datenVerzeichnis + "KESTRA/Database.mdb");
  std::string name;
  try {
    // A type missing from the catalogue, a database error and a file that is not found all fall
    // back to the format passed in.
    if (!storage::findeSchildtyp(katalog, bogenName, name)) return formatDatei;
  } catch (const storage::Datenbankfehler&) {
    return formatDatei;
  }
  // The catalogue names the file relative to its own folder.
  const std::string ziel = platform::findeOhneGrossKlein(platform::ordnerTeil(katalog) + name);
  return ziel.empty() ? formatDatei : ziel;
}

}  // namespace varnelo::editor
