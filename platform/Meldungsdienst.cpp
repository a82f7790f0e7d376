/*
 * Routes messages to a replaceable service and otherwise shows them as modal Qt boxes. Callers go
 * through meldungen(), which picks the installed service or the built-in one; the built-in one
 * builds a box with baueMeldungsfenster and blocks in exec() until the user answers. The installed
 * service is one pointer shared by the whole process and read without a lock.
 */
#include "Meldungsdienst.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace varnelo {
namespace {

class Meldungsfenster : public Meldungsdienst {
 public:
  void hinweis(const QString& text, const QString& titel) override {
    baueMeldungsfenster(Meldungsart::Hinweis, text, titel, QApplication::activeWindow())->exec();
  }
  bool frage(const QString& text, const QString& titel) override {
    // Escape or closing the window counts as No, the only rejecting button, so only a click on Yes
    // gives true.
    return baueMeldungsfenster(Meldungsart::Frage, text, titel, QApplication::activeWindow())->exec() ==
           QMessageBox::Yes;
  }
  void fehler(const QString& text, const QString& titel) override {
    baueMeldungsfenster(Meldungsart::Fehler, text, titel, QApplication::activeWindow())->exec();
  }
};

Meldungsdienst*& eingesetzt() {
  // Not owned and never deleted here: an installed service must outlive its use or be reset with
  // nullptr first.
  static Meldungsdienst* dienst = nullptr;
  return dienst;
}

}  // namespace

Meldungsdienst& meldungen() {
  static Meldungsfenster fenster;
  return eingesetzt() ? *eingesetzt() : fenster;
}

void setzeMeldungsdienst(Meldungsdienst* dienst) { eingesetzt() = dienst; }

std::unique_ptr<QMessageBox> baueMeldungsfenster(Meldungsart art, const QString& text, const QString& titel,
                                                 QWidget* eltern) {
  const bool frage = art == Meldungsart::Frage;
  const QMessageBox::Icon symbol = art == Meldungsart::Fehler ? QMessageBox::Warning : QMessageBox::Information;
  auto box = std::make_unique<QMessageBox>(symbol, titel, text, frage ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                                           eltern);
  // Only a question has these two buttons; for the other kinds button() would return nullptr.
  // Changing the text leaves the result codes alone, so exec() still reports Yes or No.
  if (frage) {
    box->button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box->button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
  }
  // The icon is a picture without text; a reader names it by the kind of message.
  const QString name = symbol == QMessageBox::Warning ? QStringLiteral("Warnung") : QStringLiteral("Information");
  // The box keeps its message text in a QLabel too; that one has no pixmap and so keeps its own
  // name.
  for (QLabel* bild : box->findChildren<QLabel*>())
    if (!bild->pixmap().isNull()) bild->setAccessibleName(name);
  return box;
}

}  // namespace varnelo
