// The store command and the question on closing, on real archive databases and settings files.
#include <sys/stat.h>

#include <QDir>

#include <memory>

#include "Testdaten.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "editor/model/Rueckfragen.h"
#include "editor/model/Schildaenderung.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Datenbank.h"
#include "tests/support/Dateien.h"

namespace varnelo::test {
namespace {

class Speichern : public Datenordner {
 protected:
  // A document of `aufkleber` labels with 3 fields each, built from a real format.
  std::unique_ptr<editor::CKelvoDoc> dokument(const std::string& formatName, int aufkleber = 3, bool mitArchiv = true) {
    const std::string format = pfad(formatName);
    schildtyp::erstelleFormatdatenbank(bogen(format, aufkleber, 3));
    if (mitArchiv) legeArchivAn(editor::archivPfad(format), 3);
    editor::Oeffnungsauftrag& auftrag = editor::anwendung().auftrag;
    auftrag.zuruecksetzen();
    auftrag.formatDatei = format;
    auto d = std::make_unique<editor::CKelvoDoc>();
    d->aufbauen();
    return d;
  }
  std::string archiv(const editor::CKelvoDoc& d) const { return d.bogen().archivDatei; }
  void demoSpeichern(const char* wert) {
    platform::iniSchreiben("Demo", "Save", wert, editor::anwendung().einstellungsDatei());
  }
  std::string demoWert() {
    return platform::iniLesen("Demo", "Save", "", platform::iniPuffer, editor::anwendung().einstellungsDatei());
  }
  QString text(int nummer) { return platform::zeichenkette(nummer); }
};

TEST_F(Speichern, LeereSchilderSchreibenNichts) {
  auto d = dokument("Format.mdb");
  d->speichern(true);
  EXPECT_EQ(zeilenAnzahl(archiv(*d), "Inhalt_Feld"), 0);
  EXPECT_EQ(d->Aufkleber[0].ArchivNummer, -1);
}

TEST_F(Speichern, NeuesSchildBekommtEineZeileUndWirdDannUeberschrieben) {
  auto d = dokument("Format.mdb");
  storage::archivablage(archiv(*d)).schreibeGespeichertesFeld(archiv(*d), 0, -1, "fremdes Schild", {}, "");
  editor::AufkleberEintrag& a = d->Aufkleber[1];
  a.Felder[0].Text = "Rechnungen";
  a.Felder[1].Typ = editor::FeldTyp::Jahreszahl;
  a.Felder[1].Text = "2024";
  a.Felder[1].JahrKurz = 1;
  a.Felder[2].Typ = editor::FeldTyp::Registerserie;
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

// A field's code goes into the archive with its field and comes back with it when the label
// is opened again; so does a year or series field shown as a code.
TEST_F(Speichern, CodesBleibenNachSpeichernUndOeffnen) {
  auto d = dokument("Codes.mdb");
  editor::AufkleberEintrag& a = d->Aufkleber[0];
  a.Felder[0].Text = "https://akten.example/17";
  a.Felder[0].Code = "QR:H";
  a.Felder[1].Typ = editor::FeldTyp::Jahreszahl;
  a.Felder[1].Text = "2026";
  a.Felder[1].JahrKurz = 1;
  a.Felder[1].Code = "Code128";
  a.Felder[2].Typ = editor::FeldTyp::Registerserie;
  a.Felder[2].Serie = "Registerserien,12-teilig";
  a.Felder[2].Text = "Aa - Bn";
  a.Felder[2].Code = "DataMatrix";
  d->speichern(true);
  ASSERT_EQ(a.ArchivNummer, 0);
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 0, "Type_1"), "4;0;1;QR:H;0; ");
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 0, "Type_2"), "4;1;1;Code128;0;2; ");
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 0, "Type_3"), "4;0;1;DataMatrix;0;3;Registerserien,12-teilig; ");

  auto wieder = baueDokument(pfad("Codes.mdb"), {0});
  const editor::AufkleberEintrag& b = wieder->Aufkleber[0];
  const struct {
    editor::FeldTyp typ;
    const char* code;
    const char* text;
    const char* serie;
  } erwartet[] = {{editor::FeldTyp::Text, "QR:H", "https://akten.example/17", ""},
                  {editor::FeldTyp::Jahreszahl, "Code128", "2026", ""},
                  {editor::FeldTyp::Registerserie, "DataMatrix", "Aa - Bn", "Registerserien,12-teilig"}};
  for (int j = 0; j < 3; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(b.Felder[j].Typ, erwartet[j].typ);
    EXPECT_EQ(b.Felder[j].Code, erwartet[j].code);
    EXPECT_EQ(b.Felder[j].Text, erwartet[j].text);
    EXPECT_EQ(b.Felder[j].Serie, erwartet[j].serie);
  }
  EXPECT_EQ(b.Felder[1].JahrKurz, 1);

  // Back to letters: the field is stored as the text field it was before.
  wieder->Aufkleber[0].Felder[0].Code.clear();
  wieder->speichern(true);
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 0, "Type_1"), "0;0;1;;0; ");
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
  ASSERT_FALSE(platform::dateiExistiert(archiv(*d)));
  d->Aufkleber[2].Felder[2].Text = "Steuer";
  d->speichern(true);
  EXPECT_TRUE(meldungen_.fehlerTexte.isEmpty());
  EXPECT_EQ(d->Aufkleber[2].ArchivNummer, 0);
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 0, "Text_3"), "Steuer");
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 0, "Aufkleber_Gruppe"), "");
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 0, "Aufkleber_Vorlage"), "");
}

TEST_F(Speichern, SchliessenFragtBeiNieGespeichertenUndBeiGeaendertenInhalten) {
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

  // Stored, then nothing changed: no question. Stored and changed afterwards (a step of the
  // history): the same question, and Yes writes the change into the label's row.
  meldungen_.texte.clear();
  EXPECT_TRUE(d->schliessenFragen());
  EXPECT_TRUE(meldungen_.texte.isEmpty());
  {
    editor::Aenderungsaufnahme aufnahme(*d, editor::aenderung::Texteingabe, {{0, 0}});
    d->Aufkleber[0].Felder[0].Text = "Ordner neu";
    aufnahme.abschliessen();
  }
  meldungen_.antworten = {true};
  EXPECT_TRUE(d->schliessenFragen());
  ASSERT_EQ(meldungen_.texte.size(), 1);
  EXPECT_EQ(meldungen_.texte[0], text(1187));
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 0, "Text_1"), "Ordner neu");
  EXPECT_EQ(zeilenAnzahl(archiv(*d), "Inhalt_Feld"), 1);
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
  auto zweites = std::make_unique<editor::CKelvoDoc>();
  editor::anwendung().auftrag.formatDatei = pfad("Demostart.mdb");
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
  EXPECT_EQ(d->speichernMitMeldung(true), editor::CKelvoDoc::Speicherausgang::Fehler);
  ASSERT_EQ(meldungen_.fehlerTexte.size(), 1);
  EXPECT_FALSE(meldungen_.fehlerTexte[0].isEmpty());
  EXPECT_EQ(d->Aufkleber[0].ArchivNummer, -1);

  meldungen_.antworten = {true};
  EXPECT_FALSE(d->schliessenFragen());
  EXPECT_EQ(meldungen_.fehlerTexte.size(), 2);
}

// Two windows (or workstations) hold the same stored label; the second stores first. The
// first store after that must not undo the other edit without a word: the user chooses.
TEST_F(Speichern, FremdGeaenderteZeileWirdNurNachRueckfrageUeberschrieben) {
  struct Fall {
    const char* name;
    int antwort;  // 0 overwrite, 1 other version, 2 cancel
    bool alleWieImDokument;
    const char* zeile;   // Text_1 of the row afterwards
    const char* schild;  // the first window's label afterwards
    bool wiederFrage;    // the next store of the first window asks again
  };
  const Fall faelle[] = {
      {"Überschreiben", 0, true, "zwei", "zwei", false},
      {"Andere Fassung öffnen", 1, false, "drei vier", "drei vier", false},
      {"Abbrechen", 2, false, "drei vier", "zwei", true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string ordner = std::string("k") + std::to_string(f.antwort);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(pfad(ordner))));
    const std::string format = pfad(ordner + "/Format.mdb");
    {
      auto angelegt = dokument(ordner + "/Format.mdb");
      storage::archivablage(archiv(*angelegt))
          .schreibeGespeichertesFeld(archiv(*angelegt), 0, -1, "fremdes Schild", {}, "");
      angelegt->Aufkleber[0].Felder[0].Text = "eins";
      angelegt->speichern(true);
      ASSERT_EQ(angelegt->Aufkleber[0].ArchivNummer, 1);
    }
    auto erstes = baueDokument(format, {1});
    auto zweites = baueDokument(format, {1});
    ASSERT_EQ(erstes->Aufkleber[0].Felder[0].Text, "eins");
    erstes->Aufkleber[0].Felder[0].Text = "zwei";
    zweites->Aufkleber[0].Felder[0].Text = "drei vier";
    meldungen_.texte.clear();
    EXPECT_TRUE(zweites->speichern(true));
    EXPECT_TRUE(meldungen_.texte.isEmpty()) << "nobody changed the row since it was read";

    meldungen_.auswahlen = {f.antwort};
    EXPECT_EQ(erstes->speichern(true), f.alleWieImDokument);
    ASSERT_EQ(meldungen_.texte.size(), 1);
    EXPECT_TRUE(meldungen_.texte[0].startsWith(QStringLiteral("Das Schild Nr. 1 („zwei“) wurde geändert")))
        << meldungen_.texte[0].toStdString();
    EXPECT_EQ(meldungen_.knoepfe_,
              (QStringList{QStringLiteral("&Überschreiben"), QStringLiteral("&Andere Fassung öffnen"),
                           QStringLiteral("Abbrechen")}));
    const std::string a = archiv(*erstes);
    EXPECT_EQ(zeilenAnzahl(a, "Inhalt_Feld"), 2) << "no copy either way";
    EXPECT_EQ(zelle(a, "Inhalt_Feld", 1, "Text_1"), f.zeile);
    EXPECT_EQ(zelle(a, "Inhalt_Feld", 0, "Text_1"), "fremdes Schild");
    EXPECT_EQ(erstes->Aufkleber[0].Felder[0].Text, f.schild);
    EXPECT_EQ(erstes->Aufkleber[0].ArchivNummer, 1);

    meldungen_.texte.clear();
    meldungen_.auswahlen = {2};
    erstes->speichern(true);
    EXPECT_EQ(meldungen_.texte.size(), f.wiederFrage ? 1 : 0) << "its own last write is no conflict";
    meldungen_.auswahlen.clear();
    if (f.antwort == 0) {
      // Now the second window holds the older version: it is asked in turn.
      meldungen_.texte.clear();
      meldungen_.auswahlen = {2};
      EXPECT_FALSE(zweites->speichern(true));
      EXPECT_EQ(meldungen_.texte.size(), 1);
      EXPECT_EQ(zelle(a, "Inhalt_Feld", 1, "Text_1"), "zwei");
      meldungen_.auswahlen.clear();
    }
  }
}

// A conflict asked about while closing: the window stays open unless the document's own
// version went in, so that the other version taken in is seen, or the labels are not lost.
TEST_F(Speichern, SchliessenNachKonfliktSchliesstNurWennDieEigeneFassungGespeichertIst) {
  auto angelegt = dokument("Format.mdb");
  angelegt->Aufkleber[0].Felder[0].Text = "eins";
  angelegt->speichern(true);
  auto erstes = baueDokument(pfad("Format.mdb"), {0});
  storage::archivablage(archiv(*erstes)).schreibeGespeichertesFeld(archiv(*erstes), 0, 0, "anderswo", {}, "");
  erstes->Aufkleber[0].Felder[0].Text = "hier";
  erstes->Aufkleber[1].Felder[0].Text = "neu";  // so that closing asks
  meldungen_.antworten = {true};
  meldungen_.auswahlen = {1};
  EXPECT_FALSE(erstes->schliessenFragen());
  EXPECT_EQ(erstes->Aufkleber[0].Felder[0].Text, "anderswo");
  EXPECT_EQ(erstes->Aufkleber[1].ArchivNummer, 1) << "the new label is stored all the same";
  meldungen_.auswahlen = {0};
  erstes->Aufkleber[2].Felder[0].Text = "noch neu";
  storage::archivablage(archiv(*erstes)).schreibeGespeichertesFeld(archiv(*erstes), 0, 0, "wieder anderswo", {}, "");
  erstes->Aufkleber[0].Felder[0].Text = "hier";
  EXPECT_TRUE(erstes->schliessenFragen());
  EXPECT_EQ(zelle(archiv(*erstes), "Inhalt_Feld", 0, "Text_1"), "hier");
}

// A row undo took back cannot go while another workstation holds the archive for a moment:
// the store writes the labels all the same, names the error, and removes the row next time.
TEST_F(Speichern, ZurueckgenommeneZeileBeiBelegtemArchivBeimNaechstenSpeichern) {
  auto d = dokument("Format.mdb");
  auto tippe = [&](int schild, const char* text) {
    editor::Aenderungsaufnahme aufnahme(*d, editor::aenderung::Texteingabe, {{schild, 0}});
    d->Aufkleber[schild].Felder[0].Text = text;
    aufnahme.abschliessen();
  };
  tippe(0, "eins");
  tippe(1, "zwei");
  ASSERT_TRUE(d->speichern(true));
  ASSERT_EQ(zeilenAnzahl(archiv(*d), "Inhalt_Feld"), 2);
  d->verlauf().undo();  // "zwei" taken back
  tippe(0, "eins neu");
  {
    storage::Datenbank anderswo(archiv(*d), storage::Oeffnungsmodus::GeteiltLesen);
    EXPECT_EQ(d->speichernMitMeldung(true), editor::CKelvoDoc::Speicherausgang::Fehler);
  }
  EXPECT_EQ(meldungen_.fehlerTexte.size(), 1);
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 0, "Text_1"), "eins neu") << "the labels are written";
  EXPECT_EQ(zeilenAnzahl(archiv(*d), "Inhalt_Feld"), 2);
  EXPECT_TRUE(d->hatUngespeicherteAenderungen());
  EXPECT_TRUE(d->speichern(true));
  EXPECT_EQ(zeilenAnzahl(archiv(*d), "Inhalt_Feld"), 1);
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 0, "Text_1"), "eins neu");
  EXPECT_FALSE(d->hatUngespeicherteAenderungen());
}

// Groups given to a label before its first store go into its row with it.
TEST_F(Speichern, GruppenEinesNeuenSchildesKommenMitDerErstenSpeicherung) {
  auto d = dokument("Format.mdb");
  editor::AufkleberEintrag& a = d->Aufkleber[1];
  a.Gruppen = "Abteilung A;";
  a.Felder[0].Text = "Ordner";
  d->speichern(true);
  ASSERT_EQ(a.ArchivNummer, 0);
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 0, "Aufkleber_Gruppe"), "Abteilung A;");
  // Later group changes of a stored label are the group dialog's: a store leaves them alone.
  storage::archivablage(archiv(*d)).schreibeGruppenliste(archiv(*d), 0, "Keller;");
  a.Felder[0].Text = "Ordner 2";
  d->speichern(true);
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 0, "Aufkleber_Gruppe"), "Keller;");
}

// The demo sheet opens the same demo labels on every start and stores into the archive of
// the matching Kestra type: the untouched label goes in once, whatever is answered later; a
// changed one gets a row of its own once and is overwritten from then on (within its run).
class Demospeichern : public Speichern {
 protected:
  void SetUp() override {
    Speichern::SetUp();
    legeDemobogenAn(verzeichnis_, "Rechnungen", {0, 0, 1, "", 0}, "Arial;0;-24;700;0;0;0;0; ");
    legeKestratypAn(verzeichnis_);
    demoSpeichern("1");
  }
  // The demo sheet as a start opens it.
  std::unique_ptr<editor::CKelvoDoc> start() {
    auto d = baueDokument(pfad("Demostart.mdb"), {0});
    EXPECT_EQ(d->bogen().archivDatei, pfad("Kestra/D_K 1680.mdb"));
    return d;
  }
  std::vector<std::string> texte() {
    std::vector<std::string> t;
    const std::string a = pfad("Kestra/D_K 1680.mdb");
    if (!platform::dateiExistiert(a)) return t;
    for (int i = 0; i < zeilenAnzahl(a, "Inhalt_Feld"); ++i) t.push_back(zelle(a, "Inhalt_Feld", i, "Text_1"));
    return t;
  }
  using Texte = std::vector<std::string>;
};

TEST_F(Demospeichern, UnveraendertesDemoschildKommtNurEinmalInsArchiv) {
  for (int lauf = 0; lauf < 3; ++lauf) {
    auto d = start();
    d->speichern(true);
    d->speichern(true);
    EXPECT_TRUE(d->schliessenFragen());
    EXPECT_EQ(texte(), Texte{"Rechnungen"}) << "start " << lauf;
    // Only the run that made the row owns it; later runs leave the label unstored, so that the
    // row of an earlier run is never taken over.
    EXPECT_EQ(d->Aufkleber[0].ArchivNummer, lauf == 0 ? 0 : -1);
  }
  // Changed on a later start: a row of its own, once, overwritten by every later store.
  auto d = start();
  d->Aufkleber[0].Felder[0].Text = "Rechnungen 2027";
  d->speichern(true);
  EXPECT_EQ(texte(), (Texte{"Rechnungen", "Rechnungen 2027"}));
  d->Aufkleber[0].Felder[0].Text = "Rechnungen 2028";
  d->speichern(true);
  EXPECT_TRUE(d->schliessenFragen());
  EXPECT_EQ(texte(), (Texte{"Rechnungen", "Rechnungen 2028"}));
  EXPECT_TRUE(meldungen_.texte.isEmpty()) << meldungen_.texte.join("|").toStdString();
  // The next start again finds the untouched label stored.
  start()->speichern(true);
  EXPECT_EQ(texte(), (Texte{"Rechnungen", "Rechnungen 2028"}));
}

// Answers given by the program that holds the document, instead of the numbered messages:
// every question and error is put to them, and the message service hears nothing.
class Antworten : public editor::Rueckfragen {
 public:
  Antworten() { setzeRueckfragen(this); }
  ~Antworten() override { editor::setzeRueckfragen(nullptr); }

  bool demoSpeichern() override {
    gefragt.push_back("demo");
    return demo;
  }
  bool vorDemSchliessenSpeichern() override {
    gefragt.push_back("schliessen");
    return schliessen;
  }
  Fassung andereFassung(int schild, const QString& text) override {
    gefragt.push_back("fassung " + std::to_string(schild) + " " + text.toStdString());
    return fassung;
  }
  void formatUnlesbar(const std::exception& fehler) override { fehlerTexte.push_back(fehler.what()); }
  void speicherfehler(const std::exception& fehler) override { fehlerTexte.push_back(fehler.what()); }

  bool demo = true, schliessen = true;
  Fassung fassung = Fassung::Abbrechen;
  std::vector<std::string> gefragt, fehlerTexte;
};

class Eigenantworten : public Speichern {
 protected:
  void TearDown() override {
    EXPECT_TRUE(meldungen_.texte.isEmpty()) << meldungen_.texte.join("|").toStdString();
    EXPECT_TRUE(meldungen_.fehlerTexte.isEmpty()) << meldungen_.fehlerTexte.join("|").toStdString();
    Speichern::TearDown();
  }
  Antworten antworten_;
  using Fragen = std::vector<std::string>;
};

TEST_F(Eigenantworten, DemoUndSchliessenWerdenDemHalterGestellt) {
  auto d = dokument("Demostart.mdb");
  d->Aufkleber[1].Felder[0].Text = "Demo";
  antworten_.demo = false;
  EXPECT_TRUE(d->schliessenFragen());
  EXPECT_EQ(antworten_.gefragt, Fragen{"demo"});
  EXPECT_EQ(zeilenAnzahl(archiv(*d), "Inhalt_Feld"), 0);
  EXPECT_EQ(demoWert(), "");
  antworten_.demo = true;
  EXPECT_TRUE(d->schliessenFragen());
  EXPECT_EQ(zeilenAnzahl(archiv(*d), "Inhalt_Feld"), 1);
  EXPECT_EQ(demoWert(), "1");

  auto e = dokument("Format.mdb");
  e->Aufkleber[0].Felder[0].Text = "Ordner";
  antworten_.gefragt.clear();
  antworten_.schliessen = false;
  EXPECT_TRUE(e->schliessenFragen());
  EXPECT_EQ(zeilenAnzahl(archiv(*e), "Inhalt_Feld"), 0);
  antworten_.schliessen = true;
  EXPECT_TRUE(e->schliessenFragen());
  EXPECT_EQ(antworten_.gefragt, (Fragen{"schliessen", "schliessen"}));
  EXPECT_EQ(zelle(archiv(*e), "Inhalt_Feld", 0, "Text_1"), "Ordner");
}

TEST_F(Eigenantworten, FremdeFassungWirdDemHalterMitPlatzUndTextVorgelegt) {
  auto angelegt = dokument("Format.mdb");
  angelegt->Aufkleber[0].Felder[0].Text = "eins";
  angelegt->speichern(true);
  auto d = baueDokument(pfad("Format.mdb"), {0});
  storage::archivablage(archiv(*d)).schreibeGespeichertesFeld(archiv(*d), 0, 0, "anderswo", {}, "");
  d->Aufkleber[0].Felder[0].Text = "  hier  ";
  antworten_.fassung = editor::Rueckfragen::Fassung::AndereUebernehmen;
  EXPECT_FALSE(d->speichern(true));
  EXPECT_EQ(antworten_.gefragt, Fragen{"fassung 1 hier"});
  EXPECT_EQ(d->Aufkleber[0].Felder[0].Text, "anderswo");
  EXPECT_EQ(zelle(archiv(*d), "Inhalt_Feld", 0, "Text_1"), "anderswo");
}

TEST_F(Eigenantworten, FehlerDesSpeichernsUndEinUnlesbaresFormatGehenAnDenHalter) {
  auto d = dokument("Format.mdb", 3, false);
  schreibeDatei(archiv(*d), std::string(4096, 'x'));  // no database
  d->Aufkleber[0].Felder[0].Text = "Ordner";
  EXPECT_EQ(d->speichernMitMeldung(true), editor::CKelvoDoc::Speicherausgang::Fehler);
  ASSERT_EQ(antworten_.fehlerTexte.size(), 1u);
  EXPECT_FALSE(antworten_.fehlerTexte[0].empty());

  editor::anwendung().auftrag.zuruecksetzen();
  editor::anwendung().auftrag.formatDatei = pfad("fehlt.mdb");
  auto leer = std::make_unique<editor::CKelvoDoc>();
  leer->aufbauen();
  EXPECT_EQ(antworten_.fehlerTexte.size(), 2u);
  EXPECT_EQ(leer->aufkleberAnzahl(), 0);
}

}  // namespace
}  // namespace varnelo::test
