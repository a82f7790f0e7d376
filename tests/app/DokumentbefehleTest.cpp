// The label program as a user starts it: closing questions on every way out, further labels
// of a type, help failures, names for screen readers, data files in other letter case.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "Programmtest.h"
#include "app/zustand/Programmzustand.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CEditEx.h"
#include "editor/ansicht/CKelvoView.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "storage/Datenbank.h"

namespace varnelo::test {

namespace tn = platform::textnummer;

namespace {

namespace b = editor::befehl;
namespace fs = std::filesystem;

const QString demoFrage = QStringLiteral("Möchten Sie Demodaten abspeichern ?");

TEST_F(Befehle, JederWegHinausFragtEinmalProDokument) {
  struct Fall {
    const char* weg;
    std::function<void(app::CMainFrame&)> schliessen;
  };
  const Fall faelle[] = {
      {"Beenden", [](app::CMainFrame& f) { f.befehl(b::Beenden); }},
      {"Schließknopf des Fensters", [](app::CMainFrame& f) { f.close(); }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.weg);
    if (dokumente() == 0) {
      // The demo sheet again, untouched, for the next way out.
      ASSERT_TRUE(app.starten());
    }
    ASSERT_EQ(dokumente(), 1);
    meldungen.texte.clear();
    meldungen.antworten = {false, false, false};
    fall.schliessen(f());
    QApplication::processEvents();
    EXPECT_EQ(meldungen.texte.count(demoFrage), 1) << meldungen.texte.join("|").toStdString();
  }
}

TEST_F(Befehle, WeitereSchilderVomDemobogenImKestraTyp) {
  app::anwendung().marke = {"Zweckform", "Ordnerrücken von Zweckform", "Zweckform/"};
  editor::CKelvoView* demo = f().aktiveAnsicht();
  ASSERT_NE(demo, nullptr);
  const int vorher = dokumente();
  meldungen.antworten = {true};  // keep the demo labels
  f().befehl(b::WeitereSchilder);
  ASSERT_EQ(dokumente(), vorher + 1);
  editor::CKelvoView* neu = f().aktiveAnsicht();
  ASSERT_NE(neu, demo);
  EXPECT_EQ(app::anwendung().marke.name, "Kestra") << "the demo sheet belongs to Kestra";
  EXPECT_EQ(lies("Default", "Marke"), "Kestra") << "set at start-up, not by this command";

  const editor::CKelvoDoc& quelle = demo->dokument();
  const editor::CKelvoDoc& d = neu->dokument();
  EXPECT_EQ(d.aufkleberAnzahl(), quelle.aufkleberAnzahl());
  int neuTexte = 0;
  for (int i = 0; i < d.aufkleberAnzahl(); ++i) {
    EXPECT_EQ(d.Aufkleber[i].ArchivNummer, -1);
    for (int j = 0; j < d.Aufkleber[i].FeldAnzahl; ++j) {
      const editor::FeldEintrag& alt = quelle.Aufkleber[i].Felder[j];
      const editor::FeldEintrag& feld = d.Aufkleber[i].Felder[j];
      if (alt.Typ == editor::FeldTyp::Text && !alt.Text.empty()) {
        EXPECT_EQ(feld.Text, "Neu");
        ++neuTexte;
      } else if (alt.Typ != editor::FeldTyp::Text) {
        EXPECT_EQ(feld.Typ, alt.Typ);
        EXPECT_EQ(feld.Text, alt.Text);
      }
    }
  }
  EXPECT_GT(neuTexte, 0);
  EXPECT_EQ(neu->windowTitle().toStdString(), quelle.Aufkleber[0].FormatName);
  meldungen.antworten = {false, false, false};
}

// "Seite schließen" on a maximised window leaves the next one maximised.
TEST_F(Befehle, NachSeiteSchliessenBleibtDasFensterMaximiert) {
  f().show();
  meldungen.antworten = {true, true};
  f().befehl(b::WeitereSchilder);
  ASSERT_EQ(dokumente(), 2);
  ASSERT_TRUE(f().mdiBereich()->activeSubWindow()->isMaximized());
  meldungen.antworten = {false, false};
  f().befehl(b::SeiteSchliessen);
  QApplication::processEvents();
  QApplication::processEvents();
  ASSERT_EQ(dokumente(), 1);
  EXPECT_TRUE(f().offeneFenster().constFirst()->isMaximized());
}

TEST_F(Befehle, HilfeseiteFehltOderDateiUnlesbarSagtWasFehlt) {
  // A help file without the contents page: the page is missing, not the file.
  fs::copy_file(ordner.pfad() + "e1.chm", ordner.pfad() + "Varnelo.chm", fs::copy_options::overwrite_existing);
  f().befehl(b::HilfeInhalt);
  ASSERT_EQ(meldungen.texte.size(), 1);
  EXPECT_EQ(meldungen.texte.back().toStdString(),
            "Die Hilfeseite Inhalt.htm ist in der Hilfedatei " + ordner.pfad() + "Varnelo.chm nicht enthalten.");
  std::ofstream(ordner.pfad() + "Varnelo.chm", std::ios::trunc) << "kaputt";
  f().befehl(b::HilfeInhalt);
  ASSERT_EQ(meldungen.texte.size(), 2);
  EXPECT_TRUE(meldungen.texte.back().startsWith(QStringLiteral("Die Hilfedatei ")));
  EXPECT_TRUE(meldungen.texte.back().contains(QStringLiteral("lässt sich nicht lesen")));
}

TEST_F(Befehle, JederSymbolknopfHatEinenKlarenNamen) {
  QStringList namen;
  for (QAction* aktion : f().symbolleiste()->actions()) {
    if (aktion->isSeparator()) continue;
    QWidget* knopf = f().symbolleiste()->widgetForAction(aktion);
    ASSERT_NE(knopf, nullptr);
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(knopf);
    const QString name = zugang->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty()) << aktion->objectName().toStdString();
    EXPECT_FALSE(name.contains(QLatin1Char('&')) || name.contains(QLatin1Char('\t'))) << name.toStdString();
    namen << name;
  }
  EXPECT_TRUE(namen.contains(QStringLiteral("Neues Schild erstellen"))) << namen.join("|").toStdString();
  EXPECT_TRUE(namen.contains(QStringLiteral("Direkthilfe"))) << namen.join("|").toStdString();
  EXPECT_TRUE(namen.contains(QStringLiteral("Weitere Schilder dieses Types erstellen")));
}

TEST_F(Start, RegisterdateiInAndererSchreibweiseGiltUeberall) {
  ordner.setzeDatenPfad();
  setze("Start", "ErsteSchritte", "0");
  fs::rename(ordner.daten() + "register.mdb", ordner.daten() + "Register.mdb");
  ASSERT_TRUE(app.starten());
  app.hauptfenster()->befehl(b::DatenbankPruefen);
  EXPECT_EQ(gezeigteHilfe(), QString()) << "no engine installation page";
  meldungen.antworten = {false};
}

TEST_F(Befehle, GruppeZuweisenAusDerAnsicht) {
  editor::CKelvoView* ansicht = f().aktiveAnsicht();
  ASSERT_NE(ansicht, nullptr);
  ansicht->waehle(-1, -1);
  f().befehl(b::GruppeZuweisen);
  EXPECT_EQ(meldungen.texte, QStringList{QStringLiteral("Bitte wählen sie ein Eingabefeld aus !")});

  ansicht->waehle(1, -1);
  QString titel;
  test::beiDialog([&](QWidget* dialog) {
    titel = dialog->windowTitle();
    static_cast<QDialog*>(dialog)->reject();
  });
  f().befehl(b::GruppeZuweisen);
  EXPECT_EQ(titel, QStringLiteral("Gruppe(n) zuweisen"));
  EXPECT_EQ(ansicht->dokument().Aufkleber[1].Gruppen, "") << "closed without OK";
  meldungen.antworten = {false, false, false};
}

// Every Text_1 of the archive, in table order.
std::vector<std::string> ersteTexte(const std::string& archiv) {
  std::vector<std::string> texte;
  storage::Datenbank db(archiv, storage::Oeffnungsmodus::GeteiltLesen);
  storage::Ergebnismenge m = db.abfrage("Inhalt_Feld", true);
  for (m.ersteZeile(); !m.amEnde(); m.naechsteZeile()) texte.push_back(m.lesen("Text_1"));
  return texte;
}

// Every dialog that comes up is closed without OK, until test::keineDialogeMehr() ends it.
void dialogeAblehnen() {
  test::beiDialog([](QWidget* dialog) {
    static_cast<QDialog*>(dialog)->reject();
    dialogeAblehnen();
  });
}

// The demo sheet opens its untouched label "Rechnungen" on every start; every command that
// stores first stores it. It goes into the Kestra archive once, on the first Yes, and never
// again, however often the program is started and whatever stores.
TEST_F(Start, UnberuehrtesDemoschildLiegtNachVielenStartsEinmalImArchiv) {
  ordner.setzeDatenPfad();
  setze("Start", "ErsteSchritte", "0");
  std::string archiv;
  auto starte = [&] {
    ASSERT_TRUE(app.starten());
    ASSERT_EQ(dokumente(), 1);
    archiv = app.hauptfenster()->aktiveAnsicht()->dokument().bogen().archivDatei;
  };
  auto befehl = [&](int nummer) {
    dialogeAblehnen();
    app.hauptfenster()->befehl(nummer);
    test::keineDialogeMehr();
    QApplication::processEvents();
  };
  auto beenden = [&] {
    app.hauptfenster()->befehl(b::Beenden);
    QApplication::processEvents();
    ASSERT_EQ(dokumente(), 0);
  };

  starte();
  meldungen.antworten = {true};  // "Möchten Sie Demodaten abspeichern ?" Ja
  befehl(b::Speichern);
  EXPECT_EQ(meldungen.texte.count(demoFrage), 1);
  beenden();
  starte();
  befehl(b::Oeffnen);
  beenden();
  starte();
  befehl(b::Speichern);
  beenden();
  EXPECT_EQ(ersteTexte(archiv), std::vector<std::string>{"Rechnungen"});

  // Every other way that stores first, on further starts.
  for (int nummer : {b::NeuesSchild, b::Drucken, b::Oeffnen, b::Speichern}) {
    starte();
    befehl(nummer);
    beenden();
  }
  EXPECT_EQ(ersteTexte(archiv), std::vector<std::string>{"Rechnungen"});
  EXPECT_EQ(meldungen.texte.count(demoFrage), 1) << "agreed once";
}

// A group given to a label that was never stored goes into the archive with its first store.
TEST_F(Befehle, GruppeEinesNieGespeichertenSchildesKommtMitDemSpeichern) {
  platform::iniSchreiben("Eintrag", "Anzahl", "1", ordner.daten() + "Gruppen.ini");
  platform::iniSchreiben("Eintrag", "1", "Abteilung A", ordner.daten() + "Gruppen.ini");
  editor::CKelvoView* ansicht = f().aktiveAnsicht();
  ASSERT_NE(ansicht, nullptr);
  editor::CKelvoDoc& d = ansicht->dokument();
  d.Aufkleber[1].Felder[0].Text = "Personalakten";
  ASSERT_EQ(d.Aufkleber[1].ArchivNummer, -1);
  ansicht->waehle(1, -1);
  test::beiDialog([](QWidget* dialog) {
    dialog->findChild<QListWidget*>(QStringLiteral("1024"))->setCurrentRow(0);
    dialog->findChild<QPushButton*>(QStringLiteral("1023"))->click();
    dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
  f().befehl(b::GruppeZuweisen);
  meldungen.antworten = {true};  // keep the demo labels
  f().befehl(b::Speichern);
  ASSERT_GE(d.Aufkleber[1].ArchivNummer, 0);

  storage::Datenbank db(d.bogen().archivDatei, storage::Oeffnungsmodus::GeteiltLesen);
  storage::Ergebnismenge m = db.abfrage("Inhalt_Feld", true);
  m.geheZuPosition(d.Aufkleber[1].ArchivNummer);
  EXPECT_EQ(m.lesen("Text_1"), "Personalakten");
  EXPECT_EQ(m.lesen("Aufkleber_Gruppe"), "Abteilung A;");
  meldungen.antworten = {false, false, false};
}

// A label stored and then changed (typed and taken over, or still in the open editor) is
// asked about on every way out: "Seite schließen", the window's close box and "Beenden".
// Yes writes the change into the label's row; nothing is asked once it is stored.
TEST_F(Befehle, GespeichertesUndGeaendertesSchildFragtAufJedemWegHinaus) {
  const std::string format = f().aktiveAnsicht()->dokument().bogen().formatDatei;
  const std::string archiv = f().aktiveAnsicht()->dokument().bogen().archivDatei;
  struct Weg {
    const char* name;
    std::function<void(app::CMainFrame&)> schliessen;
  };
  const Weg wege[] = {
      {"Seite schließen", [](app::CMainFrame& fenster) { fenster.befehl(b::SeiteSchliessen); }},
      {"Schließknopf des Fensters", [](app::CMainFrame& fenster) { fenster.close(); }},
      {"Beenden", [](app::CMainFrame& fenster) { fenster.befehl(b::Beenden); }},
  };
  int nummer = 0;
  for (const Weg& weg : wege) {
    for (const bool editorOffen : {false, true}) {
      SCOPED_TRACE(std::string(weg.name) + (editorOffen ? ", Editor offen" : ", Editor zu"));
      if (!f().isVisible()) {
        ASSERT_TRUE(app.starten());
      }
      // Only the sheet of this case is open.
      meldungen.antworten = {false, false, false};
      while (dokumente() > 0) f().befehl(b::SeiteSchliessen);
      QApplication::processEvents();
      editor::Oeffnungsauftrag& auftrag = app::anwendung().auftrag;
      auftrag.zuruecksetzen();
      auftrag.anzahl = 0;
      auftrag.formatDatei = format;
      editor::CKelvoView* ansicht = app.neuesDokument(QStringLiteral("Aktenbogen"));
      ASSERT_EQ(dokumente(), 1);
      const std::string akte = "Akte " + std::to_string(++nummer);
      ansicht->fuehreBefehlAus(b::NaechstesFeld);
      ASSERT_NE(ansicht->editor(), nullptr);
      const int j = ansicht->editiertesFeld();
      QTest::keyClicks(ansicht->editor(), QString::fromStdString(akte));
      f().befehl(b::Speichern);
      ASSERT_EQ(ansicht->editor(), nullptr);

      meldungen.texte.clear();
      meldungen.antworten = {true};
      ansicht->fuehreBefehlAus(b::NaechstesFeld);
      ASSERT_NE(ansicht->editor(), nullptr);
      const int k = ansicht->editiertesFeld();
      ansicht->editor()->selectAll();
      const std::string geaendert = "neu " + std::to_string(nummer);
      QTest::keyClicks(ansicht->editor(), QString::fromStdString(geaendert));
      if (!editorOffen) ansicht->fuehreBefehlAus(b::NaechstesFeld);
      weg.schliessen(f());
      QApplication::processEvents();
      EXPECT_EQ(meldungen.texte, QStringList{platform::zeichenkette(tn::SchilderSpeichern)});
      EXPECT_EQ(dokumente(), 0);

      int zeilen = 0;
      storage::Datenbank db(archiv, storage::Oeffnungsmodus::GeteiltLesen);
      storage::Ergebnismenge m = db.abfrage("Inhalt_Feld", true);
      for (m.ersteZeile(); !m.amEnde(); m.naechsteZeile()) {
        const std::string neu = m.lesen("Text_" + std::to_string(k + 1));
        if (m.lesen("Text_" + std::to_string(j + 1)) != akte && neu != geaendert) continue;
        ++zeilen;
        EXPECT_EQ(neu, geaendert);
      }
      EXPECT_EQ(zeilen, 1) << "the label's own row, no copy";
    }
  }
}

// A store on closing that fails with an engine error: the archive locked by another open,
// or replaced by a file that is no database. The window stays open with what was typed,
// quitting stops at it; once the archive is usable again, closing stores and ends.
TEST_F(Befehle, FehlgeschlagenesSpeichernBeimSchliessenLaesstDasFensterOffen) {
  struct Fall {
    const char* name;
    bool sperren;
  };
  for (const Fall fall : {Fall{"von anderem geöffnet", true}, Fall{"kaputte Datei", false}}) {
    SCOPED_TRACE(fall.name);
    if (dokumente() == 0) {
      ASSERT_TRUE(app.starten());
    }
    ASSERT_EQ(dokumente(), 1);
    editor::CKelvoDoc& d = f().aktiveAnsicht()->dokument();
    const std::string archiv = d.bogen().archivDatei;
    ASSERT_TRUE(fs::exists(archiv));
    d.Aufkleber[1].Felder[0].Text = "neu getippt";
    std::optional<storage::Datenbank> sperre;
    if (fall.sperren) {
      sperre.emplace(archiv, storage::Oeffnungsmodus::Exklusiv);
    } else {
      fs::remove(archiv);
      std::ofstream(archiv) << std::string(4096, 'x');
    }
    meldungen.fehlerTexte.clear();
    meldungen.antworten = {true, true, true};

    f().befehl(b::SeiteSchliessen);
    QApplication::processEvents();
    EXPECT_EQ(dokumente(), 1);
    EXPECT_EQ(meldungen.fehlerTexte.size(), 1) << "the engine's error is shown";
    f().befehl(b::Beenden);
    QApplication::processEvents();
    EXPECT_EQ(dokumente(), 1) << "quitting stops at the window";
    f().close();
    QApplication::processEvents();
    EXPECT_EQ(dokumente(), 1);
    EXPECT_TRUE(f().isVisible());
    EXPECT_EQ(meldungen.fehlerTexte.size(), 3);
    editor::CKelvoView* ansicht = f().aktiveAnsicht();
    ASSERT_NE(ansicht, nullptr);
    EXPECT_EQ(ansicht->dokument().Aufkleber[1].Felder[0].Text, "neu getippt");
    EXPECT_EQ(ansicht->dokument().Aufkleber[0].Felder[0].Text, "Rechnungen");

    // The archive usable again (a missing one is made anew): closing stores and ends.
    sperre.reset();
    if (!fall.sperren) fs::remove(archiv);
    f().befehl(b::Beenden);
    QApplication::processEvents();
    EXPECT_EQ(dokumente(), 0);
    const std::vector<std::string> texte = ersteTexte(archiv);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "neu getippt"), 1);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "Rechnungen"), 1);
  }
}

}  // namespace
}  // namespace varnelo::test
