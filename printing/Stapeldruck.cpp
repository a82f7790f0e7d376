/*
 * Prints the stored labels of one label type into a PDF without a dialog. The path runs from the
 * brand table to the type's folder, from its catalogue to the format file, and from there to the
 * sheet and the archive. Each archive row is laid over a copy of an empty label, filtered and
 * turned into a print row; the rows are then printed as one group. The PDF is written under a
 * temporary name and renamed at the end, so the target name appears only after a successful print.
 * Expected failures come back as a text in the result, with ok left unset.
 */
#include "printing/Stapeldruck.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>
#include <filesystem>
#include <memory>

#include "editor/Anwendungszustand.h"
#include "editor/CKelvoDoc.h"
#include "editor/Datenbankpfade.h"
#include "editor/Feldattribute.h"
#include "editor/Feldinhalt.h"
#include "platform/Drucker.h"
#include "platform/Pfade.h"
#include "platform/Zeichenketten.h"
#include "printing/Druckablauf.h"
#include "printing/Druckausgabe.h"
#include "printing/Justierungsspeicher.h"
#include "storage/Datenbank.h"
#include "storage/Datenbankfehler.h"
#include "storage/Formate.h"

namespace varnelo {
namespace {

QString meldung(int nummer, const std::string& einsetzen = {}) {
  return zeichenkette(nummer, QString::fromStdString(einsetzen));
}

// True when one field contains the search text, ignoring case. The loop is bounded by both the
// label's own field count and the array size maxFelder.
bool enthaelt(const AufkleberEintrag& a, const QString& suche) {
  for (int j = 0; j < a.FeldAnzahl && j < maxFelder; ++j)
    if (QString::fromStdString(a.Felder[j].Text).contains(suche, Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace

Stapelergebnis druckeStapel(const Stapelauftrag& auftrag, const std::string& daten, const std::string& computer) {
  Stapelergebnis e;
  try {
    std::string verzeichnis, text;
    const std::string marken = findeOhneGrossKlein(daten + "Marken.mdb");
    // The existence check comes first, so the lookup runs only on a file that is there. It fills
    // verzeichnis, which the next paths are built from.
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
    // The smaller of the two counts, so that a start position always has an entry in
    // bogen.positionen: 8 labels per sheet with 6 positions gives 6, and starts 1 to 6 are
    // accepted.
    const int p = std::min(bogen.aufkleberJeBogen(), static_cast<int>(bogen.positionen.size()));
    if (p <= 0) {
      e.meldung = meldung(4101, bogen.bogen.name);
      return e;
    }
    if (auftrag.start < 1 || auftrag.start > p) {
      e.meldung = meldung(4117, std::to_string(auftrag.start));
      return e;
    }

    // The sheet's fields come from an empty document of the type; the stored contents of
    // every label are read in one pass and taken in as the document build takes them.
    CKelvoDoc vorlage;
    Oeffnungsauftrag oeffnen;
    oeffnen.formatDatei = format;
    // No labels are requested; entry 0 of the document still serves as the empty pattern that is
    // copied for every row.
    oeffnen.anzahl = 0;
    vorlage.aufbauen(oeffnen, anwendung());
    const AufkleberEintrag& leer = vorlage.Aufkleber[0];
    std::vector<std::unique_ptr<AufkleberEintrag>> schilder;
    std::vector<PrintRow> auswahl;
    const QString suche = QString::fromStdString(auftrag.suche);
    for (const storage::GespeicherteZeile& z : storage::leseArchivzeilen(archivPfad(format), leer.FeldAnzahl)) {
      auto a = std::make_unique<AufkleberEintrag>(leer);
      a->ArchivNummer = z.position;
      // An archive row may hold fewer fields than the label; the remaining ones keep the values of
      // the empty label.
      for (int j = 0; j < a->FeldAnzahl && j < static_cast<int>(z.felder.size()); ++j) {
        FeldEintrag& f = a->Felder[j];
        storage::GespeichertesFeld g;
        g.attribute = feldattribute(f);  // an empty stored attribute list keeps these
        storage::attributlisteLesen(z.felder[j].attribute, g.attribute);
        g.text = z.felder[j].text;
        g.schriftliste = z.felder[j].schrift;
        uebernehmeGespeichertesFeld(f, g);
      }
      // Skipped rows do not use up a number: the print rows count on from 1 without gaps, while
      // ArchivNummer keeps the position in the archive.
      if (!istDruckbar(*a) || (!suche.isEmpty() && !enthaelt(*a, suche))) continue;
      auswahl.push_back(druckzeile(*a, static_cast<int>(auswahl.size()) + 1));
      // Held by pointer, so an entry keeps its address while the vector grows, and stays alive
      // until the print is done.
      schilder.push_back(std::move(a));
    }
    if (auswahl.empty()) {
      e.meldung = meldung(4118);
      return e;
    }

    // front() needs at least one group, hence the return above for an empty selection. All rows
    // come from the same format file.
    const PrintGroup gruppe = bildeGruppen(auswahl).front();
    const Justierung justierung =
        ladeJustierung(Justierungsspeicher::datei(daten, computer), pdfDruckerName);
    const QFileInfo ziel(QString::fromStdString(auftrag.pdfDatei));
    // Placed in the target's own folder, because a rename does not work across file systems.
    QTemporaryFile zwischen(ziel.absoluteDir().filePath(ziel.fileName() + QStringLiteral(".XXXXXX")));
    if (!zwischen.open()) {
      e.meldung = meldung(4119, auftrag.pdfDatei);
      return e;
    }
    // Closed so that the printer can write to it by name. The file itself remains, and is removed
    // automatically on the returns below until setAutoRemove(false).
    zwischen.close();
    QPrinter drucker(QPrinter::HighResolution);
    richteDruckerEin(drucker, *findeDrucker(pdfDruckerName), zwischen.fileName());
    const std::vector<Seite> seiten = planeSeiten(gruppe, auftrag.start, p);
    if (!druckeGruppe(drucker, gruppe, bogen, auftrag.start, justierung)) {
      e.meldung = meldung(4119, auftrag.pdfDatei);
      return e;
    }
    std::error_code fehler;
    // The overload with an error code reports a failed rename here instead of throwing past the
    // catch below.
    std::filesystem::rename(zwischen.fileName().toStdString(), ziel.absoluteFilePath().toStdString(), fehler);
    if (fehler) {
      e.meldung = meldung(4119, auftrag.pdfDatei);
      return e;
    }
    zwischen.setAutoRemove(false);  // renamed: nothing left to remove
    e.ok = true;
    e.schilder = gruppe.aufkleberSumme;
    e.seiten = static_cast<int>(seiten.size());
  } catch (const storage::Datenbankfehler& fehler) {
    // Only database errors become a message; other exceptions reach the caller.
    e.meldung = meldung(4120, fehler.what());
  }
  return e;
}

}  // namespace varnelo
