#pragma once
// The message service of the programs with a user interface: message boxes over the active
// window. A program that links this library shows its messages with it from the start.
#include <QString>
#include <memory>

#include "platform/meldungsdienst/Meldungsdienst.h"

class QMessageBox;
class QWidget;

namespace varnelo::platform {

class Meldungsfenster : public Meldungsdienst {
 public:
  void hinweis(const QString& text, const QString& titel) override;
  bool frage(const QString& text, const QString& titel) override;
  void meldeMit(const QString& text, const QString& titel, Symbol symbol) override;
  bool frageMit(const QString& text, const QString& titel, Symbol symbol) override;
  void fehler(const QString& text, const QString& titel) override;
  int auswahl(const QString& text, const QString& titel, const QStringList& knoepfe) override;
};

// The message box of each kind as the service shows it (built, not yet shown): its icon
// carries a name for screen readers, a question has the buttons "&Ja" and "&Nein", a choice
// none yet (the caller adds its own). An engine error always shows the warning icon.
enum class Meldungsart { Hinweis, Frage, Fehler, Auswahl };
std::unique_ptr<QMessageBox> baueMeldungsfenster(Meldungsart art, const QString& text, const QString& titel,
                                                 QWidget* eltern,
                                                 Meldungsdienst::Symbol symbol = Meldungsdienst::Symbol::Information);

}  // namespace varnelo::platform
