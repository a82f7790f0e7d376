/*
 * Runs the label type designer as a wizard over one Assistentdaten, which the pages hold by
 * reference. Both constructors fill that data first and then call baue(), which creates the pages
 * and picks the help topic from it. The preview page calls schreiben() at the end.
 */
#include "schildtyp/dialoge/CSchildtypAssistent.h"

#include "controls/Hilfeaufruf.h"
#include "platform/meldungsdienst/Meldungsdienst.h"
#include "schildtyp/dialoge/Schildtypseiten.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::schildtyp {
namespace {

// A first design that already fits an A4 sheet: 2 x 5 labels of 90 x 50 mm, one field.
Bogenentwurf vorgabe() {
  Bogenentwurf e;
  // Both margins come out equal: 10 + 100 + 90 leaves 10 of 210 mm across, and 23.5 + 5 * 50
  // leaves 23.5 of 297 mm down.
  e.raster = {2, 5, 10, 23.5, 90, 50, 100, 50, 0};
  e.felder.einFeld = true;
  return e;
}

}  // namespace

CSchildtypAssistent::CSchildtypAssistent(const std::string& datenVerzeichnis, const std::string& marke, QWidget* eltern)
    : QWizard(eltern) {
  daten_.datenVerzeichnis = datenVerzeichnis;
  daten_.marke = marke;
  daten_.entwurf = vorgabe();
  setWindowTitle(QStringLiteral("Neuer Schildtyp"));
  baue();
}

CSchildtypAssistent::CSchildtypAssistent(const std::string& datenVerzeichnis, const Eigenertyp& typ, QWidget* eltern)
    : QWizard(eltern) {
  daten_.datenVerzeichnis = datenVerzeichnis;
  daten_.marke = typ.marke;
  daten_.bezeichnung = typ.bezeichnung;
  daten_.bearbeitet = typ;
  // The stored geometry is kept beside the design, so the field page can put the stored fields and
  // logos back unchanged.
  daten_.gespeichert = leseSchildtyp(typ.formatDatei);
  daten_.artikelNummer = daten_.gespeichert->artikelNummer;
  daten_.entwurf = entwurfAus(*daten_.gespeichert);
  setWindowTitle(QStringLiteral("Schildtyp bearbeiten"));
  baue();
}

void CSchildtypAssistent::baue() {
  setObjectName(QStringLiteral("Schildtypassistent"));
  setWizardStyle(QWizard::ClassicStyle);
  setOption(QWizard::HaveHelpButton);
  setOption(QWizard::NoBackButtonOnStartPage);
  setButtonText(QWizard::BackButton, QStringLiteral("< &Zurück"));
  setButtonText(QWizard::NextButton, QStringLiteral("&Weiter >"));
  setButtonText(QWizard::FinishButton, QStringLiteral("&Fertigstellen"));
  setButtonText(QWizard::CancelButton, QStringLiteral("Abbrechen"));
  setButtonText(QWizard::HelpButton, QStringLiteral("&Hilfe"));
  // Without a nextId() of its own a page leads to the next higher id, so the order of the enum is
  // the order of the pages.
  setPage(MarkenSeite, new Markenseite(daten_));
  setPage(BogenSeite, new Bogenseite(daten_));
  setPage(AufteilungsSeite, new Aufteilungsseite(daten_));
  setPage(FelderSeite, new Felderseite(daten_));
  setPage(VorschauSeite, new Vorschauseite(daten_, *this));
  const QString thema =
      daten_.bearbeitet ? QStringLiteral("Schildtyp_bearbeiten.htm") : QStringLiteral("Neuer_Schildtyp.htm");
  controls::setzeHilfeseite(this, thema);
  connect(this, &QWizard::helpRequested, this, [thema] { controls::rufeHilfeThema(thema); });
}

bool CSchildtypAssistent::schreiben() {
  Schildtypergebnis e;
  Schildtyp t = typ();
  // The design holds no article number, so it is added to the built type here.
  t.artikelNummer = daten_.artikelNummer;
  if (daten_.bearbeitet) e = aendereSchildtyp(daten_.datenVerzeichnis, daten_.marke, daten_.bezeichnung, t);
  else e = legeSchildtypAn(daten_.datenVerzeichnis, daten_.marke, daten_.bezeichnung, daten_.artikelNummer, t);
  if (!e.ok()) {
    platform::meldungen().meldeMit(QString::fromStdString(e.meldung), windowTitle(),
                                   platform::Meldungsdienst::Symbol::Ausrufezeichen);
    return false;
  }
  // The result is set on success only; after a refusal it keeps its former value.
  daten_.ergebnis = e.bezeichnung;
  return true;
}

}  // namespace varnelo::schildtyp
