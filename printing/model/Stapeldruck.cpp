#include "printing/model/Stapeldruck.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <charconv>
#include <filesystem>
#include <memory>

#include "editor/model/Anwendungszustand.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "editor/model/Feldattribute.h"
#include "editor/model/Feldinhalt.h"
#include "platform/drucker/Drucker.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "printing/model/Ausgabedatei.h"
#include "printing/model/Druckablauf.h"
#include "printing/model/Druckausgabe.h"
#include "printing/model/Justierungsspeicher.h"
#include "storage/Datenbank.h"
#include "storage/Datenbankfehler.h"
#include "storage/Formate.h"

namespace varnelo {
namespace {

QString meldung(int nummer, const std::string& einsetzen = {}) {
  return zeichenkette(nummer, QString::fromStdString(einsetzen));
}

bool enthaelt(const AufkleberEintrag& a, const QString& suche) {
  for (int j = 0; j < a.FeldAnzahl && j < maxFelder; ++j)
    if (QString::fromStdString(a.Felder[j].Text).contains(suche, Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace

int leseStartposition(const std::string& angabe) {
  if (angabe.empty() || angabe.find_first_not_of("0123456789") != std::string::npos) return 0;
  int wert = 0;
  const auto [ende, fehler] = std::from_chars(angabe.data(), angabe.data() + angabe.size(), wert);
  return fehler == std::errc() && ende == angabe.data() + angabe.size() ? wert : 0;
}

Stapelergebnis druckeStapel(const Stapelauftrag& auftrag, const std::string& daten, const std::string& computer) {
  Stapelergebnis e;
  try {
    std::string verzeichnis, text;
    const std::string marken = findeOhneGrossKlein(daten + "Marken.mdb");
    if (!dateiExistiert(marken) || !storage::findeMarke(marken, auftrag.marke, verzeichnis, text)) {
      e.meldung = meldung(4115, auftrag.marke);
      return e;
    }
    const std::string ordner = mitTrenner(findeOhneGrossKlein(daten + nativerOrdner(verzeichnis)));
    const std::string katalog = findeOhneGrossKlein(ordner + "Database.mdb");
    std::string name;
    if (!dateiExistiert(katalog) || !storage::findeSchildtyp(katalog, auftrag.schildtyp, name)) {
      e.meldung = meldung(4116, auftrag.schildtyp);
      return e;
    }
    const std::string format = findeOhneGrossKlein(ordner + name);
    const Druckbogen bogen = leseDruckbogen(format);
    const int p = std::min(bogen.aufkleberJeBogen(), static_cast<int>(bogen.positionen.size()));
    if (p <= 0) {
      e.meldung = meldung(4101, bogen.bogen.name);
      return e;
    }
    // One rule for every value that names no position: garbage, 0 and too large numbers alike,
    // quoted as given.
    const int start = leseStartposition(auftrag.start);
    if (start < 1 || start > p) {
      e.meldung = meldung(4117, auftrag.start);
      return e;
    }

    // The sheet's fields come from an empty document of the type; the stored contents of
    // every label are read in one pass and taken in as the document build takes them.
    CKelvoDoc vorlage;
    Oeffnungsauftrag oeffnen;
    oeffnen.formatDatei = format;
    oeffnen.anzahl = 0;
    vorlage.aufbauen(oeffnen, anwendung());
    const AufkleberEintrag& leer = vorlage.Aufkleber[0];
    std::vector<std::unique_ptr<AufkleberEintrag>> schilder;
    std::vector<PrintRow> auswahl;
    const QString suche = QString::fromStdString(auftrag.suche);
    for (const storage::GespeicherteZeile& z : storage::leseArchivzeilen(archivPfad(format), leer.FeldAnzahl)) {
      auto a = std::make_unique<AufkleberEintrag>(leer);
      a->ArchivNummer = z.position;
      for (int j = 0; j < a->FeldAnzahl && j < static_cast<int>(z.felder.size()); ++j) {
        FeldEintrag& f = a->Felder[j];
        storage::GespeichertesFeld g;
        g.attribute = feldattribute(f);  // an empty stored attribute list keeps these
        storage::attributlisteLesen(z.felder[j].attribute, g.attribute);
        g.text = z.felder[j].text;
        g.schriftliste = z.felder[j].schrift;
        uebernehmeGespeichertesFeld(f, g);
      }
      if (!istDruckbar(*a) || (!suche.isEmpty() && !enthaelt(*a, suche))) continue;
      auswahl.push_back(druckzeile(*a, static_cast<int>(auswahl.size()) + 1));
      schilder.push_back(std::move(a));
    }
    if (auswahl.empty()) {
      e.meldung = meldung(4118);
      return e;
    }

    const PrintGroup gruppe = bildeGruppen(auswahl).front();
    const std::string justierungsDatei = Justierungsspeicher::datei(daten, computer);
    const Justierung justierung = ladeJustierung(justierungsDatei, pdfDruckerName);

    // Whatever the run reads must survive a wrong output name.
    const Anwendungszustand& app = anwendung();
    std::vector<std::string> gelesen = {marken, katalog, format, archivPfad(format), app.registerDatei(),
                                        justierungsDatei, app.einstellungsDatei(), app.installationsDatei(),
                                        "/proc/self/exe"};
    for (const auto& a : schilder)
      for (int j = 0; j < a->FeldAnzahl && j < maxFelder; ++j)
        if (a->Felder[j].Typ == FeldTyp::Bild) gelesen.push_back(a->Felder[j].Text);
    Ausgabeziel ziel;
    if (auto verweigert = pruefeAusgabe(auftrag.pdfDatei, gelesen, {daten, app.programmOrdner}, ziel)) {
      e.meldung = *verweigert;
      return e;
    }
    const std::string zwischen = legeZwischendateiAn(ziel);
    if (zwischen.empty()) {
      e.meldung = meldung(4119, auftrag.pdfDatei);
      return e;
    }
    // Until the rename, a failed run leaves nothing behind.
    std::unique_ptr<const std::string, void (*)(const std::string*)> aufraeumen(
        &zwischen, [](const std::string* datei) {
          std::error_code egal;
          std::filesystem::remove(*datei, egal);
        });
    QPrinter drucker(QPrinter::HighResolution);
    richteDruckerEin(drucker, *findeDrucker(pdfDruckerName), QString::fromStdString(zwischen));
    const std::vector<Seite> seiten = planeSeiten(gruppe, start, p);
    if (!druckeGruppe(drucker, gruppe, bogen, start, justierung) || !ersetzeZiel(zwischen, ziel)) {
      e.meldung = meldung(4119, auftrag.pdfDatei);
      return e;
    }
    aufraeumen.release();  // renamed: nothing left to remove
    e.ok = true;
    e.schilder = gruppe.aufkleberSumme;
    e.seiten = static_cast<int>(seiten.size());
  } catch (const storage::Datenbankfehler& fehler) {
    e.meldung = meldung(4120, fehler.what());
  }
  return e;
}

}  // namespace varnelo
