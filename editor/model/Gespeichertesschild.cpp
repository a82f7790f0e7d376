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

void leseFelder(AufkleberEintrag& a, const storage::Formatdaten& format, const Textvorgaben& vorgaben) {
  for (int j = 0; j < a.FeldAnzahl; ++j) {
    storage::Feldbox box;
    format.feld(j, box);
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

void leseLogos(AufkleberEintrag& a, const storage::Formatdaten& format) {
  for (int k = 0; k < a.LogoAnzahl; ++k) {
    storage::Logobox box;
    format.logo(k, box);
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

int schildAnzahl(const storage::Formatdaten& format) {
  return std::clamp(format.bogen.aufkleberAnzahl, 0, maxAufkleber);
}

AufkleberEintrag leeresSchild(const storage::Formatdaten& format, int nummer, const Textvorgaben& vorgaben) {
  AufkleberEintrag a;
  storage::Aufkleberposition pos;
  format.position(nummer, pos);
  a.AufkleberAnzahl = schildAnzahl(format);
  a.Nummer = nummer;
  a.X = mm(pos.x);
  a.Y = mm(pos.y);
  a.W = mm(pos.w);
  a.H = mm(pos.h);
  a.EckeW = a.EckeH = mm(pos.ecke);
  a.FeldAnzahl = std::clamp(pos.feldAnzahl, 0, maxFelder);
  a.FormatName = format.bogen.name;
  a.FormatDatei = format.datei;
  leseFelder(a, format, vorgaben);
  a.LogoAnzahl = std::clamp(pos.logoAnzahl, 0, maxLogos);
  leseLogos(a, format);
  return a;
}

void schildAusZeile(AufkleberEintrag& schild, storage::GespeicherteZeile&& zeile) {
  schild.ArchivNummer = zeile.position;
  const int felder = std::min(schild.genutzteFelder(), static_cast<int>(zeile.felder.size()));
  for (int j = 0; j < felder; ++j) {
    FeldEintrag& f = schild.Felder[j];
    storage::Rohfeld& roh = zeile.felder[j];
    storage::GespeichertesFeld g;
    g.attribute = feldattribute(f);  // an empty stored attribute list keeps these
    storage::attributlisteLesen(roh.attribute, g.attribute);
    g.text = std::move(roh.text);
    g.schriftliste = std::move(roh.schrift);
    uebernehmeGespeichertesFeld(f, g);
  }
}

void schildAusZeile(AufkleberEintrag& schild, const storage::Archivzeile& zeile, const std::vector<bool>& gelesen) {
  const std::size_t felder = std::min(gelesen.size(), zeile.felder.size());
  for (std::size_t j = 0; j < felder && j < static_cast<std::size_t>(maxFelder); ++j)
    if (gelesen[j]) uebernehmeGespeichertesFeld(schild.Felder[j], zeile.felder[j]);
}

std::string ablageformat(const std::string& formatDatei, const std::string& bogenName,
                         const std::string& datenVerzeichnis) {
  if (formatDatei != datenVerzeichnis + "Demostart.mdb") return formatDatei;
  const std::string katalog = platform::findeOhneGrossKlein(datenVerzeichnis + "KESTRA/Database.mdb");
  std::string name;
  try {
    if (!storage::findeSchildtyp(katalog, bogenName, name)) return formatDatei;
  } catch (const storage::Datenbankfehler&) {
    return formatDatei;
  }
  const std::string ziel = platform::findeOhneGrossKlein(platform::ordnerTeil(katalog) + name);
  return ziel.empty() ? formatDatei : ziel;
}

}  // namespace varnelo::editor
