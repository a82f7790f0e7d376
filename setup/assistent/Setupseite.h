#pragma once
// The frame of every setup page: the picture down the left side (control 999), the icon and
// the maker's name at the top, and the white caption band with the page's text.
#include <QList>
#include <QVBoxLayout>
#include <QWizard>
#include <QWizardPage>

#include "platform/assistent/Assistent.h"
#include "setup/assistent/Setupzustand.h"

class QDialog;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace varnelo::setup {

class Setupseite : public QWizardPage {
  Q_OBJECT

 public:
  // dialog: the page's dialog number (its object name); band: the caption band's string.
  Setupseite(int dialog, int band, Setupzustand& zustand);

  // The wizard buttons shown while the page is active.
  virtual QList<QWizard::WizardButton> knoepfe() const = 0;
  // Runs every time the page becomes the current page (forward or back).
  virtual void aktiviert() {}

  platform::Titelband* band() const { return band_; }

 protected:
  QVBoxLayout* inhalt() const { return inhalt_; }
  // A static text with its control number.
  QLabel* textFeld(int nummer, const QString& text);
  // The page's content: the group box `titel` (control `nummer`) around the value `feld` and,
  // below it on the right, the button that changes the value.
  QPushButton* wertgruppe(const QString& titel, int nummer, QWidget* feld, const QString& knopfText, int knopfNummer);
  Setupzustand& zustand_;

 private:
  platform::Titelband* band_;
  QVBoxLayout* inhalt_;
};

// The button rows of the pages.
const QList<QWizard::WizardButton>& knoepfeWeiter();         // Next
const QList<QWizard::WizardButton>& knoepfeZurueckWeiter();  // Back, Next
const QList<QWizard::WizardButton>& knoepfeZurueckFertig();  // Back, Finish
// Next or Finish, as the page's check box says.
const QList<QWizard::WizardButton>& knoepfeWeiterOderFertig(bool weiter);

// The OK (1) and Abbrechen (2) row of setup's small dialogs, connected to accept and reject.
QDialogButtonBox* okUndAbbrechen(QDialog* dialog);

}  // namespace varnelo::setup
