// Settings values that name a path or a password are never cut: the program says which one is
// too long. One of the installation file stops the start (the data directory, the database
// password or the archive server would be another one); one of the user's settings is left
// out, with its default in its place.
#include <gmock/gmock.h>

#include "Programmtest.h"
#include "app/zustand/Programmzustand.h"

namespace varnelo::test {
namespace {

using ::testing::HasSubstr;

TEST_F(Start, UeberlangerWertDerInstallationsdateiHaeltDenStartAuf) {
  for (const char* schluessel : {"Path", "Passwort"}) {
    SCOPED_TRACE(schluessel);
    const char* abschnitt = std::string(schluessel) == "Path" ? "Daten" : "Datenbank";
    platform::iniSchreiben(abschnitt, schluessel, std::string(255, 'x'), ordner.installation());
    meldungen.fehlerTexte.clear();
    EXPECT_FALSE(app.starten());
    ASSERT_EQ(meldungen.fehlerTexte.size(), 1);
    EXPECT_THAT(meldungen.fehlerTexte[0].toStdString(), HasSubstr(std::string("[") + abschnitt + "] " + schluessel));
    EXPECT_THAT(meldungen.fehlerTexte[0].toStdString(), HasSubstr("255 Zeichen lang"));
    platform::iniSchreiben(abschnitt, schluessel, "", ordner.installation());
  }
}

TEST_F(Start, UeberlangerOrdnerDerEinstellungenWirdNichtGekuerztVerwendet) {
  ordner.setzeDatenPfad();
  setze("Start", "ErsteSchritte", "0");
  setze("Default", "Marke", "Kestra");
  setze("Default", "Marke_Verzeichins", std::string(300, 'k').c_str());
  ASSERT_TRUE(app.starten());
  EXPECT_EQ(app::anwendung().marke.verzeichnis, "");
  ASSERT_EQ(meldungen.fehlerTexte.size(), 1);
  EXPECT_THAT(meldungen.fehlerTexte[0].toStdString(), HasSubstr("[Default] Marke_Verzeichins"));
}

}  // namespace
}  // namespace varnelo::test
