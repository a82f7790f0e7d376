/*
 * Lists the collected settings whenever the page becomes current and runs the whole installation
 * inside validatePage when Next is pressed. A local observer turns the copier's callbacks into a
 * file name, a bar width and an overwrite question. The page reads its input from the shared
 * Setupzustand and writes the final folder and the installed flag back to it.
 */
#include "CZusammenfassung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include "platform/meldungsdienst/Meldungsdienst.h"
#include "setup/assistent/Setupmeldungen.h"
#include "setup/kern/Installation.h"
#include "setup/kern/Setuptexte.h"

namespace varnelo::setup {

namespace {

// Shows the copy on the page: file names in text 112, the bar in control 108.
class Seitenbeobachter : public Kopierbeobachter {
 public:
  // The bar's steps are scaled to the field's inner width at this moment, so the observer is built
  // once the page is laid out.
  Seitenbeobachter(QLabel* name, platform::Fortschrittsfeld* feld, long gesamt)
      : name_(name), feld_(feld), balken_(gesamt, feld->innenBreite()) {}
  void zeigeName(const std::string& name) override {
    name_->setText(QString::fromStdString(name));
    // setText alone would only queue a paint for the event loop, which does not run during the
    // copy.
    name_->repaint();
  }
  void dateiFertig() override { feld_->setzeBreite(balken_.naechsteBreite()); }
  bool ueberschreiben(const std::string& name) override { return frageJaNein(233, 160, QString::fromStdString(name)); }

 private:
  QLabel* name_;
  platform::Fortschrittsfeld* feld_;
  platform::Fortschrittsbalken balken_;
};

}  // namespace

CZusammenfassung::CZusammenfassung(Setupzustand& zustand) : Setupseite(307, 179, zustand) {
  uebersicht_ = new QPlainTextEdit(this);
  uebersicht_->setObjectName(QStringLiteral("100"));
  uebersicht_->setReadOnly(true);
  uebersicht_->setAccessibleName(QStringLiteral("Einstellungen"));
  inhalt()->addWidget(uebersicht_);
  kopiere_ = textFeld(103, QString());
  datei_ = textFeld(112, QString());
  fortschritt_ = new platform::Fortschrittsfeld(108, this);
  inhalt()->addWidget(fortschritt_);
  auto* fokus = textFeld(123, QString());
  fokus->setFocusPolicy(Qt::StrongFocus);
}

void CZusammenfassung::aktiviert() {
  const auto q = [](const std::string& s) { return QString::fromStdString(s); };
  // Text 109 takes eight values: user, company, target folder and menu group fill the first four,
  // the rest are passed empty.
  uebersicht_->setPlainText(textMit(109, {zustand_.benutzer, zustand_.firma, q(zustand_.zielOrdner), q(zustand_.gruppe),
                                          QString(), QString(), QString(), QString()}));
}

bool CZusammenfassung::validatePage() {
  // Coming back and pressing Next again passes straight through, so the files are not copied
  // twice.
  if (zustand_.installiert) return true;
  kopiere_->setText(text(186));
  kopiere_->setAccessibleName(kopiere_->text());
  if (auto* zurueck = wizard()->button(QWizard::BackButton)) zurueck->setEnabled(false);
  band()->setzeText(text(182));
  QApplication::setOverrideCursor(Qt::WaitCursor);

  // The mouse goes nowhere else until the copy is done.
  fortschritt_->grabMouse();
  // Lives on the stack for the length of the installiere call; the expected file count is the
  // bar's full scale.
  Seitenbeobachter beobachter(datei_, fortschritt_, erwarteteDateien(zustand_.konfiguration));
  const Installationsergebnis ergebnis =
      installiere(zustand_.konfiguration, zustand_.zielOrdner, zustand_.gruppe, zustand_.protokoll, beobachter);
  // Fills the bar to the end even when fewer files were reported than expected.
  fortschritt_->setzeBreite(fortschritt_->innenBreite());
  // The grab and the wait cursor end before a message can appear; with the mouse still grabbed its
  // button could not be clicked.
  fortschritt_->releaseMouse();
  QApplication::restoreOverrideCursor();
  // Takes over the folder as the installation returned it, which later readers of the state then
  // see.
  zustand_.zielOrdner = ergebnis.zielOrdner;
  zustand_.installiert = true;
  // The menu folder stands in for the program manager; its failure is reported like the
  // program manager's, with the same caption.
  if (!ergebnis.gruppeAngelegt)
    platform::meldungen().hinweis(QStringLiteral("DdeClientTransaction Failed"), QStringLiteral("Error"));
  return true;
}

}  // namespace varnelo::setup
