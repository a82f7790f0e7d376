#pragma once
// Every message to the user goes through one message service: message boxes in the programs,
// a recorder with scripted answers in tests. The service knows no string table, so that each
// program brings its own, and no widgets: the message boxes are a library of their own
// (Meldungsfenster.h) that becomes the standard service of every program linking it.
#include <QString>
#include <QStringList>

namespace varnelo::platform {

class Meldungsdienst {
 public:
  virtual ~Meldungsdienst() = default;
  // Information icon, OK button.
  virtual void hinweis(const QString& text, const QString& titel) = 0;
  // Information icon, Yes and No; true for Yes.
  virtual bool frage(const QString& text, const QString& titel) = 0;
  // An error of the database engine, shown with its own text.
  virtual void fehler(const QString& text, const QString& titel) = 0;

  // The icons a message may name instead of the information icon.
  enum class Symbol { Information, Ausrufezeichen, Fehler };
  // A message with OK and the named icon; the services without icons show it as a hint.
  virtual void meldeMit(const QString& text, const QString& titel, Symbol) { hinweis(text, titel); }
  // A question with Yes and No and the named icon; true for Yes.
  virtual bool frageMit(const QString& text, const QString& titel, Symbol) { return frage(text, titel); }

  // A question whose buttons name what each answer does; the index of the chosen button.
  // The last button is the one that changes nothing (Return, Escape, closing the box). A service
  // without buttons of its own answers it as a Yes/No question: Yes the first, No the second.
  virtual int auswahl(const QString& text, const QString& titel, const QStringList& knoepfe) {
    (void)knoepfe;
    return frage(text, titel) ? 0 : 1;
  }
};

// The service in use: the one a test installed, else the program's standard service (the
// message boxes where the program links them), else the standard error stream.
Meldungsdienst& meldungen();
void setzeMeldungsdienst(Meldungsdienst* dienst);  // nullptr restores the standard service
// The service a program shows its messages with unless one is installed.
void setzeStandardMeldungsdienst(Meldungsdienst* dienst);

}  // namespace varnelo::platform
