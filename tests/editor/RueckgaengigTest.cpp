// Undo and redo in the label view: every kind of edit undone and redone on a real document,
// the archive rows after undo and a store, and the in-place editor's own typing history.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

#include "Testdaten.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/Bilddurchsuchen.h"
#include "editor/ansicht/CEditEx.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/ansicht/CStrichcode.h"
#include "editor/ansicht/Registeraufruf.h"
#include "editor/model/Bildladen.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "platform/gui/Schriftauswahl.h"
#include "platform/gui/Schriftdialog.h"
#include "register/dialoge/Registerserienwahl.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "storage/Archivablage.h"

namespace varnelo::test {
namespace {

namespace b = editor::befehl;

// Everything a user can see or store of the sheet's labels, one line per field (where the
// labels are stored is the business of the store's own test below).
std::vector<std::string> stand(const editor::CKelvoDoc& d) {
  std::vector<std::string> zeilen;
  for (int i = 0; i < d.aufkleberAnzahl(); ++i) {
    const editor::AufkleberEintrag& a = d.Aufkleber[i];
    for (int j = 0; j < a.genutzteFelder(); ++j) {
      const editor::FeldEintrag& f = a.Felder[j];
      std::ostringstream z;
      z << i << '/' << j << " typ " << int(f.Typ) << " text [" << f.Text << "] serie [" << f.Serie << "] ausr "
        << f.Ausrichtung << " dreh " << f.Drehung << " kurz " << f.JahrKurz << " schrift " << f.Schrift.name << ' '
        << f.Schrift.hoehe << ' ' << f.Schrift.gewicht << " farbe " << f.Farbe << " bild " << f.BildBreite << 'x'
        << f.BildHoehe << (f.BildDaten.isNull() ? " leer" : " geladen") << " code [" << f.Code << "]";
      zeilen.push_back(z.str());
    }
  }
  return zeilen;
}

class Rueckgaengig : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    editor::setzeRegisterserienwahl(registerserie::waehleRegisterserie);  // as the program sets it
    format_ = pfad("Format.mdb");
    schildtyp::erstelleFormatdatenbank(bogen(format_, 4, 3));
    legeArchivAn(editor::archivPfad(format_), 3);
    baueAnsicht();
  }
  void TearDown() override { editor::setzeBildauswahl(nullptr); }
  void baueAnsicht(const std::vector<int>& positionen = {}) {
    ansicht_ = zeigeAnsicht(format_, positionen);
    ansicht_->erstAktualisierung();
  }
  QPoint mitte(int i, int j) const { return feldmitte(*ansicht_, i, j); }
  QPoint randDesSchilds(int i) const { return schildrand(*ansicht_, i); }
  void tippe(const QString& text) { test::tippe(ansicht_->editor(), text); }
  // Types the text into field j of label i and commits it with a click beside the fields.
  void schreibe(int i, int j, const QString& text) {
    ansicht_->klicke(mitte(i, j));
    ansicht_->editor()->selectAll();
    tippe(text);
    ansicht_->klicke(randDesSchilds(i));
  }
  bool befehl(int nummer) { return ansicht_->fuehreBefehlAus(nummer); }
  editor::FeldEintrag& feld(int i, int j) { return ansicht_->dokument().Aufkleber[i].Felder[j]; }
  editor::AufkleberEintrag& schild(int i) { return ansicht_->dokument().Aufkleber[i]; }
  QString menue(int nummer) { return ansicht_->befehlMenuetext(nummer).value_or(QStringLiteral("<keiner>")); }
  bool moeglich(int nummer) { return ansicht_->befehlMoeglich(nummer).value_or(false); }
  std::string archiv() const { return ansicht_->dokument().bogen().archivDatei; }
  std::string bilddatei(const std::string& name) {
    QImage bild(40, 10, QImage::Format_RGB32);
    bild.fill(Qt::red);
    const std::string p = pfad(name);
    EXPECT_TRUE(bild.save(QString::fromStdString(p), "BMP"));
    return p;
  }

  std::string format_;
  std::unique_ptr<editor::CKelvoView> ansicht_;
};

TEST_F(Rueckgaengig, JedeArtVonAenderungGehtZurueckUndWiederVor) {
  std::filesystem::copy_file(std::string(VARNELO_TEST_DATEN) + "/register.mdb", pfad("register.mdb"));
  const std::string bild = bilddatei("logo.bmp");
  struct Fall {
    const char* name;                   // as the menu names it
    std::function<void()> vorbereiten;  // the state the edit starts from (not itself an edit)
    std::function<void()> aendern;
  };
  auto fuelle = [this] {
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 3; ++j) feld(i, j).Text = "S" + std::to_string(i) + "F" + std::to_string(j);
  };
  const Fall faelle[] = {
      {"Texteingabe", [] {}, [this] { schreibe(0, 1, QStringLiteral("Steuern 2025 ä")); }},
      {"Ausrichtung", [this] { ansicht_->waehle(1, -1); }, [this] { befehl(b::AusrichtungRechts); }},
      {"Ausrichtung", [this] { ansicht_->klicke(mitte(2, 0)); }, [this] { befehl(b::AusrichtungLinks); }},
      {"Schriftart", [this] { ansicht_->waehle(-1, -1); },
       [this] {
         waehleSchriftImDialog("DejaVu Serif", 20);
         befehl(b::Schriftart);
       }},
      {"Schriftart", [this] { ansicht_->waehle(3, 2); },
       [this] {
         waehleSchriftImDialog("DejaVu Sans Mono", 14);
         befehl(b::Schriftart);
       }},
      {"Jahreszahl-Feld",
       [this] {
         feld(2, 2).Typ = editor::FeldTyp::Jahreszahl;  // the label's year field so far
         feld(2, 2).Text = "2019";
         ansicht_->klicke(mitte(2, 1));
       },
       [this] { befehl(b::Jahreszahl); }},
      {"Jahreszahl-Feld",
       [this] {
         feld(1, 1).Typ = editor::FeldTyp::Jahreszahl;
         feld(1, 1).Text = "2024";
         ansicht_->waehle(1, 1);
       },
       [this] { befehl(b::Jahreszahl); }},
      {"Jahreszahl kurz",
       [this] {
         feld(1, 1).Typ = editor::FeldTyp::Jahreszahl;
         feld(1, 1).Text = "2024";
         ansicht_->waehle(1, 1);
       },
       [this] { befehl(b::JahrKurz); }},
      {"Registerserie",
       [this] {
         feld(0, 2).Typ = editor::FeldTyp::Registerserie;
         feld(0, 2).Serie = "Registerserien,1-25";
         ansicht_->klicke(mitte(0, 1));
       },
       [this] {
         waehleSerieImDialog(5);
         befehl(b::Registerserien);
       }},
      {"Drehen",
       [this] {
         feld(3, 0).Senkrecht = 1;
         feld(3, 2).Senkrecht = 1;
         ansicht_->waehle(3, -1);
       },
       [this] { befehl(b::Drehen180); }},
      {"Schild einfügen",
       [this, fuelle] {
         fuelle();
         ansicht_->waehle(0, -1);
         befehl(b::SchildKopieren);
         ansicht_->waehle(2, -1);
       },
       [this] { befehl(b::SchildEinfuegen); }},
      {"Schild leeren",
       [this, fuelle] {
         fuelle();
         ansicht_->waehle(1, -1);
       },
       [this] { befehl(b::SchildLeeren); }},
      {"Feld einfügen",
       [this, fuelle] {
         fuelle();
         feld(0, 0).Ausrichtung = 2;
         ansicht_->waehle(0, 0);
         befehl(b::FeldKopieren);
         ansicht_->waehle(3, 1);
       },
       [this] { befehl(b::FeldEinfuegen); }},
      {"Feld leeren",
       [this, fuelle] {
         fuelle();
         ansicht_->waehle(2, 2);
       },
       [this] { befehl(b::FeldLeeren); }},
      {"Grafik einfügen",
       [this, bild] {
         editor::setzeBildauswahl([bild](QWidget*, std::string& p) {
           p = bild;
           return 1;
         });
         ansicht_->klicke(mitte(1, 0));
       },
       [this] { befehl(b::GrafikEinfuegen); }},
      {"Grafik löschen",
       [this, bild] {
         feld(0, 0).Typ = editor::FeldTyp::Bild;
         feld(0, 0).Text = bild;
         ASSERT_TRUE(editor::ladeBild(feld(0, 0)));
         ansicht_->waehle(0, 0);
       },
       [this] { befehl(b::GrafikLoeschen); }},
      {"Strichcode",
       [this] {
         feld(2, 1).Text = "A17";
         ansicht_->waehle(2, 1);
       },
       [this] {
         QTimer::singleShot(0, [] {
           auto* dialog = qobject_cast<editor::CStrichcode*>(QApplication::activeModalWidget());
           ASSERT_NE(dialog, nullptr);
           dialog->findChild<QComboBox*>(QStringLiteral("Codeart"))->setCurrentIndex(3);  // Code 128
           dialog->bestaetigen();
           if (dialog->isVisible()) {
             ADD_FAILURE() << "code refused: " << dialog->fehlertext().toStdString();
             dialog->reject();
           }
         });
         befehl(b::Strichcode);
       }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    baueAnsicht();
    fall.vorbereiten();
    const QString name = QString::fromUtf8(fall.name);
    const auto vorgabenVorher = ansicht_->dokument().bogen().vorgaben;
    const std::vector<std::string> vorher = stand(ansicht_->dokument());
    EXPECT_FALSE(moeglich(b::Rueckgaengig)) << "a new sheet has nothing to undo";
    EXPECT_EQ(menue(b::Rueckgaengig), QStringLiteral("Rü&ckgängig\tStrg+Z"));

    fall.aendern();
    const std::vector<std::string> nachher = stand(ansicht_->dokument());
    ASSERT_NE(nachher, vorher) << "the edit changed nothing";
    EXPECT_TRUE(moeglich(b::Rueckgaengig));
    EXPECT_EQ(menue(b::Rueckgaengig), QStringLiteral("Rü&ckgängig: ") + name + QStringLiteral("\tStrg+Z"));
    EXPECT_FALSE(moeglich(b::Wiederholen));

    befehl(b::Rueckgaengig);
    EXPECT_EQ(stand(ansicht_->dokument()), vorher);
    EXPECT_EQ(ansicht_->editor(), nullptr);
    EXPECT_FALSE(moeglich(b::Rueckgaengig));
    EXPECT_EQ(menue(b::Wiederholen), QStringLiteral("&Wiederholen: ") + name + QStringLiteral("\tStrg+Y"));
    if (name == QStringLiteral("Schriftart")) {
      EXPECT_EQ(ansicht_->dokument().bogen().vorgaben, vorgabenVorher) << "the default font comes back too";
    }

    befehl(b::Wiederholen);
    EXPECT_EQ(stand(ansicht_->dokument()), nachher);
    EXPECT_FALSE(moeglich(b::Wiederholen));
    EXPECT_EQ(menue(b::Rueckgaengig), QStringLiteral("Rü&ckgängig: ") + name + QStringLiteral("\tStrg+Z"));
  }
}

TEST_F(Rueckgaengig, MehrereSchritteZurueckUndVorUndEinNeuerSchrittVerwirftDasWiederholen) {
  const int vorgabe = feld(0, 0).Ausrichtung;
  ASSERT_NE(vorgabe, 2);
  schreibe(0, 0, QStringLiteral("eins"));
  schreibe(0, 0, QStringLiteral("zwei"));
  ansicht_->waehle(0, -1);
  befehl(b::AusrichtungRechts);
  befehl(b::Rueckgaengig);
  befehl(b::Rueckgaengig);
  EXPECT_EQ(feld(0, 0).Text, "eins");
  EXPECT_EQ(feld(0, 0).Ausrichtung, vorgabe);
  befehl(b::Wiederholen);
  EXPECT_EQ(feld(0, 0).Text, "zwei");
  EXPECT_EQ(menue(b::Wiederholen), QStringLiteral("&Wiederholen: Ausrichtung\tStrg+Y"));
  schreibe(1, 0, QStringLiteral("neu"));
  EXPECT_FALSE(moeglich(b::Wiederholen)) << "the undone alignment is gone with a new edit";
  befehl(b::Wiederholen);
  EXPECT_EQ(feld(0, 0).Ausrichtung, vorgabe);
  // Commands that change nothing leave no step behind.
  ansicht_->waehle(3, -1);
  befehl(b::Drehen180);  // a label without vertical fields
  befehl(b::SchildKopieren);
  EXPECT_EQ(menue(b::Rueckgaengig), QStringLiteral("Rü&ckgängig: Texteingabe\tStrg+Z"));
}

// The year marks follow the field undo shows: "kurz" works on it again afterwards.
TEST_F(Rueckgaengig, JahrKurzNachDemRueckgaengigWiederMoeglich) {
  feld(1, 1).Typ = editor::FeldTyp::Jahreszahl;
  feld(1, 1).Text = "2024";
  ansicht_->waehle(1, 1);
  befehl(b::JahrKurz);
  befehl(b::Rueckgaengig);
  EXPECT_EQ(feld(1, 1).JahrKurz, 0);
  EXPECT_EQ(ansicht_->jahrFormat(), 0);
  befehl(b::JahrKurz);
  EXPECT_EQ(feld(1, 1).JahrKurz, 1);
}

TEST_F(Rueckgaengig, VorlageAngewendetGibtBeimRueckgaengigDenLeerenBogen) {
  const std::string vorlagen = editor::vorlagenPfad(format_);
  legeArchivAn(vorlagen, 3);
  const int t = legeVorlageAn(vorlagen, "Jahresordner");
  storage::archivablage(vorlagen).schreibeGespeichertesFeld(vorlagen, 0, t, "Buchhaltung", {0, 0, 1, "", 0},
                                                            "Arial;0;-18;700;0;0;0;0; ");
  editor::Oeffnungsauftrag& auftrag = editor::anwendung().auftrag;
  ansicht_ = zeigeAnsicht(format_, {t});
  auftrag.vorlagenPfad = vorlagen;
  ansicht_->erstAktualisierung();
  ASSERT_EQ(feld(3, 0).Text, "Buchhaltung");
  EXPECT_EQ(menue(b::Rueckgaengig), QStringLiteral("Rü&ckgängig: Formatvorlage\tStrg+Z"));
  befehl(b::Rueckgaengig);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(feld(i, 0).Text, "") << i;
  befehl(b::Wiederholen);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(feld(i, 0).Text, "Buchhaltung") << i;

  // Opened from the archive: nothing to undo.
  ansicht_->dokument().speichern(true);
  baueAnsicht({0, 1, 2, 3});
  ASSERT_EQ(feld(2, 0).Text, "Buchhaltung");
  EXPECT_FALSE(moeglich(b::Rueckgaengig));
}

// Storing keeps the history; what undo brings back goes into the label's own row at the next
// store, and no copy of the label is made.
TEST_F(Rueckgaengig, NachDemSpeichernSchreibtDasNaechsteSpeichernDenAltenStandInDieselbeZeile) {
  struct Fall {
    const char* name;
    std::function<void()> aendern;
    int zeilen;  // rows of the archive at the end: each store of a state into its own row
  };
  const Fall faelle[] = {
      {"Texteingabe", [this] { schreibe(0, 0, QStringLiteral("zwei")); }, 1},
      {"Schild leeren",
       [this] {
         ansicht_->waehle(0, -1);
         befehl(b::SchildLeeren);
       },
       1},
      // The label is a new one after the insert; its old row stays (with the other label's).
      {"Schild einfügen",
       [this] {
         feld(1, 0).Text = "anderes";
         ansicht_->waehle(1, -1);
         befehl(b::SchildKopieren);
         ansicht_->waehle(0, -1);
         befehl(b::SchildEinfuegen);
       },
       3},
      // Clearing a field stores at once; undo brings the text back into that same row.
      {"Feld leeren",
       [this] {
         ansicht_->waehle(0, 0);
         befehl(b::FeldLeeren);
       },
       1},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const std::string ordner = std::string("z") + std::to_string(&fall - faelle);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(pfad(ordner))));
    format_ = pfad(ordner + "/Format.mdb");
    schildtyp::erstelleFormatdatenbank(bogen(format_, 4, 3));
    legeArchivAn(editor::archivPfad(format_), 3);
    baueAnsicht();
    schreibe(0, 0, QStringLiteral("eins"));
    schreibe(0, 1, QStringLiteral("Feld zwei"));
    befehl(b::Speichern1999);
    ASSERT_EQ(zeilenAnzahl(archiv(), "Inhalt_Feld"), 1);

    fall.aendern();
    const std::string geaendert = feld(0, 0).Text;
    befehl(b::Speichern1999);  // the edit stored (an emptied label writes nothing)
    // Back and forth, a store after each: every state lands in its own row, no copies pile up.
    for (int runde = 0; runde < 2; ++runde) {
      SCOPED_TRACE(runde);
      befehl(b::Rueckgaengig);
      EXPECT_EQ(schild(0).ArchivNummer, 0) << "the label has its row again";
      befehl(b::Speichern1999);
      EXPECT_EQ(zelle(archiv(), "Inhalt_Feld", 0, "Text_1"), "eins");
      EXPECT_EQ(zelle(archiv(), "Inhalt_Feld", 0, "Text_2"), "Feld zwei");

      befehl(b::Wiederholen);
      befehl(b::Speichern1999);
      EXPECT_EQ(zeilenAnzahl(archiv(), "Inhalt_Feld"), fall.zeilen);
      if (schild(0).ArchivNummer >= 0) {
        EXPECT_EQ(zelle(archiv(), "Inhalt_Feld", schild(0).ArchivNummer, "Text_1"), geaendert);
      }
      EXPECT_TRUE(meldungen_.texte.isEmpty()) << meldungen_.texte.join("|").toStdString();
    }
    // Opened from the archive, the label's row shows the state the sheet was last stored in.
    const int zeile = schild(0).ArchivNummer;
    if (zeile >= 0) {
      baueAnsicht({zeile});
      EXPECT_EQ(feld(0, 0).Text, geaendert);
    }
  }
}

// Undo after a store does not get past another workstation's edit of the row: the next store
// asks, as any store that finds the row changed.
TEST_F(Rueckgaengig, UndoUeberschreibtKeineFremdeFassungOhneFrage) {
  schreibe(0, 0, QStringLiteral("eins"));
  schreibe(0, 0, QStringLiteral("zwei"));
  befehl(b::Speichern1999);
  auto anderes = baueDokument(format_, {0});
  anderes->Aufkleber[0].Felder[0].Text = "fremd";
  ASSERT_TRUE(anderes->speichern(true));

  befehl(b::Rueckgaengig);
  ASSERT_EQ(feld(0, 0).Text, "eins");
  meldungen_.auswahlen = {2};  // leave the label unstored for now
  befehl(b::Speichern1999);
  ASSERT_EQ(meldungen_.texte.size(), 1);
  EXPECT_EQ(zelle(archiv(), "Inhalt_Feld", 0, "Text_1"), "fremd");
  EXPECT_EQ(zeilenAnzahl(archiv(), "Inhalt_Feld"), 1);

  // Taking the other version in is a step of its own: undone, the user's text is back, and
  // the next store asks again instead of writing over the other version.
  meldungen_.texte.clear();
  meldungen_.auswahlen = {1};
  befehl(b::Speichern1999);
  ASSERT_EQ(meldungen_.texte.size(), 1);
  EXPECT_EQ(feld(0, 0).Text, "fremd");
  EXPECT_EQ(menue(b::Rueckgaengig), QStringLiteral("Rü&ckgängig: Andere Fassung\tStrg+Z"));
  befehl(b::Rueckgaengig);
  EXPECT_EQ(feld(0, 0).Text, "eins");
  meldungen_.texte.clear();
  meldungen_.auswahlen = {0};  // overwrite, now knowingly
  befehl(b::Speichern1999);
  EXPECT_EQ(meldungen_.texte.size(), 1);
  EXPECT_EQ(zelle(archiv(), "Inhalt_Feld", 0, "Text_1"), "eins");
  EXPECT_EQ(zeilenAnzahl(archiv(), "Inhalt_Feld"), 1);
}

// The open editor keeps its own Ctrl+Z for what was typed; when it has nothing left, the key
// goes on to the window (the sheet's history), and the menu says which one it is.
TEST_F(Rueckgaengig, ImOffenenEditorGehtDasGetippteZuerst) {
  schreibe(0, 0, QStringLiteral("alt"));
  ansicht_->klicke(mitte(1, 0));
  editor::CEditEx* editor = ansicht_->editor();
  ASSERT_NE(editor, nullptr);
  auto gehoertDemEditor = [&](Qt::Key taste, Qt::KeyboardModifiers mod) {
    QKeyEvent frage(QEvent::ShortcutOverride, taste, mod);
    frage.ignore();
    QApplication::sendEvent(editor, &frage);
    return frage.isAccepted();
  };
  EXPECT_FALSE(gehoertDemEditor(Qt::Key_Z, Qt::ControlModifier)) << "nothing typed: the window's undo";
  EXPECT_EQ(menue(b::Rueckgaengig), QStringLiteral("Rü&ckgängig: Texteingabe\tStrg+Z"));

  QTest::keyClicks(editor, "neu");
  EXPECT_TRUE(gehoertDemEditor(Qt::Key_Z, Qt::ControlModifier));
  EXPECT_FALSE(gehoertDemEditor(Qt::Key_Y, Qt::ControlModifier));
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor->toPlainText(), QString());
  EXPECT_TRUE(gehoertDemEditor(Qt::Key_Y, Qt::ControlModifier));
  QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(editor->toPlainText(), QStringLiteral("neu"));
  EXPECT_EQ(feld(0, 0).Text, "alt") << "the sheet untouched by the editor's undo";

  // Undo from the menu: the typing first, then (the box as its field was) the sheet's last edit.
  befehl(b::Rueckgaengig);
  EXPECT_EQ(ansicht_->editor(), editor);
  EXPECT_EQ(editor->toPlainText(), QString());
  EXPECT_EQ(menue(b::Rueckgaengig), QStringLiteral("Rü&ckgängig: Texteingabe\tStrg+Z"));
  befehl(b::Rueckgaengig);
  EXPECT_EQ(ansicht_->editor(), nullptr);
  EXPECT_EQ(feld(0, 0).Text, "");
  EXPECT_EQ(feld(1, 0).Text, "");

  // A new alignment in the open editor is an edit of the sheet, not typing.
  ansicht_->klicke(mitte(2, 0));
  const int vorgabe = feld(2, 0).Ausrichtung;
  ASSERT_NE(vorgabe, 2);
  befehl(b::AusrichtungRechts);
  EXPECT_FALSE(ansicht_->editor()->document()->isUndoAvailable());
  EXPECT_EQ(menue(b::Rueckgaengig), QStringLiteral("Rü&ckgängig: Ausrichtung\tStrg+Z"));
  befehl(b::Rueckgaengig);
  EXPECT_EQ(feld(2, 0).Ausrichtung, vorgabe);
}

// Ctrl+Z takes back the typing, a second one the sheet's last step and closes the editor;
// Ctrl+Y twice brings back both, the typing too, whether the field was empty or held a text.
TEST_F(Rueckgaengig, ImEditorZweimalZurueckUndZweimalVorBringtAuchDasGetippteWieder) {
  struct Fall {
    const char* name;
    int schild;          // the label the editor is opened on
    std::string vorher;  // what the field held
  };
  const Fall faelle[] = {{"leeres Feld", 1, ""}, {"Feld mit Text", 0, "alt"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    baueAnsicht();
    schreibe(0, 0, QStringLiteral("alt"));
    ansicht_->klicke(mitte(f.schild, 0));
    editor::CEditEx* editor = ansicht_->editor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "neu");
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->toPlainText(), QString::fromStdString(f.vorher));
    befehl(b::Rueckgaengig);
    EXPECT_EQ(ansicht_->editor(), nullptr);
    EXPECT_EQ(feld(0, 0).Text, "") << "the sheet's last step undone";
    EXPECT_EQ(feld(1, 0).Text, "");
    EXPECT_EQ(menue(b::Wiederholen), QStringLiteral("&Wiederholen: Texteingabe\tStrg+Y"));
    befehl(b::Wiederholen);
    EXPECT_EQ(feld(0, 0).Text, "alt");
    befehl(b::Wiederholen);
    EXPECT_EQ(feld(f.schild, 0).Text, "neu") << "the typing is back";
    EXPECT_FALSE(moeglich(b::Wiederholen));
    befehl(b::Rueckgaengig);
    EXPECT_EQ(feld(f.schild, 0).Text, f.vorher);
  }
}

}  // namespace
}  // namespace varnelo::test
