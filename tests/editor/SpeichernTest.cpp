// The store command and the question on closing, on real archive databases and settings files.
#include <sys/stat.h>

#include <memory>

#include "Testdaten.h"
#include "editor/CKelvoDoc.h"
#include "editor/Datenbankpfade.h"
#include "platform/Ini.h"
#include "platform/Pfade.h"
#include "platform/Zeichenketten.h"
#include "storage/Archiv.h"
#include "tests/support/Dateien.h"

namespace varnelo::test {
namespace {

class Speichern : public Datenordner {
 protected:
  // A document of `aufkleber` labels with 3 fields each, built from a real format.
  std::unique_ptr<CKelvoDoc> dokument(const std::string& formatName, int aufkleber = 3,
                                      bool mitArchiv = true) {
    const std::string format = pfad(formatName);
    storage::erstelleFormatdatenbank(bogen(format, aufkleber, 3));
    if (mitArchiv) legeArchivAn(archivPfad(format), 3);
    Oeffnungsauftrag& auftrag = anwendung().auftrag;
    auftrag.zuruecksetzen();
    auftrag.formatDatei = format;
    auto d = std::make_unique<CKelvoDoc>();
    d->aufbauen();
    return d;
  }
  std::string archiv(const CKelvoDoc& d) const { return d.bogen().archivDatei; }
  void demoSpeichern(const char* wert) {
    iniSchreiben("Demo", "Save", wert, anwendung().einstellungsDatei());
  }
  std::string demoWert() {
    return iniLesen("Demo", "Save", "", iniPuffer, anwendung().einstellungsDatei());
  }
  QString text(int nummer) { return zeichenkette(nummer); }
};

TEST_F(Speichern, LeereSchilderSchreibenNichts) {
  auto d = dokument("Format.mdb");
  d->speichern(true);
  EXPECT_EQ(zeilenAnzahl(archiv(*d), "Inhalt_Feld"), 0);
  EXPECT_EQ(d->Aufkleber[0].ArchivNummer, -1);
}

TEST_F(Speichern, NeuesSchildBekommtEineZeileUndWirdDannUeberschrieben) {
  auto d = dokument("Format.mdb");
  storage::schreibeGespeichertesFeld(archiv(*d), 0, -1, "fremdes Schild", {}, "");
  AufkleberEintrag& a = d->Aufkleber[1];
  a.Felder[0].Text = "Rechnungen";
  a.Felder[1].Typ = FeldTyp::Jahreszahl;
  a.Felder[1].Text = "2024";
  a.Felder[1].JahrKurz = 1;
  a.Felder[2].Typ = FeldTyp::Registerserie;
  a.Felder[2].Serie = "Registerserien,12-teilig";
  a.Felder[2].Ausrichtung = 1;
  a.Felder[2].Farbe = 65280;
  d->speichern(true);

  EXPECT_EQ(zeilenAnzahl(archiv(*d), "Inhalt_Feld"), 2);
  EXPECT_EQ(a.ArchivNummer, 1);
  EXPECT_EQ(d->Aufkleber[0].ArchivNummer, -1);
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 1, "Text_1"), "Rechnungen");
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 1, "Type_1"), "0;0;1;;0; ");
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 1, "Font_1"), "DejaVu Sans;255;-16;400;0;0;0;0; ");
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 1, "Type_2"), "2;1;1;;0; ");
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 1, "Type_3"), "3;0;1;Registerserien,12-teilig;0; ");
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 1, "Font_3"), "DejaVu Sans;65280;-16;400;0;0;0;0; ");
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 0, "Text_1"), "fremdes Schild");

  a.Felder[0].Text = "Rechnungen 2025";
  d->speichern(true);
  EXPECT_EQ(zeilenAnzahl(archiv(*d), "Inhalt_Feld"), 2);
  EXPECT_EQ(a.ArchivNummer, 1);
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 1, "Text_1"), "Rechnungen 2025");
  EXPECT_TRUE(meldungen_.texte.isEmpty());
}

TEST_F(Speichern, DemoschilderFragenBisZumErstenJaUndNurMitFrageFlag) {
  struct Fall {
    const char* save;
    bool frageFlag;
    std::deque<bool> antworten;
    int fragen, zeilen;
  };
  const Fall faelle[] = {
      // Never agreed yet: asked per label; No skips only that label, Yes stores it and is
      // remembered, so the labels after it are stored without a question.
      {"0", true, {false, true}, 2, 1},
      {"0", true, {true}, 1, 2},
      {"0", false, {}, 0, 2},  // clearing a field stores without asking
      {"1", true, {}, 0, 2},   // agreed once: stored without asking
  };
  int lauf = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(lauf);
    const std::string ordner = "fall" + std::to_string(lauf);
    ASSERT_EQ(mkdir(pfad(ordner).c_str(), 0755), 0);
    auto d = dokument(ordner + "/Demostart.mdb", 3);
    demoSpeichern(f.save);
    d->Aufkleber[0].Felder[0].Text = "A";
    d->Aufkleber[2].Felder[1].Text = "B";
    meldungen_.texte.clear();
    meldungen_.antworten = f.antworten;
    d->speichern(f.frageFlag);
    EXPECT_EQ(meldungen_.texte.size(), f.fragen);
    for (const QString& t : meldungen_.texte) EXPECT_EQ(t, text(1186));
    EXPECT_EQ(zeilenAnzahl(archiv(*d), "Inhalt_Feld"), f.zeilen);
    ++lauf;
  }
}

TEST_F(Speichern, FehlendesArchivWirdMitDenSpaltenDesSchildtypsAngelegt) {
  auto d = dokument("Format.mdb", 3, false);
  ASSERT_FALSE(dateiExistiert(archiv(*d)));
  d->Aufkleber[2].Felder[2].Text = "Steuer";
  d->speichern(true);
  EXPECT_TRUE(meldungen_.fehlerTexte.isEmpty());
  EXPECT_EQ(d->Aufkleber[2].ArchivNummer, 0);
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 0, "Text_3"), "Steuer");
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 0, "Aufkleber_Gruppe"), "");
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 0, "Aufkleber_Vorlage"), "");
}

TEST_F(Speichern, SchliessenFragtNurBeiNieGespeichertenInhalten) {
  auto d = dokument("Format.mdb");
  EXPECT_TRUE(d->schliessenFragen());
  EXPECT_TRUE(meldungen_.texte.isEmpty()) << "nothing typed: no question";

  d->Aufkleber[0].Felder[0].Text = "Ordner";
  meldungen_.antworten = {false};
  EXPECT_TRUE(d->schliessenFragen());
  ASSERT_EQ(meldungen_.texte.size(), 1);
  EXPECT_EQ(meldungen_.texte[0], text(1187));
  EXPECT_EQ(zeilenAnzahl(archiv(*d), "Inhalt_Feld"), 0) << "No only skips storing";

  meldungen_.antworten = {true};
  EXPECT_TRUE(d->schliessenFragen());
  EXPECT_EQ(zeilenAnzahl(archiv(*d), "Inhalt_Feld"), 1);
  EXPECT_EQ(d->Aufkleber[0].ArchivNummer, 0);

  // Stored once and changed afterwards: no question.
  meldungen_.texte.clear();
  d->Aufkleber[0].Felder[0].Text = "Ordner neu";
  EXPECT_TRUE(d->schliessenFragen());
  EXPECT_TRUE(meldungen_.texte.isEmpty());
}

TEST_F(Speichern, DemodokumentFragtBeimSchliessenEinmalBisZumErstenJa) {
  auto d = dokument("Demostart.mdb");
  d->Aufkleber[1].Felder[0].Text = "Demo";
  meldungen_.antworten = {true};
  EXPECT_TRUE(d->schliessenFragen());
  ASSERT_EQ(meldungen_.texte.size(), 1);
  EXPECT_EQ(meldungen_.texte[0], text(1186));
  EXPECT_EQ(zeilenAnzahl(archiv(*d), "Inhalt_Feld"), 1);
  EXPECT_EQ(demoWert(), "1");

  // A second demo document after that Yes: no question, and its labels are stored, not lost.
  meldungen_.texte.clear();
  auto zweites = std::make_unique<CKelvoDoc>();
  anwendung().auftrag.formatDatei = pfad("Demostart.mdb");
  zweites->aufbauen();
  zweites->Aufkleber[0].Felder[0].Text = "noch ein Demo";
  EXPECT_TRUE(zweites->schliessenFragen());
  EXPECT_TRUE(meldungen_.texte.isEmpty());
  EXPECT_EQ(zeilenAnzahl(archiv(*d), "Inhalt_Feld"), 2);
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 1, "Text_1"), "noch ein Demo");
}

TEST_F(Speichern, DemoNeinSpeichertNichtUndMerktNichts) {
  auto d = dokument("Demostart.mdb");
  d->Aufkleber[1].Felder[0].Text = "Demo";
  meldungen_.antworten = {false};
  EXPECT_TRUE(d->schliessenFragen());
  EXPECT_EQ(zeilenAnzahl(archiv(*d), "Inhalt_Feld"), 0);
  EXPECT_EQ(demoWert(), "");
}

// A store that fails with an engine error shows the engine's text; the labels keep their
// state and closing is refused, so that the typed labels are not lost with the window.
TEST_F(Speichern, FehlerBeimSpeichernWirdGemeldetUndVerhindertDasSchliessen) {
  auto d = dokument("Format.mdb", 3, false);
  schreibeDatei(archiv(*d), std::string(4096, 'x'));  // no database
  d->Aufkleber[0].Felder[0].Text = "Ordner";
  EXPECT_FALSE(d->speichernMitMeldung(true));
  ASSERT_EQ(meldungen_.fehlerTexte.size(), 1);
  EXPECT_FALSE(meldungen_.fehlerTexte[0].isEmpty());
  EXPECT_EQ(d->Aufkleber[0].ArchivNummer, -1);

  meldungen_.antworten = {true};
  EXPECT_FALSE(d->schliessenFragen());
  EXPECT_EQ(meldungen_.fehlerTexte.size(), 2);
}

}  // namespace
}  // namespace varnelo::test
