/*
 * Joins the setup pages into one wizard that works on a single Setupzustand. A page change arrives
 * in seiteGewechselt(), which sets title and buttons and then tells the page that it is active.
 * Cancelling goes through reject(), which asks first, or beendeSofort(), which does not; both end
 * in QDialog::finished and so in the beenden callback. The state is held by reference and must
 * outlive the wizard.
 */
#include "CSetupWizard.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>

#include "setup/assistent/CAbschluss.h"
#include "setup/assistent/CApplikationsserver.h"
#include "setup/assistent/CBenutzer.h"
#include "setup/assistent/CDatenordner.h"
#include "setup/assistent/CGruppe.h"
#include "setup/assistent/CHilfedateien.h"
#include "setup/assistent/CServerfrage.h"
#include "setup/assistent/CStartseite.h"
#include "setup/assistent/CWillkommen.h"
#include "setup/assistent/CZielordner.h"
#include "setup/assistent/CZusammenfassung.h"
#include "setup/assistent/Setupmeldungen.h"
#include "setup/assistent/Shelldienst.h"
#include "setup/kern/Setuphilfe.h"
#include "setup/kern/Setuptexte.h"

namespace varnelo::setup {

CSetupWizard::CSetupWizard(Setupzustand& zustand, std::function<void()> beenden, QWidget* besitzer)
    : QWizard(besitzer), zustand_(zustand) {
  setObjectName(QStringLiteral("Setup"));
  setWizardStyle(QWizard::ClassicStyle);
  setOption(QWizard::NoBackButtonOnStartPage);
  // The row of each page shows exactly the buttons that the page's layout names.
  setOption(QWizard::HaveNextButtonOnLastPage);
  setOption(QWizard::HaveFinishButtonOnEarlyPages);
  setWindowTitle(text(125));
  setButtonText(QWizard::BackButton, QStringLiteral("< &Zurück"));
  setButtonText(QWizard::NextButton, QStringLiteral("&Weiter >"));
  setButtonText(QWizard::FinishButton, QStringLiteral("Fertig stellen"));
  setButtonText(QWizard::CancelButton, QStringLiteral("Abbrechen"));
  const std::pair<QWizard::WizardButton, const char*> namen[] = {{QWizard::BackButton, "Zurück"},
                                                                 {QWizard::NextButton, "Weiter"},
                                                                 {QWizard::FinishButton, "Fertig stellen"},
                                                                 {QWizard::CancelButton, "Abbrechen"}};
  // Accessible names and object names get the plain words, without the arrows and shortcut marks
  // of the captions.
  for (const auto& [knopf, name] : namen) {
    button(knopf)->setAccessibleName(QString::fromUtf8(name));
    button(knopf)->setObjectName(QString::fromUtf8(name));
  }

  // The enum values serve as page ids, and QWizardPage goes on to the next higher id unless a page
  // overrides nextId(), so the enum's order is the order of the pages. setPage() also makes the
  // wizard the owner of the page.
  setPage(Startseite, new CStartseite(zustand, [this] { beendeSofort(); }));
  setPage(Willkommen, new CWillkommen(zustand));
  setPage(Benutzer, new CBenutzer(zustand));
  setPage(Zielordner, new CZielordner(zustand));
  setPage(Gruppe, new CGruppe(zustand));
  setPage(Zusammenfassung, new CZusammenfassung(zustand));
  setPage(Abschluss, new CAbschluss(zustand));
  setPage(Serverfrage, new CServerfrage(zustand));
  setPage(Datenordner, new CDatenordner(zustand));
  setPage(Applikationsserver, new CApplikationsserver(zustand));
  setPage(Hilfedateien, new CHilfedateien(zustand));
  // Starting at Willkommen leaves the start page out altogether.
  setStartId(zustand.konfiguration.oeffnetStartseite() ? Startseite : Willkommen);

  // Connected before the wizard is shown, so the first page passes through seiteGewechselt() as
  // well.
  connect(this, &QWizard::currentIdChanged, this, &CSetupWizard::seiteGewechselt);
  // F1 shows the page's own topic of setup's help.
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &CSetupWizard::hilfeZurSeite);
  // beenden is captured by value because the parameter is gone by the time the wizard closes.
  connect(this, &QDialog::finished, this, [beenden] { beenden(); });
  resize(720, 460);
}

void CSetupWizard::seiteGewechselt(int id) {
  auto* seite = qobject_cast<Setupseite*>(page(id));
  // An id without a page, such as -1, ends here.
  if (!seite) return;
  setWindowTitle(text(168) + QString::fromStdString(zustand_.produkt().anzeigeName));
  setButtonLayout(seite->knoepfe());
  // Called last, so that a page which centres the wizard does it with the new title and buttons in
  // place.
  seite->aktiviert();
}

// The Cancel button, Escape and the window's close button lead here through QDialog. A no leaves
// the wizard open.
void CSetupWizard::reject() {
  if (!frageJaNein(120, 105)) return;
  // Context 0 of setup's help is its start topic; the help lives on in its own process while
  // setup ends at once.
  if (currentId() != Datenordner && currentId() != Hilfedateien)
    shell().starteHilfe(QString::fromStdString(zustand_.konfiguration.medienPfad(alsChmDatei(setupHilfedatei))));
  QWizard::reject();
}

// The qualified call passes by the override above and its question.
void CSetupWizard::beendeSofort() { QWizard::reject(); }

// Topic names differ from the page names in places: Gruppe leads to Programmordner.htm. A new page
// needs its own case, or F1 opens Inhalt.htm, as it does for -1 when no page is current.
QString CSetupWizard::hilfeseite(int seite) {
  switch (seite) {
    case Startseite:
      return QStringLiteral("Startseite.htm");
    case Willkommen:
      return QStringLiteral("Willkommen.htm");
    case Benutzer:
      return QStringLiteral("Benutzer.htm");
    case Zielordner:
      return QStringLiteral("Zielordner.htm");
    case Gruppe:
      return QStringLiteral("Programmordner.htm");
    case Zusammenfassung:
      return QStringLiteral("Zusammenfassung.htm");
    case Abschluss:
      return QStringLiteral("Abschluss.htm");
    case Serverfrage:
      return QStringLiteral("Serverinstallation.htm");
    case Datenordner:
      return QStringLiteral("Datenverzeichnis.htm");
    case Applikationsserver:
      return QStringLiteral("Applikationsserver.htm");
    case Hilfedateien:
      return QStringLiteral("CHM_Hilfedateien.htm");
  }
  return QStringLiteral("Inhalt.htm");
}

void CSetupWizard::hilfeZurSeite() {
  shell().zeigeHilfethema(QString::fromStdString(zustand_.konfiguration.medienPfad(alsChmDatei(setupHilfedatei))),
                          hilfeseite(currentId()), this);
}

}  // namespace varnelo::setup
