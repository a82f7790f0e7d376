// Editing in the label view: clicks and the in-place editor, the field and label commands with
// their refusals, the font dialog, and the store that clearing a field makes.
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "Testdaten.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CEditEx.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/ansicht/Registeraufruf.h"
#include "editor/model/Datenbankpfade.h"
#include "platform/gui/Schriftauswahl.h"
#include "platform/gui/Schriftdialog.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "register/dialoge/Registerserienwahl.h"
#include "schildtyp/model/Bogenbeschreibung.h"

namespace varnelo::test {
namespace {

namespace b = editor::befehl;

class Bearbeiten : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    editor::setzeRegisterserienwahl(registerserie::waehleRegisterserie);  // as the program sets it
    format_ = pfad("Format.mdb");
    schildtyp::erstelleFormatdatenbank(bogen(format_, 4, 3));
    legeArchivAn(editor::archivPfad(format_), 3);
    ansicht_ = zeigeAnsicht(format_);
    ansicht_->erstAktualisierung();
  }
  QPoint mitte(int i, int j) const { return feldmitte(*ansicht_, i, j); }
  QPoint randDesSchilds(int i) const { return schildrand(*ansicht_, i); }
  void tippe(const QString& text) { test::tippe(ansicht_->editor(), text); }
  bool befehl(int nummer) { return ansicht_->fuehreBefehlAus(nummer); }
  editor::FeldEintrag& feld(int i, int j) { return ansicht_->dokument().Aufkleber[i].Felder[j]; }
  QString text(int nummer) { return platform::zeichenkette(nummer); }
  QStringList meldungen() {
    QStringList t = meldungen_.texte;
    meldungen_.texte.clear();
    return t;
  }

  std::string format_;
  std::unique_ptr<editor::CKelvoView> ansicht_;
};

TEST_F(Bearbeiten, KlickOeffnetDenEditorUeberDemFeldUndDerNaechsteKlickUebernimmt) {
  ansicht_->klicke(mitte(1, 2));
  EXPECT_EQ(ansicht_->gewaehlterAufkleber(), 1);
  EXPECT_EQ(ansicht_->gewaehltesFeld(), 2);
  editor::CEditEx* editor = ansicht_->editor();
  ASSERT_NE(editor, nullptr);
  const double s = ansicht_->massstab();
  // Left and top one unit outside the field, width and height two units more than it.
  EXPECT_EQ(editor->geometry(), QRect(int(s * 12) - 1, int(s * 50) - 1, int(s * 50 + 0.5) + 2, int(s * 5 + 0.5) + 2));
  EXPECT_EQ(editor->accessibleName(), QStringLiteral("Schild 2, Feld 3"));

  tippe(QStringLiteral("Steuern ä"));
  QTest::keyClick(editor, Qt::Key_Return);
  tippe(QStringLiteral("2025"));
  ansicht_->klicke(mitte(3, 0));  // another label: the text lands first
  EXPECT_EQ(feld(1, 2).Text, "Steuern ä\r\n2025");
  EXPECT_EQ(ansicht_->gewaehlterAufkleber(), 3);

  // A click beside every field selects only the label and commits what was typed.
  tippe(QStringLiteral("Akte"));
  ansicht_->klicke(randDesSchilds(3));
  EXPECT_EQ(ansicht_->editor(), nullptr);
  EXPECT_EQ(feld(3, 0).Text, "Akte");
  EXPECT_EQ(ansicht_->gewaehlterAufkleber(), 3);
  EXPECT_EQ(ansicht_->gewaehltesFeld(), -1);

  // The editor opens on the stored text (its line breaks included), all of it selected.
  ansicht_->klicke(mitte(1, 2));
  EXPECT_EQ(ansicht_->editor()->toPlainText(), QStringLiteral("Steuern ä\n2025"));
  EXPECT_EQ(ansicht_->editor()->textCursor().selectedText().size(), 14);
}

TEST_F(Bearbeiten, TabGehtZumNaechstenFeldUndNachDemLetztenZumErsten) {
  feld(0, 1).Typ = editor::FeldTyp::Jahreszahl;
  feld(0, 1).Text = "2024";
  ansicht_->klicke(mitte(0, 0));
  tippe(QStringLiteral("eins"));
  QTest::keyClick(ansicht_->editor(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(feld(0, 0).Text, "eins");
  // A year field is only selected: no editor, the Tab typed into the view goes on.
  EXPECT_EQ(ansicht_->editor(), nullptr);
  EXPECT_EQ(ansicht_->gewaehltesFeld(), 1);
  QTest::keyClick(ansicht_.get(), Qt::Key_Tab);
  ASSERT_NE(ansicht_->editor(), nullptr);
  EXPECT_EQ(ansicht_->editiertesFeld(), 2);
  tippe(QStringLiteral("drei"));
  QTest::keyClick(ansicht_->editor(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(feld(0, 2).Text, "drei");
  EXPECT_EQ(ansicht_->editiertesFeld(), 0);
  EXPECT_EQ(ansicht_->editor()->toPlainText(), QStringLiteral("eins"));
}

// A sheet labelled without a mouse: Tab or Return opens the first text field, Ctrl+PageDown /
// Ctrl+PageUp go to the first text field of the next / previous label.
TEST_F(Bearbeiten, TastaturOeffnetFelderUndWechseltDieSchilder) {
  feld(3, 0).Typ = editor::FeldTyp::Jahreszahl;
  feld(3, 0).Text = "2024";
  auto steht = [this](int aufkleber, int feldnummer) {
    EXPECT_NE(ansicht_->editor(), nullptr);
    EXPECT_EQ(ansicht_->editierterAufkleber(), aufkleber);
    EXPECT_EQ(ansicht_->editiertesFeld(), feldnummer);
    EXPECT_EQ(ansicht_->gewaehlterAufkleber(), aufkleber);
  };
  ASSERT_EQ(ansicht_->editor(), nullptr);
  QTest::keyClick(ansicht_.get(), Qt::Key_Tab);
  steht(0, 0);
  tippe(QStringLiteral("Rechnungen"));
  QTest::keyClick(ansicht_->editor(), Qt::Key_PageDown, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(feld(0, 0).Text, "Rechnungen");
  steht(1, 0);
  QTest::keyClick(ansicht_->editor(), Qt::Key_PageUp, Qt::ControlModifier);
  steht(0, 0);
  QTest::keyClick(ansicht_->editor(), Qt::Key_PageUp, Qt::ControlModifier);
  steht(0, 0);  // the first label stays

  // Return on the sheet (no editor open) opens the selected label's first text field.
  ansicht_->klicke(randDesSchilds(2));
  ASSERT_EQ(ansicht_->editor(), nullptr);
  QTest::keyClick(ansicht_.get(), Qt::Key_Return);
  steht(2, 0);
  // Return inside the editor is a new line, as before.
  QTest::keyClick(ansicht_->editor(), Qt::Key_Return);
  steht(2, 0);
  // A label whose first field is a year field: its first text field.
  QTest::keyClick(ansicht_->editor(), Qt::Key_PageDown, Qt::ControlModifier);
  steht(3, 1);
  QTest::keyClick(ansicht_->editor(), Qt::Key_PageDown, Qt::ControlModifier);
  steht(3, 1);  // the last label stays
}

TEST_F(Bearbeiten, AbgelehnteBefehleZeigenIhreMeldungUndAendernNichts) {
  struct Fall {
    const char* name;
    std::function<void()> vorher;
    int befehl;
    int meldung;
  };
  auto nichts = [] {};
  auto schild = [&] { ansicht_->klicke(randDesSchilds(0)); };
  auto textfeld = [&] {
    ansicht_->klicke(mitte(0, 0));
    ansicht_->editorUebernehmen();
    ansicht_->waehle(0, 0);
  };
  const Fall faelle[] = {
      {"Jahreszahl ohne Feld", nichts, b::Jahreszahl, 1163},
      {"kurz ohne Jahresfeld", textfeld, b::JahrKurz, 1002},
      {"lang ohne Auswahl", nichts, b::JahrLang, 1002},
      {"Kopieren ohne Editor", schild, b::Kopieren, 1163},
      {"Schild kopieren ohne Schild", nichts, b::SchildKopieren, 1165},
      {"Schild einfügen ohne Kopie", schild, b::SchildEinfuegen, 1167},
      {"Schild leeren ohne Schild", nichts, b::SchildLeeren, 1165},
      {"Feld kopieren ohne Feld", schild, b::FeldKopieren, 1181},
      {"Feld einfügen ohne Kopie", textfeld, b::FeldEinfuegen, 1182},
      {"Feld leeren ohne Feld", schild, b::FeldLeeren, 1181},
      {"Drehen ohne Schild", nichts, b::Drehen180, 1163},
      {"Drehen waagrechtes Feld", textfeld, b::Drehen180, 1091},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ansicht_->waehle(-1, -1);
    f.vorher();
    meldungen();
    EXPECT_TRUE(befehl(f.befehl));
    EXPECT_EQ(meldungen(), QStringList{text(f.meldung)});
  }
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(feld(i, j).Typ, editor::FeldTyp::Text);
  EXPECT_EQ(zeilenAnzahl(editor::archivPfad(format_), "Inhalt_Feld"), 0);
}

TEST_F(Bearbeiten, SchildKopierenEinfuegenUndLeeren) {
  feld(0, 0).Text = "Verträge";
  feld(0, 1).Typ = editor::FeldTyp::Jahreszahl;
  feld(0, 1).Text = "2023";
  feld(0, 2).Ausrichtung = 2;
  ansicht_->dokument().Aufkleber[2].ArchivNummer = 7;
  ansicht_->klicke(randDesSchilds(0));
  befehl(b::SchildKopieren);
  EXPECT_TRUE(befehl(b::SchildEinfuegen));
  EXPECT_EQ(meldungen(), QStringList{text(1166)}) << "not onto itself";

  // The copy is taken when inserting: a later change of the source goes along.
  feld(0, 0).Text = "Verträge 2";
  ansicht_->klicke(randDesSchilds(2));
  befehl(b::SchildEinfuegen);
  EXPECT_EQ(feld(2, 0).Text, "Verträge 2");
  EXPECT_EQ(feld(2, 1).Typ, editor::FeldTyp::Jahreszahl);
  EXPECT_EQ(feld(2, 2).Ausrichtung, 2);
  EXPECT_EQ(ansicht_->dokument().Aufkleber[2].ArchivNummer, -1) << "a new label";
  EXPECT_EQ(feld(2, 0).Y, 2) << "the boxes stay the label's own";

  ansicht_->waehle(0, -1);
  befehl(b::AusrichtungRechts);  // the current alignment, which cleared fields take
  ansicht_->dokument().Aufkleber[0].ArchivNummer = 3;
  befehl(b::SchildLeeren);
  const editor::AufkleberEintrag& a = ansicht_->dokument().Aufkleber[0];
  EXPECT_EQ(a.ArchivNummer, -1);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(a.Felder[j].Text, "");
    EXPECT_EQ(a.Felder[j].Typ, editor::FeldTyp::Text);
    EXPECT_EQ(a.Felder[j].Ausrichtung, 2);
    EXPECT_EQ(a.Felder[j].Schrift.name, "DejaVu Sans");
    EXPECT_EQ(a.Felder[j].Farbe, 255);
  }
}

TEST_F(Bearbeiten, FeldKopierenEinfuegenUndLeerenSpeichertSofort) {
  feld(1, 0).Text = "Quelle";
  feld(1, 0).Farbe = 0x00ff00;
  feld(1, 0).Ausrichtung = 2;
  ansicht_->waehle(1, 0);
  befehl(b::FeldKopieren);
  // Field copy followed by label insert: the label of the copied field is inserted.
  ansicht_->waehle(3, -1);
  befehl(b::SchildEinfuegen);
  EXPECT_EQ(feld(3, 0).Text, "Quelle");

  // Typing, then inserting a field: the typed text is lost.
  ansicht_->klicke(mitte(2, 1));
  tippe(QStringLiteral("verworfen"));
  befehl(b::FeldEinfuegen);
  EXPECT_EQ(ansicht_->editor(), nullptr);
  EXPECT_EQ(feld(2, 1).Text, "Quelle");
  EXPECT_EQ(feld(2, 1).Farbe, 0x00ff00);
  EXPECT_EQ(feld(2, 1).Ausrichtung, 2);
  EXPECT_EQ(feld(2, 1).Y, 8);

  // Clearing a field stores the document at once, without any question.
  ansicht_->waehle(2, 1);
  befehl(b::FeldLeeren);
  EXPECT_EQ(feld(2, 1).Text, "");
  EXPECT_TRUE(meldungen().isEmpty());
  const std::string archiv = editor::archivPfad(format_);
  EXPECT_EQ(zeilenAnzahl(archiv, "Inhalt_Feld"), 2) << "labels 1 and 3 have text";
  EXPECT_EQ(zelle(archiv, "Inhalt_Feld", 0, "Text_1"), "Quelle");
}

TEST_F(Bearbeiten, JahreszahlfeldKurzLangUndZurueck) {
  ansicht_->klicke(mitte(0, 2));
  tippe(QStringLiteral("wird zur Jahreszahl"));
  feld(0, 0).Typ = editor::FeldTyp::Jahreszahl;  // a label has one year field at most
  feld(0, 0).Text = "1999";
  befehl(b::Jahreszahl);
  EXPECT_EQ(ansicht_->editor(), nullptr);
  EXPECT_EQ(feld(0, 2).Typ, editor::FeldTyp::Jahreszahl);
  EXPECT_EQ(feld(0, 2).Text, std::to_string(QDate::currentDate().year()));
  EXPECT_EQ(feld(0, 0).Typ, editor::FeldTyp::Text);
  EXPECT_EQ(feld(0, 0).Text, "");

  // A click on a year field selects it; no editor opens.
  ansicht_->klicke(mitte(0, 2));
  EXPECT_EQ(ansicht_->editor(), nullptr);
  EXPECT_EQ(ansicht_->gewaehltesFeld(), 2);
  const std::pair<int, int> folge[] = {{b::JahrKurz, 1}, {b::JahrLang, 0}, {b::JahrKurz, 1}, {b::JahrKurz, 1}};
  for (auto [nummer, kurz] : folge) {
    befehl(nummer);
    EXPECT_EQ(feld(0, 2).JahrKurz, kurz);
    EXPECT_EQ(ansicht_->befehlMarkiert(b::JahrKurz), std::optional<bool>(kurz == 1));
    EXPECT_EQ(ansicht_->befehlMarkiert(b::JahrLang), std::optional<bool>(kurz == 0));
  }
  befehl(b::Jahreszahl);
  EXPECT_EQ(feld(0, 2).Typ, editor::FeldTyp::Text);
  EXPECT_EQ(feld(0, 2).Text, "");
  EXPECT_EQ(ansicht_->gewaehltesFeld(), -1);
  EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Bearbeiten, AusrichtungImEditorBeimSchildUndBeimSonderfeld) {
  ansicht_->klicke(mitte(0, 0));
  tippe(QStringLiteral("bleibt im Editor"));
  befehl(b::AusrichtungRechts);
  ASSERT_NE(ansicht_->editor(), nullptr) << "re-created, not committed";
  EXPECT_EQ(ansicht_->editor()->toPlainText(), QStringLiteral("bleibt im Editor"));
  EXPECT_EQ(feld(0, 0).Ausrichtung, 2);
  EXPECT_EQ(feld(0, 0).Text, "");
  EXPECT_EQ(ansicht_->befehlMarkiert(b::AusrichtungRechts), std::optional<bool>(true));
  EXPECT_EQ(ansicht_->befehlMarkiert(b::AusrichtungLinks), std::optional<bool>(false));

  ansicht_->klicke(randDesSchilds(1));
  befehl(b::AusrichtungLinks);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(feld(1, j).Ausrichtung, 0);

  // A selected text field without the editor is left alone; a year field takes it.
  feld(2, 1).Typ = editor::FeldTyp::Jahreszahl;
  ansicht_->waehle(2, 0);
  befehl(b::AusrichtungRechts);
  EXPECT_EQ(feld(2, 0).Ausrichtung, 1);
  ansicht_->waehle(2, 1);
  befehl(b::AusrichtungRechts);
  EXPECT_EQ(feld(2, 1).Ausrichtung, 2);
}

TEST_F(Bearbeiten, DrehenNurSenkrechteFelder) {
  for (int i = 0; i < 4; ++i) feld(i, 1).Senkrecht = 1;
  ansicht_->waehle(0, -1);
  befehl(b::Drehen180);
  EXPECT_EQ(feld(0, 1).Drehung, 1);
  EXPECT_EQ(feld(0, 0).Drehung, 0);
  ansicht_->waehle(0, 1);
  befehl(b::Drehen180);
  EXPECT_EQ(feld(0, 1).Drehung, 0);
  // In the editor of a vertical field; the box lies across (width from the height).
  ansicht_->klicke(mitte(1, 1));
  const double s = ansicht_->massstab();
  EXPECT_EQ(ansicht_->editor()->width(), int(s * 5 + 0.5) + 2);
  befehl(b::Drehen180);
  EXPECT_EQ(feld(1, 1).Drehung, 1);
  EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Bearbeiten, SchriftOhneAuswahlAnAllenFeldernUndAlsVorgabe) {
  waehleSchriftImDialog("DejaVu Serif", 20);
  befehl(b::Schriftart);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(feld(i, j).Schrift.name, "DejaVu Serif");
      EXPECT_EQ(feld(i, j).Schrift.gewicht, 700);
    }
  EXPECT_EQ(ansicht_->dokument().bogen().vorgaben.schrift.name, "DejaVu Serif");
  // The view's default is what a cleared label takes from now on.
  ansicht_->waehle(0, -1);
  befehl(b::SchildLeeren);
  EXPECT_EQ(feld(0, 0).Schrift.hoehe, feld(3, 2).Schrift.hoehe);
}

TEST_F(Bearbeiten, ZwischenablageImEditor) {
  ansicht_->klicke(mitte(0, 0));
  tippe(QStringLiteral("Kopie"));
  ansicht_->editor()->selectAll();
  befehl(b::Kopieren);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Kopie"));
  ansicht_->klicke(mitte(0, 1));
  befehl(b::Einfuegen);
  befehl(b::Einfuegen);
  ansicht_->klicke(mitte(0, 2));
  EXPECT_EQ(feld(0, 1).Text, "KopieKopie");
  tippe(QStringLiteral("weg"));
  ansicht_->editor()->selectAll();
  befehl(b::Ausschneiden);
  ansicht_->editorUebernehmen();
  EXPECT_EQ(feld(0, 2).Text, "");
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("weg"));
}

TEST_F(Bearbeiten, SpeichernUebernimmtDenOffenenEditor) {
  ansicht_->klicke(mitte(2, 0));
  tippe(QStringLiteral("Personal"));
  befehl(b::Speichern1999);
  EXPECT_EQ(ansicht_->editor(), nullptr);
  EXPECT_EQ(zelle(editor::archivPfad(format_), "Inhalt_Feld", 0, "Text_1"), "Personal");
  EXPECT_EQ(ansicht_->dokument().Aufkleber[2].ArchivNummer, 0);
}

void waehleSerie(int zeile) { waehleSerieImDialog(zeile); }

TEST_F(Bearbeiten, RegisterserieZuweisenUndWiederAufheben) {
  std::filesystem::copy_file(std::string(VARNELO_TEST_DATEN) + "/register.mdb", pfad("register.mdb"));
  befehl(b::Registerserien);
  EXPECT_EQ(meldungen(), QStringList{text(1163)});

  feld(0, 2).Typ = editor::FeldTyp::Registerserie;  // a label has one series field at most
  feld(0, 2).Serie = "Registerserien,1-25";
  ansicht_->klicke(mitte(0, 1));
  tippe(QStringLiteral("weicht der Serie"));
  waehleSerie(5);
  befehl(b::Registerserien);
  EXPECT_EQ(ansicht_->editor(), nullptr);
  EXPECT_EQ(feld(0, 1).Typ, editor::FeldTyp::Registerserie);
  EXPECT_EQ(feld(0, 1).Serie, "Registerserien,12-teilig");
  EXPECT_EQ(feld(0, 1).Text, "Aa - Bn");
  EXPECT_EQ(feld(0, 2).Typ, editor::FeldTyp::Text);
  EXPECT_EQ(feld(0, 2).Text, "");

  // The selected series field, "<keine>": an empty text field again.
  ansicht_->klicke(mitte(0, 1));
  EXPECT_EQ(ansicht_->editor(), nullptr);
  waehleSerie(0);
  befehl(b::Registerserien);
  EXPECT_EQ(feld(0, 1).Typ, editor::FeldTyp::Text);
  EXPECT_EQ(feld(0, 1).Text, "");
  EXPECT_TRUE(meldungen().isEmpty());
}

}  // namespace
}  // namespace varnelo::test
