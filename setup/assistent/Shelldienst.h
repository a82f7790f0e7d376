#pragma once
// The desktop services that the setup pages call: sound, programs, web addresses, help files
// and the folder selection. The desktop's own in the program; tests install a recorder.
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace varnelo::setup {

class Shelldienst {
 public:
  virtual ~Shelldienst() = default;
  // Plays a sound file asynchronously; nothing when it is missing.
  virtual void spieleKlang(const QString& datei) = 0;
  virtual void stoppeKlang() = 0;
  // Starts a program with its arguments and returns at once (no shell involved).
  virtual void starteProgramm(const QString& programm, const QStringList& argumente) = 0;
  // Opens a web address with the desktop's browser.
  virtual void oeffneAdresse(const QString& adresse) = 0;
  // Shows a topic of a compiled help file (.chm) in the help window; without an owner the
  // window stands on its own.
  virtual void zeigeHilfethema(const QString& chmDatei, const QString& seite, QWidget* besitzer) = 0;
  // Shows the start topic of a compiled help file in a process of its own, which lives on
  // when setup ends (setup's program in its help mode, Hilfeprozess.h).
  virtual void starteHilfe(const QString& chmDatei) = 0;
  // The folder selection; none when it is cancelled.
  virtual std::optional<QString> waehleOrdner(const QString& titel, QWidget* besitzer) = 0;
};

Shelldienst& shell();
void setzeShelldienst(Shelldienst* dienst);  // nullptr restores the desktop's services

}  // namespace varnelo::setup
