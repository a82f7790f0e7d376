#pragma once
// Every message to the user goes through one message service: message boxes in the programs,
// a recorder with scripted answers in tests. The service knows no string table, so that each
// program brings its own.
#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace varnelo {

class Meldungsdienst {
 public:
  virtual ~Meldungsdienst() = default;
  // Information icon, OK button.
  virtual void hinweis(const QString& text, const QString& titel) = 0;
  // Information icon, Yes and No; true for Yes.
  virtual bool frage(const QString& text, const QString& titel) = 0;
  // An error of the database engine, shown with its own text.
  virtual void fehler(const QString& text, const QString& titel) = 0;
};

// The service in use; message boxes unless a test installed another one.
Meldungsdienst& meldungen();
void setzeMeldungsdienst(Meldungsdienst* dienst);  // nullptr restores the message boxes

// The message box of each kind as the service shows it (built, not yet shown): its icon
// carries a name for screen readers, a question has the buttons "&Ja" and "&Nein".
enum class Meldungsart { Hinweis, Frage, Fehler };
std::unique_ptr<QMessageBox> baueMeldungsfenster(Meldungsart art, const QString& text, const QString& titel,
                                                 QWidget* eltern);

}  // namespace varnelo
