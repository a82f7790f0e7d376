/*
 * Looks up message strings by number and passes them, with the shared caption, to whichever
 * message service is in use at the moment of the call. An installed service takes precedence over
 * the message boxes. Errors take the same path, but with the exception's own text, read as UTF-8.
 */
#include "Meldungen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "Zeichenketten.h"

namespace varnelo {
namespace {

class Meldungsfenster : public Meldungsdienst {
 public:
  void hinweis(const QString& text, const QString& titel) override {
    QMessageBox::information(QApplication::activeWindow(), titel, text);
  }
  bool frage(const QString& text, const QString& titel) override {
    QMessageBox box(QMessageBox::Information, titel, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    // Escape or closing the window counts as No, the box's only button with a rejecting role.
    return box.exec() == QMessageBox::Yes;
  }
  void fehler(const QString& text, const QString& titel) override {
    QMessageBox::warning(QApplication::activeWindow(), titel, text);
  }
};

// Returns a reference so that reading and installing share one pointer. It owns nothing: an
// installed service must outlive its use or be replaced first.
Meldungsdienst*& eingesetzt() {
  static Meldungsdienst* dienst = nullptr;
  return dienst;
}

}  // namespace

Meldungsdienst& meldungen() {
  static Meldungsfenster fenster;
  return eingesetzt() ? *eingesetzt() : fenster;
}

void setzeMeldungsdienst(Meldungsdienst* dienst) { eingesetzt() = dienst; }

QString hinweisTitel() { return zeichenkette(999); }

void hinweis(int nummer, const QString& einsetzen) {
  // Only a null string skips the filling in; an empty one that is not null is still inserted.
  meldungen().hinweis(einsetzen.isNull() ? zeichenkette(nummer) : zeichenkette(nummer, einsetzen), hinweisTitel());
}

bool frage(int nummer) { return meldungen().frage(zeichenkette(nummer), hinweisTitel()); }

void zeigeFehler(const std::exception& fehler, const QString& titel) {
  meldungen().fehler(QString::fromUtf8(fehler.what()), titel);
}

}  // namespace varnelo
