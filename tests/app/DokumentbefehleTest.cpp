// The label program as a user starts it: closing questions on every way out, further labels
// of a type, help failures, names for screen readers, data files in other letter case.
#include <QAccessible>
#include <QDialog>
#include <QApplication>
#include <QMdiArea>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "Programmtest.h"
#include "editor/Befehle.h"
#include "editor/CKelvoView.h"

namespace varnelo {
namespace {

namespace b = befehl;
namespace fs = std::filesystem;

const QString demoFrage = QStringLiteral("Möchten Sie Demodaten abspeichern ?");

TEST_F(Befehle, JederWegHinausFragtEinmalProDokument) {
  struct Fall {
    const char* weg;
    std::function<void(CMainFrame&)> schliessen;
  };
  const Fall faelle[] = {
      {"Beenden", [](CMainFrame& f) { f.befehl(b::Beenden); }},
      {"Schließknopf des Fensters", [](CMainFrame& f) { f.close(); }},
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
  anwendung().marke = {"Zweckform", "Ordnerrücken von Zweckform", "Zweckform/"};
  CKelvoView* demo = f().aktiveAnsicht();
  ASSERT_NE(demo, nullptr);
  const int vorher = dokumente();
  meldungen.antworten = {true};  // keep the demo labels
  f().befehl(b::WeitereSchilder);
  ASSERT_EQ(dokumente(), vorher + 1);
  CKelvoView* neu = f().aktiveAnsicht();
  ASSERT_NE(neu, demo);
  EXPECT_EQ(anwendung().marke.name, "Kestra") << "the demo sheet belongs to Kestra";
  EXPECT_EQ(lies("Default", "Marke"), "Kestra") << "set at start-up, not by this command";

  const CKelvoDoc& quelle = demo->dokument();
  const CKelvoDoc& d = neu->dokument();
  EXPECT_EQ(d.aufkleberAnzahl(), quelle.aufkleberAnzahl());
  int neuTexte = 0;
  for (int i = 0; i < d.aufkleberAnzahl(); ++i) {
    EXPECT_EQ(d.Aufkleber[i].ArchivNummer, -1);
    for (int j = 0; j < d.Aufkleber[i].FeldAnzahl; ++j) {
      const FeldEintrag& alt = quelle.Aufkleber[i].Felder[j];
      const FeldEintrag& feld = d.Aufkleber[i].Felder[j];
      if (alt.Typ == FeldTyp::Text && !alt.Text.empty()) {
        EXPECT_EQ(feld.Text, "Neu");
        ++neuTexte;
      } else if (alt.Typ != FeldTyp::Text) {
        EXPECT_EQ(feld.Typ, alt.Typ);
        EXPECT_EQ(feld.Text, alt.Text);
      }
    }
  }
  EXPECT_GT(neuTexte, 0);
  EXPECT_EQ(neu->windowTitle().toStdString(), quelle.Aufkleber[0].FormatName);
  meldungen.antworten = {false, false, false};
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
  CKelvoView* ansicht = f().aktiveAnsicht();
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

}  // namespace
}  // namespace varnelo
