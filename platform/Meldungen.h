#pragma once
// Every message to the user goes through one message service: message boxes in the program,
// a recorder with scripted answers in tests.
#include <QString>
#include <QStringList>
#include <exception>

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

// Message string nummer (with "%s" filled in when given) under caption string 999 "Hinweis".
void hinweis(int nummer, const QString& einsetzen = {});
// The values fill the message's "%s" places in order.
void hinweis(int nummer, const QStringList& einsetzen);
bool frage(int nummer);
QString hinweisTitel();
// An engine error with the engine's own text (carried in what()).
void zeigeFehler(const std::exception& fehler, const QString& titel = hinweisTitel());

}  // namespace varnelo
