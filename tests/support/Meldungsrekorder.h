#pragma once
// Test stand-in for the message service: records every message and answers questions from a
// script (Yes when the script is empty).
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "platform/programmtexte/Meldungen.h"

namespace varnelo::test {

class Meldungsrekorder : public platform::Meldungsdienst {
 public:
  Meldungsrekorder() { setzeMeldungsdienst(this); }
  ~Meldungsrekorder() override { platform::setzeMeldungsdienst(nullptr); }

  void hinweis(const QString& text, const QString& titel) override { meldeMit(text, titel, Symbol::Information); }
  bool frage(const QString& text, const QString& titel) override { return frageMit(text, titel, Symbol::Information); }
  void fehler(const QString& text, const QString& titel) override {
    fehlerTexte << text;
    titel_ << titel;
    symbole.push_back(Symbol::Ausrufezeichen);
  }
  void meldeMit(const QString& text, const QString& titel, Symbol symbol) override {
    texte << text;
    titel_ << titel;
    symbole.push_back(symbol);
  }
  bool frageMit(const QString& text, const QString& titel, Symbol symbol) override {
    meldeMit(text, titel, symbol);
    if (antworten.empty()) return true;
    bool antwort = antworten.front();
    antworten.pop_front();
    return antwort;
  }
  // Answered from `auswahlen` (button indexes); without one, like a Yes/No question.
  int auswahl(const QString& text, const QString& titel, const QStringList& knoepfe) override {
    knoepfe_ = knoepfe;
    if (auswahlen.empty()) return Meldungsdienst::auswahl(text, titel, knoepfe);
    texte << text;
    titel_ << titel;
    symbole.push_back(Symbol::Information);
    const int antwort = auswahlen.front();
    auswahlen.pop_front();
    return antwort;
  }

  QStringList texte;        // messages and questions, in order
  QStringList fehlerTexte;  // engine errors
  QStringList titel_;
  std::vector<Symbol> symbole;  // the icon of each entry of titel_
  std::deque<bool> antworten;
  std::deque<int> auswahlen;
  QStringList knoepfe_;  // the buttons of the last choice
};

}  // namespace varnelo::test
