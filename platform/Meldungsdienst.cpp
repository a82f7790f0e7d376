#include "Meldungsdienst.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace varnelo {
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

class Meldungsfenster : public Meldungsdienst {
 public:
  void hinweis(const QString& text, const QString& titel) override {
    QMessageBox::information(QApplication::activeWindow(), titel, text);
  }
  bool frage(const QString& text, const QString& titel) override { return frageMit(text, titel, Symbol::Information); }
  void meldeMit(const QString& text, const QString& titel, Symbol symbol) override {
    QMessageBox box(alsIcon(symbol), titel, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
  }
  bool frageMit(const QString& text, const QString& titel, Symbol symbol) override {
    QMessageBox box(alsIcon(symbol), titel, text, QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    return box.exec() == QMessageBox::Yes;
  }
  void fehler(const QString& text, const QString& titel) override {
    QMessageBox::warning(QApplication::activeWindow(), titel, text);
  }
  int auswahl(const QString& text, const QString& titel, const QStringList& knoepfe) override {
    QMessageBox box(QMessageBox::Information, titel, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QList<QPushButton*> liste;
    for (qsizetype i = 0; i < knoepfe.size(); ++i) {
      const bool letzter = i + 1 == knoepfe.size();
      liste << box.addButton(knoepfe[i], letzter ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    }
    if (!liste.isEmpty()) box.setEscapeButton(liste.constLast());
    box.exec();
    const qsizetype gewaehlt = liste.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return gewaehlt < 0 ? static_cast<int>(knoepfe.size()) - 1 : static_cast<int>(gewaehlt);
  }
};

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

}  // namespace varnelo
