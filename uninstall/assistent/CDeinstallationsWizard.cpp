/*
 * Leads the user through the removal page and then the finish page, in front of a blue window
 * sized to the primary screen. Each page change resets the title and the button row, and neither
 * row holds a Back button. Leaving early goes through a question. main deletes the uninstaller
 * itself only when the dialog ends accepted, so a confirmed cancel, even on the finish page,
 * leaves it in place.
 */
#include "CDeinstallationsWizard.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "platform/meldungsdienst/Meldungsdienst.h"
#include "uninstall/assistent/CEntfernen.h"
#include "uninstall/assistent/CFertig.h"
#include "uninstall/kern/Deinstallationstexte.h"

namespace varnelo::uninstall {

CDeinstallationsWizard::CDeinstallationsWizard(const Deinstallation& deinstallation, QWidget* besitzer)
    : QWizard(besitzer) {
  setObjectName(QStringLiteral("Deinstallation"));
  setWizardStyle(QWizard::ClassicStyle);
  setOption(QWizard::NoBackButtonOnStartPage);
  setOption(QWizard::NoBackButtonOnLastPage);
  setWindowTitle(text(103));
  setButtonText(QWizard::NextButton, QStringLiteral("&Weiter >"));
  setButtonText(QWizard::FinishButton, QStringLiteral("Fertig stellen"));
  setButtonText(QWizard::CancelButton, QStringLiteral("Abbrechen"));
  const std::pair<QWizard::WizardButton, const char*> namen[] = {
      {QWizard::NextButton, "Weiter"}, {QWizard::FinishButton, "Fertig stellen"}, {QWizard::CancelButton, "Abbrechen"}};
  // The accessible names drop the "&" and ">" of the captions: the button shown as "&Weiter >" is
  // announced as "Weiter".
  for (const auto& [knopf, name] : namen) {
    button(knopf)->setAccessibleName(QString::fromUtf8(name));
    button(knopf)->setObjectName(QString::fromUtf8(name));
  }
  setPage(Entfernen, new CEntfernen(deinstallation));
  setPage(Fertig, new CFertig);
  // QWizard emits this for the first page too, so title 103 is replaced as soon as the wizard
  // starts.
  connect(this, &QWizard::currentIdChanged, this, &CDeinstallationsWizard::seiteGewechselt);
  resize(620, 380);
}

void CDeinstallationsWizard::seiteGewechselt(int id) {
  // The page titles are string 1; the removal cannot be gone back on.
  setWindowTitle(text(1));
  setButtonLayout(id == Entfernen
                      ? QList<QWizard::WizardButton>{QWizard::Stretch, QWizard::NextButton, QWizard::CancelButton}
                      : QList<QWizard::WizardButton>{QWizard::Stretch, QWizard::FinishButton, QWizard::CancelButton});
}

// Qt brings Cancel, Escape and closing the window here; a "no" keeps the wizard open on its
// current page.
void CDeinstallationsWizard::reject() {
  if (!platform::meldungen().frage(text(110), text(103))) return;
  QWizard::reject();
}

Hintergrund::Hintergrund() {
  setObjectName(QStringLiteral("WINSTALL:MAIN"));
  setWindowTitle(text(1));
  setAccessibleName(text(1));
  if (const QScreen* schirm = QGuiApplication::primaryScreen()) setGeometry(schirm->geometry());
}

void Hintergrund::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  maler.fillRect(rect(), QColor(0, 0, 255));
}

}  // namespace varnelo::uninstall
