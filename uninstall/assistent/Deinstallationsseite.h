#pragma once
// The frame of the two uninstall pages: the caption band at the top, the page's controls below.
#include <QVBoxLayout>
#include <QWizard>
#include <QWizardPage>

#include "platform/assistent/Assistent.h"

class QLabel;

namespace varnelo::deinstallation {

class Deinstallationsseite : public QWizardPage {
  Q_OBJECT
 public:
  Deinstallationsseite(int dialog, int band);
  Titelband* band() const { return band_; }

 protected:
  QVBoxLayout* inhalt() const { return inhalt_; }
  QLabel* textFeld(int nummer, const QString& text);

 private:
  Titelband* band_;
  QVBoxLayout* inhalt_;
};

}  // namespace varnelo::deinstallation
