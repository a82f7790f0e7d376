// Without the message boxes a program writes its messages to the standard error stream and
// answers every question with the choice that changes nothing.
#include <gtest/gtest.h>

#include "platform/meldungsdienst/Meldungsdienst.h"

namespace varnelo::test {
namespace {

// Records the texts it is given and answers questions with yes. The fallback on standard error
// answers no, so a yes shows that the question reached this service.
class Zaehler : public platform::Meldungsdienst {
 public:
  void hinweis(const QString& text, const QString&) override { texte << text; }
  bool frage(const QString& text, const QString&) override {
    texte << text;
    return true;
  }
  void fehler(const QString& text, const QString&) override { texte << text; }
  QStringList texte;
};

TEST(Meldungsdienst, OhneMeldungsfensterGehtAllesAufDieFehlerausgabe) {
  const QString titel = QStringLiteral("Hinweis");
  ::testing::internal::CaptureStderr();
  platform::meldungen().hinweis(QStringLiteral("Datei „ä.mdb“ fehlt"), titel);
  const bool ja = platform::meldungen().frage(QStringLiteral("Möchten Sie Demodaten abspeichern ?"), titel);
  // The answer is the button's index counted from 0, so with two buttons the last one,
  // "Abbrechen", is 1.
  const int knopf = platform::meldungen().auswahl(QStringLiteral("Geändert"), titel,
                                                  {QStringLiteral("&Überschreiben"), QStringLiteral("Abbrechen")});
  platform::meldungen().fehler(QStringLiteral("file is not a database"), QStringLiteral("Fehler"));
  const std::string ausgabe = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(ja);
  EXPECT_EQ(knopf, 1) << "the last button changes nothing";
  // Questions and choices are written under "Hinweis" like plain notes, without their buttons or
  // the answer given. The bytes are read back in the local encoding, which has to hold the umlauts
  // and the quotation marks.
  EXPECT_EQ(QString::fromLocal8Bit(ausgabe), QStringLiteral("Hinweis: Datei „ä.mdb“ fehlt\n"
                                                            "Hinweis: Möchten Sie Demodaten abspeichern ?\n"
                                                            "Hinweis: Geändert\n"
                                                            "Fehler: file is not a database\n"));
}

TEST(Meldungsdienst, EingesetzterDienstGehtVorBisErZurueckgenommenWird) {
  // Both services live on the stack while the program-wide registration points to them, so both
  // must be taken out before the test ends. The checks in between are EXPECT, since an ASSERT that
  // returned early would leave dangling pointers behind.
  Zaehler standard, eingesetzt;
  setzeStandardMeldungsdienst(&standard);
  setzeMeldungsdienst(&eingesetzt);
  platform::meldungen().hinweis(QStringLiteral("eins"), {});
  EXPECT_TRUE(platform::meldungen().frage(QStringLiteral("zwei"), {}));
  // Null removes the inserted service only; the next message, "drei", goes to the standard one
  // again.
  platform::setzeMeldungsdienst(nullptr);
  platform::meldungen().hinweis(QStringLiteral("drei"), {});
  platform::setzeStandardMeldungsdienst(nullptr);
  EXPECT_EQ(eingesetzt.texte, (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
  EXPECT_EQ(standard.texte, QStringList{QStringLiteral("drei")});
}

}  // namespace
}  // namespace varnelo::test
