#pragma once
// Test stand-in for the message service: records every message and answers questions from a
// script (Yes when the script is empty).
#include <QString>
#include <QStringList>
#include <deque>

#include "platform/Meldungen.h"

namespace varnelo::test {

class Meldungsrekorder : public Meldungsdienst {
 public:
  Meldungsrekorder() { setzeMeldungsdienst(this); }
  ~Meldungsrekorder() override { setzeMeldungsdienst(nullptr); }

  void hinweis(const QString& text, const QString& titel) override { texte << text; titel_ << titel; }
  bool frage(const QString& text, const QString& titel) override {
    texte << text;
    titel_ << titel;
    if (antworten.empty()) return true;
    bool antwort = antworten.front();
    antworten.pop_front();
    return antwort;
  }
  void fehler(const QString& text, const QString& titel) override {
    fehlerTexte << text;
    titel_ << titel;
  }

  QStringList texte;        // information messages and questions, in order
  QStringList fehlerTexte;  // engine errors
  QStringList titel_;
  std::deque<bool> antworten;
};

}  // namespace varnelo::test
