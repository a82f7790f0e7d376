/*
 * Carries out the pages' desktop requests with Qt, the help window and the sound player. Callers
 * go through shell(), which returns an installed replacement or else the one built-in service.
 */
#include "Shelldienst.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "platform/hilfe/Hilfefenster.h"
#include "setup/assistent/Hilfeprozess.h"
#include "setup/assistent/Klang.h"

namespace varnelo::setup {
namespace {

class Arbeitsoberflaeche : public Shelldienst {
 public:
  void spieleKlang(const QString& datei) override {
    // For a missing file the player is not touched, so no sound context is created.
    if (QFileInfo::exists(datei)) klang_.spiele(datei);
  }
  void stoppeKlang() override { klang_.stoppe(); }
  void starteProgramm(const QString& programm, const QStringList& argumente) override {
    QProcess::startDetached(programm, argumente);
  }
  void oeffneAdresse(const QString& adresse) override { QDesktopServices::openUrl(QUrl(adresse)); }
  void zeigeHilfethema(const QString& chmDatei, const QString& seite, QWidget* besitzer) override {
    platform::Hilfefenster::zeigeThema(chmDatei, seite, besitzer);
  }
  void starteHilfe(const QString& chmDatei) override {
    // Starts this same executable in its help mode; being detached, it keeps running after setup
    // exits.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), hilfeprozessArgumente(chmDatei));
  }
  std::optional<QString> waehleOrdner(const QString& titel, QWidget* besitzer) override {
    const QString ordner = QFileDialog::getExistingDirectory(besitzer, titel, QString(), QFileDialog::ShowDirsOnly);
    // Qt reports a cancelled selection as an empty string.
    if (ordner.isEmpty()) return std::nullopt;
    return ordner;
  }

 private:
  Klang klang_;
};

// Returns a reference to the slot itself, so setzeShelldienst can assign through it. The function
// static is ready even if it is used during early start-up.
Shelldienst*& eingesetzt() {
  static Shelldienst* dienst = nullptr;
  return dienst;
}

}  // namespace

// Looks at the slot on every call, so a change takes effect at once; a reference kept from before
// still names the old service.
Shelldienst& shell() {
  static Arbeitsoberflaeche oberflaeche;
  return eingesetzt() ? *eingesetzt() : oberflaeche;
}

// The service is not owned or deleted here; it must live until another one or nullptr is set.
void setzeShelldienst(Shelldienst* dienst) { eingesetzt() = dienst; }

}  // namespace varnelo::setup
