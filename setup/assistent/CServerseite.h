#pragma once
// The shared part of the data folder and help files pages: the local folder (edit 600) with
// its browse button, the network path (edit 601) and the progress control 2222.
#include "setup/assistent/Setupseite.h"

class QLineEdit;
class QProgressBar;

namespace varnelo::setup {

class CServerseite : public Setupseite {
  Q_OBJECT
 public:
  CServerseite(int dialog, int band, Setupzustand& zustand);

  QLineEdit* lokal() const { return lokal_; }
  QLineEdit* netz() const { return netz_; }
  QProgressBar* fortschritt() const { return fortschritt_; }

 protected:
  // Builds the rows; the help files page puts its copy button between them.
  void baueOrtswahl(const QString& kopierenIn);
  void baueNetzfeld(const QString& beschriftung);
  // Browses for a folder and fills both fields with it and its network path; true when a
  // local folder was mapped (not one that already was a network path). A folder that no
  // share holds is named in a message and leaves the network field empty.
  bool durchsuchen();
  // A step of the progress control that starts over past its end.
  void schritt();

 private:
  QLineEdit* lokal_ = nullptr;
  QLineEdit* netz_ = nullptr;
  QProgressBar* fortschritt_ = nullptr;
};

}  // namespace varnelo::setup
