#pragma once
// The frame of the two uninstall pages: the caption band at the top, the page's controls below.
#include <QVBoxLayout>
#include <QWizard>
#include <QWizardPage>

#include "platform/assistent/Assistent.h"

class QLabel;

namespace varnelo::uninstall {

class Deinstallationsseite : public QWizardPage {
  Q_OBJECT
 public:
  Deinstallationsseite(int dialog, int band);
  platform::Titelband* band() const { return band_; }

 protected:
  QVBoxLayout* inhalt() const { return inhalt_; }
  QLabel* textFeld(int nummer, const QString& text);

 private:
  platform::Titelband* band_;
  QVBoxLayout* inhalt_;
};

}  // namespace varnelo::uninstall
