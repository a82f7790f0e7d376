// The label sheet as a screen reader finds it: the sheet, its labels and their fields by name
// and role, and the events that let the reader follow the keyboard over the sheet.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <memory>

#include "Testdaten.h"
#include "editor/ansicht/CEditEx.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/ansicht/Schildbeschreibung.h"
#include "editor/model/Datenbankpfade.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "tests/support/Zugaenglichkeit.h"

namespace varnelo::test {
namespace {

class Zugang : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    format_ = pfad("Format.mdb");
    schildtyp::erstelleFormatdatenbank(bogen(format_, 4, 3));
    legeArchivAn(editor::archivPfad(format_), 3);
    ansicht_ = zeigeAnsicht(format_);
    ansicht_->erstAktualisierung();
    feld(2, 0).Text = "Rechnungen";
    feld(2, 1).Typ = editor::FeldTyp::Jahreszahl;
    feld(2, 1).Text = "2027";
  }
  editor::FeldEintrag& feld(int i, int j) { return ansicht_->dokument().Aufkleber[i].Felder[j]; }
  QAccessibleInterface* flaeche() {
    QAccessibleInterface* bogen = QAccessible::queryAccessibleInterface(ansicht_.get());
    for (int i = 0; i < bogen->childCount(); ++i)
      if (bogen->child(i)->role() == QAccessible::List) return bogen->child(i);
    return nullptr;
  }
  QAccessibleInterface* schild(int i) { return flaeche()->child(i); }
  void aktivieren() {
    ansicht_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ansicht_.get()));
    ansicht_->setFocus();
  }

  std::string format_;
  std::unique_ptr<editor::CKelvoView> ansicht_;
};

TEST_F(Zugang, DerBogenZeigtSeineSchilderUndIhreFelder) {
  ansicht_->setzeTitel(QStringLiteral("Testbogen"));
  QAccessibleInterface* bogen = QAccessible::queryAccessibleInterface(ansicht_.get());
  EXPECT_EQ(bogen->role(), QAccessible::Document);
  EXPECT_EQ(bogen->text(QAccessible::Name), QStringLiteral("Testbogen"));
  EXPECT_EQ(bogen->text(QAccessible::Description), QStringLiteral("Schildbogen mit 4 Schildern"));
  ASSERT_NE(flaeche(), nullptr);
  EXPECT_EQ(flaeche()->text(QAccessible::Name), QStringLiteral("Schilder des Bogens"));
  ASSERT_GE(flaeche()->childCount(), 4);
  const QStringList erwartet = {QStringLiteral("Schild 1: leer"), QStringLiteral("Schild 2: leer"),
                                QStringLiteral("Schild 3: Rechnungen, 2027"), QStringLiteral("Schild 4: leer")};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(schild(i)->role(), QAccessible::ListItem);
    EXPECT_EQ(schild(i)->text(QAccessible::Name), erwartet[i]);
    EXPECT_EQ(schild(i)->childCount(), 3);
  }
  EXPECT_EQ(schild(2)->child(0)->text(QAccessible::Name), QStringLiteral("Feld 1, Text: Rechnungen"));
  EXPECT_EQ(schild(2)->child(1)->text(QAccessible::Name), QStringLiteral("Feld 2, Jahreszahl: 2027"));
  EXPECT_EQ(schild(2)->child(2)->text(QAccessible::Name), QStringLiteral("Feld 3, Text: leer"));
  // The same object each time, in its place on the screen: the field inside its label,
  // the label inside the view.
  EXPECT_EQ(schild(2)->child(1), schild(2)->child(1));
  EXPECT_TRUE(schild(2)->rect().contains(schild(2)->child(1)->rect()));
  EXPECT_TRUE(
      QRect(ansicht_->viewport()->mapToGlobal(QPoint(0, 0)), ansicht_->viewport()->size()).contains(schild(2)->rect()));
  EXPECT_EQ(flaeche()->childAt(schild(2)->child(0)->rect().center().x(), schild(2)->child(0)->rect().center().y()),
            schild(2));
  EXPECT_EQ(schild(2)->childAt(schild(2)->child(0)->rect().center().x(), schild(2)->child(0)->rect().center().y()),
            schild(2)->child(0));
  // Every part knows its parent and its place there, and has a name.
  EXPECT_EQ(unstimmigeTeile(bogen).join(QStringLiteral(" | ")).toStdString(), "");
}

// What the reader says of a field of each kind, and of the sheet by its number of labels.
TEST(Schildbeschreibung, FelderNachArtUndInhalt) {
  struct Fall {
    editor::FeldTyp typ;
    const char* text;
    const char* serie;
    const char* code;
    int kurz;
    const char* erwartet;
  };
  using T = editor::FeldTyp;
  const Fall faelle[] = {
      {T::Text, "Rechnungen", "", "", 0, "Feld 2, Text: Rechnungen"},
      {T::Text, "Steuern\r\n 2025 ", "", "", 0, "Feld 2, Text: Steuern 2025"},
      {T::Text, "", "", "", 0, "Feld 2, Text: leer"},
      {T::Jahreszahl, "2027", "", "", 0, "Feld 2, Jahreszahl: 2027"},
      {T::Jahreszahl, "2027", "", "", 1, "Feld 2, Jahreszahl: 27"},
      {T::Registerserie, "Januar - Dezember", "1-12", "", 0, "Feld 2, Registerserie 1-12: Januar - Dezember"},
      {T::Bild, "/home/anna/Bilder/logo.png", "", "", 0, "Feld 2, Bild: logo.png"},
      {T::Bild, "", "", "", 0, "Feld 2, Bild: leer"},
      {T::Text, "https://varnelo.de", "", "QR:M", 0, "Feld 2, Text als QR-Code: https://varnelo.de"},
      {T::Jahreszahl, "2027", "", "EAN13", 1, "Feld 2, Jahreszahl als EAN-13: 27"},
  };
  for (const Fall& f : faelle) {
    editor::FeldEintrag feld;
    feld.Typ = f.typ;
    feld.Text = f.text;
    feld.Serie = f.serie;
    feld.Code = f.code;
    feld.JahrKurz = f.kurz;
    EXPECT_EQ(editor::feldName(feld, 2).toStdString(), f.erwartet);
  }
  editor::AufkleberEintrag schild;
  schild.FeldAnzahl = 3;
  schild.Felder[0].Typ = T::Bild;
  schild.Felder[0].Text = "/tmp/wappen.bmp";
  schild.Felder[2].Text = "Akten\r\n2026";
  EXPECT_EQ(editor::schildName(schild, 7).toStdString(), "Schild 7: Bild wappen.bmp, Akten 2026");
  EXPECT_EQ(editor::bogenBeschreibung(1), QStringLiteral("Schildbogen mit 1 Schild"));
  EXPECT_EQ(editor::bogenBeschreibung(21), QStringLiteral("Schildbogen mit 21 Schildern"));
}

TEST_F(Zugang, BogenMitEinemSchildSprichtImSingular) {
  const std::string einzel = pfad("Einzel.mdb");
  schildtyp::erstelleFormatdatenbank(bogen(einzel, 1, 2));
  legeArchivAn(editor::archivPfad(einzel), 2);
  std::unique_ptr<editor::CKelvoView> ansicht = zeigeAnsicht(einzel);
  ansicht->erstAktualisierung();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(ansicht.get())->text(QAccessible::Description),
            QStringLiteral("Schildbogen mit 1 Schild"));
}

// Tab, Ctrl+PageDown and a click: what the reader asks after each move (the selected label,
// the part with the focus) names where the keyboard went. The events that make it ask need
// the desktop's accessibility bus; dev/oberflaeche/at.py follows them in the running program.
TEST_F(Zugang, DieAuswahlFolgtDerTastatur) {
  aktivieren();
  QAccessibleInterface* bogen = QAccessible::queryAccessibleInterface(ansicht_.get());
  QTest::keyClick(ansicht_.get(), Qt::Key_Tab);
  ASSERT_NE(ansicht_->editor(), nullptr);
  // The editor has the focus and says which field it edits and what the label holds.
  EXPECT_EQ(flaeche()->focusChild(), QAccessible::queryAccessibleInterface(ansicht_->editor()));
  EXPECT_EQ(ansicht_->editor()->accessibleName(), QStringLiteral("Schild 1, Feld 1"));
  EXPECT_EQ(ansicht_->editor()->accessibleDescription(), QStringLiteral("Schild 1: leer"));
  EXPECT_TRUE(schild(0)->state().selected);

  QTest::keyClick(ansicht_->editor(), Qt::Key_PageDown, Qt::ControlModifier);
  QTest::keyClick(ansicht_->editor(), Qt::Key_PageDown, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_TRUE(schild(2)->state().selected);
  EXPECT_FALSE(schild(0)->state().selected);
  EXPECT_EQ(ansicht_->editor()->accessibleDescription(), QStringLiteral("Schild 3: Rechnungen, 2027"));

  // A year field has no editor: the view keeps the keyboard and the field itself has the
  // reader's focus.
  QTest::keyClick(ansicht_->editor(), Qt::Key_Tab);
  QApplication::processEvents();
  ASSERT_EQ(ansicht_->editor(), nullptr);
  EXPECT_TRUE(schild(2)->child(1)->state().focused);
  EXPECT_FALSE(schild(2)->state().focused);
  EXPECT_EQ(bogen->focusChild(), schild(2)->child(1));
  EXPECT_EQ(flaeche()->focusChild(), schild(2)->child(1));

  // A click beside the fields selects the label alone: the label has the focus.
  ansicht_->klicke(schildrand(*ansicht_, 1));
  EXPECT_TRUE(schild(1)->state().focused);
  EXPECT_FALSE(schild(2)->child(1)->state().focused);
  EXPECT_EQ(bogen->focusChild(), schild(1));
}

// From text field to text field the keyboard goes straight from editor to editor: a reader
// hears the next field, not the sheet in between.
TEST_F(Zugang, TabVonFeldZuFeldOhneUmwegUeberDenBogen) {
  aktivieren();
  QTest::keyClick(ansicht_.get(), Qt::Key_Tab);
  ASSERT_NE(ansicht_->editor(), nullptr);
  tippe(ansicht_->editor(), QStringLiteral("Akten"));
  QList<QWidget*> fokus;
  const auto verbindung =
      QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* jetzt) { fokus << jetzt; });
  QTest::keyClick(ansicht_->editor(), Qt::Key_Tab);
  QTest::keyClick(ansicht_->editor(), Qt::Key_PageDown, Qt::ControlModifier);
  QApplication::processEvents();
  QObject::disconnect(verbindung);
  EXPECT_EQ(feld(0, 0).Text, "Akten");
  ASSERT_NE(ansicht_->editor(), nullptr);
  EXPECT_EQ(ansicht_->editierterAufkleber(), 1);
  ASSERT_EQ(fokus.size(), 2);
  for (QWidget* w : fokus)
    EXPECT_TRUE(qobject_cast<editor::CEditEx*>(w)) << (w ? w->metaObject()->className() : "kein Fokus");
  EXPECT_EQ(fokus.last(), ansicht_->editor());
}

TEST_F(Zugang, NamenFolgenDemTextUndDieFelderLassenSichAnsteuern) {
  aktivieren();
  QAccessibleInterface* feld0 = schild(0)->child(0);
  ASSERT_NE(feld0->actionInterface(), nullptr);
  feld0->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_NE(ansicht_->editor(), nullptr);
  EXPECT_EQ(ansicht_->editierterAufkleber(), 0);
  EXPECT_EQ(ansicht_->editiertesFeld(), 0);
  tippe(ansicht_->editor(), QStringLiteral("Verträge"));
  QTest::keyClick(ansicht_->editor(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(feld0->text(QAccessible::Name), QStringLiteral("Feld 1, Text: Verträge"));
  EXPECT_EQ(schild(0)->text(QAccessible::Name), QStringLiteral("Schild 1: Verträge"));

  // A label's own action selects it without a field.
  schild(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(ansicht_->editor(), nullptr);
  EXPECT_EQ(ansicht_->gewaehlterAufkleber(), 3);
  EXPECT_EQ(ansicht_->gewaehltesFeld(), -1);
}

TEST_F(Zugang, SchilderUndFelderGehenMitDerAnsicht) {
  const QAccessible::Id schildKennung = QAccessible::uniqueId(schild(1));
  const QAccessible::Id feldKennung = QAccessible::uniqueId(schild(1)->child(2));
  ASSERT_NE(QAccessible::accessibleInterface(feldKennung), nullptr);
  ansicht_.reset();
  EXPECT_EQ(QAccessible::accessibleInterface(schildKennung), nullptr);
  EXPECT_EQ(QAccessible::accessibleInterface(feldKennung), nullptr);
}

}  // namespace
}  // namespace varnelo::test
