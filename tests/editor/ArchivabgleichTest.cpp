// What a window shows and what the archive holds after stores, restarts, undo and closing, in
// both homes of the archive (its files, and a server of the tests' own): the demo sheet over
// several starts, undo after a store of a paste, of a list and down to an empty sheet, a row
// another workstation changed meanwhile, and the question on closing after each kind of change.
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QTest>
#include <functional>
#include <memory>

#include "Ansichtdaten.h"
#include "Listendateien.h"
#include "Testdaten.h"
#include "app/zustand/Programmzustand.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CEditEx.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/ansicht/CSchilderAusListe.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "editor/model/Schildaenderung.h"
#include "platform/kern/Ini.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Serververbindung.h"
#include "tests/support/Postgresserver.h"

namespace varnelo::test {

namespace tn = platform::textnummer;

namespace {

namespace b = editor::befehl;

enum class Heimat { Dateien, Server };

class Archivabgleich : public Datenordner, public ::testing::WithParamInterface<Heimat> {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    if (GetParam() == Heimat::Server) {
      if (!Postgresserver::gemeinsam().verfuegbar()) GTEST_SKIP() << Postgresserver::gemeinsam().grund();
      storage::setzeArchivserver(verzeichnis_, Postgresserver::gemeinsam().neueDatenbank());
    }
  }
  void TearDown() override {
    ansicht_.reset();
    neue_.clear();
    storage::setzeArchivserver("", "");
    storage::trenneServer();
  }

  // A sheet of four labels with three fields in a folder of its own, shown in a view.
  void neuerBogen(const std::string& ordner) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(pfad(ordner))));
    format_ = pfad(ordner + "/Format.mdb");
    legeTypMitArchivAn(format_, 4, 3);
    oeffne();
  }
  void oeffne(const std::vector<int>& positionen = {}) {
    ansicht_ = zeigeAnsicht(format_, positionen);
    ansicht_->erstAktualisierung();
  }
  std::string archiv() const { return editor::archivPfad(format_); }
  // The first field of every row, in the archive's row order.
  std::vector<std::string> texte(const std::string& datei, int felder = 3) const {
    std::vector<std::string> t;
    for (const storage::GespeicherteZeile& z : storage::archivablage(datei).leseArchivzeilen(datei, felder))
      t.push_back(z.felder[0].text);
    return t;
  }
  std::vector<std::string> texte() const { return texte(archiv()); }

  bool befehl(int nummer) { return ansicht_->fuehreBefehlAus(nummer); }
  editor::FeldEintrag& feld(int i, int j) { return ansicht_->dokument().Aufkleber[i].Felder[j]; }
  // Types into field j of label i; the editor stays open unless `uebernehmen`.
  void schreibe(int i, int j, const QString& text, bool uebernehmen = true) {
    ansicht_->klicke(feldmitte(*ansicht_, i, j));
    ansicht_->editor()->selectAll();
    tippe(ansicht_->editor(), text);
    if (uebernehmen) ansicht_->klicke(schildrand(*ansicht_, i));
  }
  QString text(int nummer) const { return platform::zeichenkette(nummer); }

  std::string format_;
  std::unique_ptr<editor::CKelvoView> ansicht_;
  std::vector<std::unique_ptr<editor::CKelvoView>> neue_;
};

using Texte = std::vector<std::string>;

// The demo sheet over several starts: a label stored in an earlier run is never taken over
// by the untouched demo label of a later one, so that a change becomes a row of its own.
TEST_P(Archivabgleich, DemobogenUeberMehrereStarts) {
  enum Schritt { Speichern, Neustart, Aendern, Zurueck };
  struct Fall {
    const char* name;
    std::vector<Schritt> schritte;
    Texte zeilen;
  };
  const Fall faelle[] = {
      {"Strg+S, Neustart, Strg+S, Ändern, Strg+S",
       {Speichern, Neustart, Speichern, Aendern, Speichern},
       {"Rechnungen", "Rechnungen 1"}},
      {"Ändern und Speichern zweimal in einem Lauf",
       {Speichern, Neustart, Aendern, Speichern, Aendern, Speichern},
       {"Rechnungen", "Rechnungen 2"}},
      {"unverändert über drei Starts", {Speichern, Neustart, Speichern, Neustart, Speichern}, {"Rechnungen"}},
      {"geändert in zwei Läufen", {Aendern, Speichern, Neustart, Aendern, Speichern}, {"Rechnungen 1", "Rechnungen 2"}},
      {"Rückgängig nach dem Speichern im ersten Lauf",
       {Speichern, Aendern, Speichern, Zurueck, Speichern},
       {"Rechnungen"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // A data directory of its own per case, and on the server a database of its own.
    const std::string ordner = pfad("demo" + std::to_string(&fall - faelle) + "/");
    app::anwendung().datenVerzeichnis = ordner;
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ordner + app::anwendung().computerOrdner)));
    if (GetParam() == Heimat::Server) storage::setzeArchivserver(ordner, Postgresserver::gemeinsam().neueDatenbank());
    legeDemobogenAn(ordner, "Rechnungen", {0, 0, 1, "", 0}, "Arial;0;-24;700;0;0;0;0; ");
    legeKestratypAn(ordner);
    platform::iniSchreiben("Demo", "Save", "1", app::anwendung().einstellungsDatei());
    auto start = [&] { return baueDokument(ordner + "Demostart.mdb", {0}); };
    std::unique_ptr<editor::CKelvoDoc> d = start();
    int aenderung = 0;
    for (Schritt s : fall.schritte) {
      switch (s) {
        case Speichern:
          ASSERT_TRUE(d->speichern(true));
          break;
        case Neustart:
          d = start();
          break;
        case Zurueck:
          d->verlauf().undo();
          break;
        case Aendern: {
          editor::Aenderungsaufnahme aufnahme(*d, editor::aenderung::Texteingabe, {{0, 0}});
          d->Aufkleber[0].Felder[0].Text = "Rechnungen " + std::to_string(++aenderung);
          aufnahme.abschliessen();
          break;
        }
      }
    }
    EXPECT_TRUE(d->schliessenFragen());
    EXPECT_EQ(texte(ordner + "Kestra/D_K 1680.mdb", 2), fall.zeilen);
    EXPECT_TRUE(meldungen_.texte.isEmpty()) << meldungen_.texte.join("|").toStdString();
  }
}

// Store, undo, store: the rows a store made for a state that undo took back go at the next
// store, redo and store make them again, and nothing piles up.
TEST_P(Archivabgleich, RueckgaengigNachDemSpeichernLaesstKeineUnsichtbarenZeilen) {
  struct Fall {
    const char* name;
    std::function<void()> vorher;  // stored before the edit
    std::function<void()> aendern;
    Texte gespeichert, zurueck;  // the rows after the edit's store, and after undo and store
  };
  const Fall faelle[] = {
      {"Schild über ein gespeichertes eingefügt",
       [this] {
         schreibe(0, 0, QStringLiteral("eins"));
         schreibe(1, 0, QStringLiteral("anderes"));
       },
       [this] {
         ansicht_->waehle(1, -1);
         befehl(b::SchildKopieren);
         ansicht_->waehle(0, -1);
         befehl(b::SchildEinfuegen);
       },
       {"eins", "anderes", "anderes"},
       {"eins", "anderes"}},
      {"Texteingabe bis zum leeren Bogen", [] {}, [this] { schreibe(0, 0, QStringLiteral("eins")); }, {"eins"}, {}},
      {"zweite Texteingabe in dieselbe Zeile",
       [this] { schreibe(0, 0, QStringLiteral("eins")); },
       [this] { schreibe(0, 0, QStringLiteral("zwei")); },
       {"zwei"},
       {"eins"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    neuerBogen("f" + std::to_string(&fall - faelle));
    fall.vorher();
    befehl(b::Speichern1999);
    fall.aendern();
    befehl(b::Speichern1999);
    EXPECT_EQ(texte(), fall.gespeichert);
    for (int runde = 0; runde < 2; ++runde) {
      SCOPED_TRACE(runde);
      befehl(b::Rueckgaengig);
      befehl(b::Speichern1999);
      EXPECT_EQ(texte(), fall.zurueck);
      EXPECT_FALSE(ansicht_->dokument().hatUngespeicherteAenderungen());
      befehl(b::Wiederholen);
      befehl(b::Speichern1999);
      EXPECT_EQ(texte(), fall.gespeichert);
    }
    EXPECT_TRUE(meldungen_.texte.isEmpty()) << meldungen_.texte.join("|").toStdString();
    // What the window shows is what a new window opens.
    const int zeile = ansicht_->dokument().Aufkleber[0].ArchivNummer;
    ASSERT_GE(zeile, 0);
    const std::string gezeigt = feld(0, 0).Text;
    oeffne({zeile});
    EXPECT_EQ(feld(0, 0).Text, gezeigt);
  }
}

// A list over three sheets: undo on each sheet takes back its own labels only, as its step
// says, and the next store removes their rows; the list again makes each label once.
TEST_P(Archivabgleich, ListeRueckgaengigUndNochmalGibtJedesSchildEinmal) {
  neuerBogen("liste");
  Zeilen zeilen;
  for (int n = 1; n <= 10; ++n) zeilen.push_back({QStringLiteral("Akte %1").arg(n)});
  const std::string liste = pfad("akten.xlsx");
  schreibeXlsx(liste, zeilen);
  auto importieren = [&] {
    editor::CSchilderAusListe dialog(*ansicht_, [this](const QString&) {
      neue_.push_back(std::make_unique<editor::CKelvoView>());
      neue_.back()->erstAktualisierung();
      return neue_.back().get();
    });
    ASSERT_TRUE(dialog.ladeListe(QString::fromStdString(liste)));
    dialog.bestaetigen();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
  };
  importieren();
  ASSERT_EQ(neue_.size(), 2u);
  EXPECT_EQ(texte().size(), 10u);

  std::vector<editor::CKelvoDoc*> boegen = {&ansicht_->dokument(), &neue_[0]->dokument(), &neue_[1]->dokument()};
  const std::size_t nachher[] = {6, 2, 0};
  for (std::size_t n = 0; n < boegen.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(boegen[n]->verlauf().undoText(),
              QStringLiteral("Schilder aus Liste, nur dieser Bogen (%1 von 3)").arg(n + 1));
    boegen[n]->verlauf().undo();
    EXPECT_TRUE(boegen[n]->hatUngespeicherteAenderungen());
    EXPECT_EQ(boegen[n]->speichernMitMeldung(true), editor::CKelvoDoc::Speicherausgang::Gespeichert);
    EXPECT_EQ(texte().size(), nachher[n]);
  }
  importieren();
  Texte erwartet;
  for (int n = 1; n <= 10; ++n) erwartet.push_back("Akte " + std::to_string(n));
  EXPECT_EQ(texte(), erwartet);
  EXPECT_TRUE(meldungen_.texte.isEmpty()) << meldungen_.texte.join("|").toStdString();
}

// Undo took a row back, and another workstation changed it before the store: the store asks
// as for any changed row, and removes it only on "Überschreiben".
TEST_P(Archivabgleich, FremdGeaenderteZurueckgenommeneZeileNurNachRueckfrage) {
  struct Fall {
    const char* name;
    int antwort;  // 0 overwrite, 1 other version, 2 cancel
    Texte zeilen;
    const char* schild;  // what the window shows afterwards
    bool sauber;         // the history clean: closing would not ask
  };
  const Fall faelle[] = {
      {"Überschreiben", 0, {}, "", true},
      {"Andere Fassung öffnen", 1, {"fremd"}, "fremd", true},
      {"Abbrechen", 2, {"fremd"}, "", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neuerBogen("k" + std::to_string(f.antwort));
    schreibe(0, 0, QStringLiteral("eins"));
    befehl(b::Speichern1999);
    auto anderswo = baueDokument(format_, {0});
    anderswo->Aufkleber[0].Felder[0].Text = "fremd";
    ASSERT_TRUE(anderswo->speichern(true));

    befehl(b::Rueckgaengig);
    meldungen_.texte.clear();
    meldungen_.auswahlen = {f.antwort};
    befehl(b::Speichern1999);
    ASSERT_EQ(meldungen_.texte.size(), 1);
    EXPECT_TRUE(meldungen_.texte[0].startsWith(QStringLiteral("Das Schild Nr. 1 („fremd“) wurde geändert")))
        << meldungen_.texte[0].toStdString();
    EXPECT_EQ(texte(), f.zeilen);
    EXPECT_EQ(feld(0, 0).Text, f.schild);
    EXPECT_EQ(!ansicht_->dokument().hatUngespeicherteAenderungen(), f.sauber);
    meldungen_.auswahlen.clear();
  }
}

// A stored label changed by any kind of edit, with the editor open or closed: closing asks
// "Möchten Sie die Schilder abspeichern ?"; Yes writes what the window shows into the label's
// own row, No closes and leaves the row as it was.
TEST_P(Archivabgleich, SchliessenNachJederArtVonAenderungFragt) {
  const std::string jahr = std::to_string(QDate::currentDate().year());
  struct Fall {
    const char* name;
    std::function<void()> aendern;
    bool frage;
    int feld;                               // the field whose columns show the change
    std::string storage::Rohfeld::*spalte;  // Text_n, Type_n or Font_n
    std::string mitJa;                      // its value after Yes (empty: any other than before)
  };
  using R = storage::Rohfeld;
  const Fall faelle[] = {
      {"nichts geändert", [] {}, false, 0, &R::text, "eins"},
      {"Texteingabe übernommen", [this] { schreibe(0, 0, QStringLiteral("zwei")); }, true, 0, &R::text, "zwei"},
      {"Texteingabe im offenen Editor", [this] { schreibe(0, 0, QStringLiteral("zwei"), false); }, true, 0, &R::text,
       "zwei"},
      {"Ausrichtung des Schildes",
       [this] {
         ansicht_->waehle(0, -1);
         befehl(b::AusrichtungRechts);
       },
       true, 0, &R::attribute, "0;0;2;;0; "},
      {"Ausrichtung im offenen Editor",
       [this] {
         ansicht_->klicke(feldmitte(*ansicht_, 0, 0));
         befehl(b::AusrichtungRechts);
       },
       true, 0, &R::attribute, "0;0;2;;0; "},
      {"Schriftart",
       [this] {
         ansicht_->waehle(0, 0);
         waehleSchriftImDialog("DejaVu Serif", 20);
         befehl(b::Schriftart);
       },
       true, 0, &R::schrift, ""},
      {"Jahreszahl-Feld",
       [this] {
         ansicht_->klicke(feldmitte(*ansicht_, 0, 1));
         befehl(b::Jahreszahl);
       },
       true, 1, &R::text, jahr},
      {"geändert und wieder rückgängig",
       [this] {
         schreibe(0, 0, QStringLiteral("zwei"));
         befehl(b::Rueckgaengig);
       },
       false, 0, &R::text, "eins"},
  };
  auto wert = [this](const Fall& fall) {
    const std::vector<storage::GespeicherteZeile> zeilen =
        storage::archivablage(archiv()).leseArchivzeilen(archiv(), 3);
    return zeilen.empty() ? std::string("<keine Zeile>") : zeilen[0].felder[fall.feld].*fall.spalte;
  };
  for (const bool ja : {true, false}) {
    for (const Fall& fall : faelle) {
      SCOPED_TRACE(std::string(fall.name) + (ja ? ", Ja" : ", Nein"));
      neuerBogen(std::string(ja ? "j" : "n") + std::to_string(&fall - faelle));
      schreibe(0, 0, QStringLiteral("eins"));
      befehl(b::Speichern1999);
      const std::string vorher = wert(fall);
      fall.aendern();
      meldungen_.texte.clear();
      meldungen_.antworten = {ja};
      EXPECT_TRUE(ansicht_->schliessenFragen());
      EXPECT_EQ(meldungen_.texte, fall.frage ? QStringList{text(tn::SchilderSpeichern)} : QStringList{});
      ASSERT_EQ(texte().size(), 1u) << "no copy either way";
      if (!ja || !fall.frage) EXPECT_EQ(wert(fall), vorher);
      else if (fall.mitJa.empty()) EXPECT_NE(wert(fall), vorher);
      else EXPECT_EQ(wert(fall), fall.mitJa);
    }
  }
}

// "Abbrechen" in the question about another workstation's version promises to ask again:
// closing does, as often as it takes, and the window stays open until the label is stored.
TEST_P(Archivabgleich, SchliessenNachAbbrechenFragtWieder) {
  neuerBogen("abbrechen");
  schreibe(0, 0, QStringLiteral("eins"));
  befehl(b::Speichern1999);
  auto anderswo = baueDokument(format_, {0});
  anderswo->Aufkleber[0].Felder[0].Text = "fremd";
  ASSERT_TRUE(anderswo->speichern(true));
  schreibe(0, 0, QStringLiteral("meins"));
  meldungen_.auswahlen = {2};
  befehl(b::Speichern1999);
  ASSERT_EQ(meldungen_.texte.size(), 1);

  for (int runde = 0; runde < 2; ++runde) {
    SCOPED_TRACE(runde);
    meldungen_.texte.clear();
    meldungen_.antworten = {true};
    meldungen_.auswahlen = {2};
    EXPECT_FALSE(ansicht_->schliessenFragen()) << "the label is not stored: the window stays";
    ASSERT_EQ(meldungen_.texte.size(), 2);
    EXPECT_EQ(meldungen_.texte[0], text(tn::SchilderSpeichern));
  }
  meldungen_.antworten = {true};
  meldungen_.auswahlen = {0};
  EXPECT_TRUE(ansicht_->schliessenFragen());
  EXPECT_EQ(texte(), Texte{"meins"});
}

INSTANTIATE_TEST_SUITE_P(Heimaten, Archivabgleich, ::testing::Values(Heimat::Dateien, Heimat::Server),
                         [](const ::testing::TestParamInfo<Heimat>& heimat) {
                           return heimat.param == Heimat::Dateien ? std::string("Dateien") : std::string("Server");
                         });

}  // namespace
}  // namespace varnelo::test
