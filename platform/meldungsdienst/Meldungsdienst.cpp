#include "Meldungsdienst.h"

#include <cstdio>

namespace varnelo::platform {
namespace {

// A program without a user interface writes its messages to the standard error stream. It
// cannot be asked, so a question gets the answer that changes nothing: No, or the last button.
class Fehlerausgabe : public Meldungsdienst {
 public:
  void hinweis(const QString& text, const QString& titel) override { schreibe(text, titel); }
  bool frage(const QString& text, const QString& titel) override {
    schreibe(text, titel);
    return false;
  }
  void fehler(const QString& text, const QString& titel) override { schreibe(text, titel); }
  int auswahl(const QString& text, const QString& titel, const QStringList& knoepfe) override {
    schreibe(text, titel);
    return knoepfe.isEmpty() ? 0 : static_cast<int>(knoepfe.size()) - 1;
  }

 private:
  static void schreibe(const QString& text, const QString& titel) {
    std::fprintf(stderr, "%s: %s\n", titel.toLocal8Bit().constData(), text.toLocal8Bit().constData());
  }
};

Meldungsdienst*& eingesetzt() {
  static Meldungsdienst* dienst = nullptr;
  return dienst;
}

Meldungsdienst*& standard() {
  static Meldungsdienst* dienst = nullptr;
  return dienst;
}

}  // namespace

Meldungsdienst& meldungen() {
  static Fehlerausgabe ausgabe;
  if (eingesetzt()) return *eingesetzt();
  return standard() ? *standard() : ausgabe;
}

void setzeMeldungsdienst(Meldungsdienst* dienst) { eingesetzt() = dienst; }

void setzeStandardMeldungsdienst(Meldungsdienst* dienst) { standard() = dienst; }

}  // namespace varnelo::platform
