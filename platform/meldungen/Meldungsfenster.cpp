/*
 * Each message becomes a modal box over the active window, and the click in it becomes the
 * caller's answer. baueMeldungsfenster builds every box; the methods choose the kind and icon, and
 * auswahl adds its own buttons before exec(). One object without state serves the whole program
 * and is registered during static initialization. No widget is created at that point, because a
 * box needs a running QApplication; it is built only when a message is shown.
 */
#include "Meldungsfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace varnelo::platform {
namespace {

QMessageBox::Icon alsIcon(Meldungsdienst::Symbol symbol) {
  switch (symbol) {
    case Meldungsdienst::Symbol::Ausrufezeichen:
      return QMessageBox::Warning;
    case Meldungsdienst::Symbol::Fehler:
      return QMessageBox::Critical;
    case Meldungsdienst::Symbol::Information:
      break;
  }
  return QMessageBox::Information;
}

// Takes the icon the box really shows, not the kind of message: Meldungsart::Fehler is built with
// the Warning icon, so its picture is named "Warnung".
QString nameDesSymbols(QMessageBox::Icon symbol) {
  switch (symbol) {
    case QMessageBox::Warning:
      return QStringLiteral("Warnung");
    case QMessageBox::Critical:
      return QStringLiteral("Fehler");
    default:
      return QStringLiteral("Information");
  }
}

// Linked in whole into every program with a user interface, so that its messages are message
// boxes before main() runs.
[[maybe_unused]] const bool angemeldet = [] {
  // The service keeps only the pointer, so the object must outlive this lambda; as a local static
  // it lasts until the program exits.
  static Meldungsfenster fenster;
  setzeStandardMeldungsdienst(&fenster);
  return true;
}();

}  // namespace

void Meldungsfenster::hinweis(const QString& text, const QString& titel) { meldeMit(text, titel, Symbol::Information); }

bool Meldungsfenster::frage(const QString& text, const QString& titel) {
  return frageMit(text, titel, Symbol::Information);
}

void Meldungsfenster::meldeMit(const QString& text, const QString& titel, Symbol symbol) {
  baueMeldungsfenster(Meldungsart::Hinweis, text, titel, QApplication::activeWindow(), symbol)->exec();
}

// Anything but Yes counts as No, so closing the box or pressing Escape gives false.
bool Meldungsfenster::frageMit(const QString& text, const QString& titel, Symbol symbol) {
  return baueMeldungsfenster(Meldungsart::Frage, text, titel, QApplication::activeWindow(), symbol)->exec() ==
         QMessageBox::Yes;
}

void Meldungsfenster::fehler(const QString& text, const QString& titel) {
  baueMeldungsfenster(Meldungsart::Fehler, text, titel, QApplication::activeWindow())->exec();
}

int Meldungsfenster::auswahl(const QString& text, const QString& titel, const QStringList& knoepfe) {
  auto box = baueMeldungsfenster(Meldungsart::Auswahl, text, titel, QApplication::activeWindow());
  QList<QPushButton*> liste;
  for (qsizetype i = 0; i < knoepfe.size(); ++i) {
    const bool letzter = i + 1 == knoepfe.size();
    // The style may arrange buttons by role, so their place on screen can differ from the order in
    // knoepfe; liste keeps the caller's order for the index.
    liste << box->addButton(knoepfe[i], letzter ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
  }
  // Return, like Escape, takes the button that changes nothing: a key pressed in passing
  // must not throw anyone's work away.
  if (!liste.isEmpty()) {
    box->setEscapeButton(liste.constLast());
    box->setDefaultButton(liste.constLast());
  }
  box->exec();
  // exec() returns no usable index for added buttons, so the clicked one is looked up. With three
  // buttons, the second gives 1; no match gives -1, which becomes 2, the last button.
  const qsizetype gewaehlt = liste.indexOf(qobject_cast<QPushButton*>(box->clickedButton()));
  return gewaehlt < 0 ? static_cast<int>(knoepfe.size()) - 1 : static_cast<int>(gewaehlt);
}

std::unique_ptr<QMessageBox> baueMeldungsfenster(Meldungsart art, const QString& text, const QString& titel,
                                                 QWidget* eltern, Meldungsdienst::Symbol symbol) {
  const QMessageBox::Icon icon = art == Meldungsart::Fehler ? QMessageBox::Warning : alsIcon(symbol);
  QMessageBox::StandardButtons knoepfe = QMessageBox::Ok;
  if (art == Meldungsart::Frage) knoepfe = QMessageBox::Yes | QMessageBox::No;
  if (art == Meldungsart::Auswahl) knoepfe = QMessageBox::NoButton;
  auto box = std::make_unique<QMessageBox>(icon, titel, text, knoepfe, eltern);
  if (art == Meldungsart::Frage) {
    // Only the caption changes. The button stays QMessageBox::Yes, which frageMit compares with
    // the result of exec().
    box->button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box->button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
  }
  // The icon is a picture without text; a reader names it by the kind of message.
  for (QLabel* bild : box->findChildren<QLabel*>())
    if (!bild->pixmap().isNull()) bild->setAccessibleName(nameDesSymbols(icon));
  return box;
}

}  // namespace varnelo::platform
