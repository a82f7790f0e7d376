#pragma once
// A fresh installed program folder for one test: the built data directory and help files,
// an inst.ini, and the state of the label program reset.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

namespace varnelo::test {

class Programmordner {
 public:
  Programmordner();
  ~Programmordner();

  std::string pfad() const { return ordner_.string() + "/"; }
  std::string daten() const { return pfad() + "DATA/"; }
  std::string einstellungen() const { return daten() + "testpc/Varnelo_Server_Demo.ini"; }
  std::string installation() const { return pfad() + "inst.ini"; }
  void setzeDatenPfad() const;  // [Daten] Path = DATA/ of this folder
  // A key of the settings file; its computer folder is created first.
  void setzeEinstellung(const std::string& abschnitt, const std::string& schluessel, const std::string& wert) const;

 private:
  std::filesystem::path ordner_;
};

// Runs `handler` on the next modal dialog that appears (from inside its exec()).
void beiDialog(std::function<void(QWidget*)> handler);
// The same for the next modal dialog that `passt` accepts: a dialog still open from before (the
// one that opens the awaited one, say) is passed over however long it stays active.
void beiDialog(std::function<void(QWidget*)> handler, std::function<bool(QWidget*)> passt);
// Ends every watcher that still waits for a dialog, so that none outlives what it captured.
void keineDialogeMehr();

}  // namespace varnelo::test
