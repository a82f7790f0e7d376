// The designer driven headless as a user drives it: a 3 x 8 sheet made page by page, labels
// stored on it, reopened and printed by the batch print; layouts the check refuses; changing
// and deleting through "Schildtyp bearbeiten".
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <functional>

#include "Druckdaten.h"
#include "Schildtypdaten.h"
#include "editor/model/Schildtypen.h"
#include "editor/model/Schildtypsuche.h"
#include "platform/kern/Pfade.h"
#include "schildtyp/dialoge/CSchildtypAssistent.h"
#include "schildtyp/dialoge/CSchildtypBearbeiten.h"
#include "schildtyp/dialoge/Schildtypseiten.h"
#include "schildtyp/model/Bogenentwurf.h"
#include "storage/Archivablage.h"
#include "storage/Formatdaten.h"
#include "tests/support/Programmordner.h"
#include "tests/support/Zugaenglichkeit.h"

namespace varnelo::test {
namespace {

using schildtyp::CSchildtypAssistent;

// Looks the control up by object name at any depth below w. A wrong type gives null just as a
// wrong name does. The check is an EXPECT because ASSERT cannot be used in a function that returns
// a value, so a missing control is reported by name before the caller uses the pointer.
template <class T>
T* feld(QWidget* w, const char* name) {
  T* f = w->findChild<T*>(QLatin1String(name));
  EXPECT_NE(f, nullptr) << name;
  return f;
}

// The pages of a 3 x 8 sheet of 63.5 x 33.9 mm labels on A4: the pitch across measured as the
// left edge of the third label, the one down as a gap of 0; two fields of 30 mm side by side
// along the labels' length.
struct Dreimalacht {
  // Both steps are replaceable members, so a test can swap one and keep the other. A replacement
  // can call Dreimalacht{}.aufteilung or Dreimalacht{}.felder first and then change single values.
  std::function<void(QWidget*)> aufteilung = [](QWidget* w) {
    feld<QSpinBox>(w, "spalten")->setValue(3);
    feld<QSpinBox>(w, "zeilen")->setValue(8);
    feld<QDoubleSpinBox>(w, "links")->setValue(7.2);
    feld<QDoubleSpinBox>(w, "oben")->setValue(12.9);
    feld<QDoubleSpinBox>(w, "breite")->setValue(63.5);
    feld<QDoubleSpinBox>(w, "hoehe")->setValue(33.9);
    // The enum value serves as the combo box index, so the entries must stand in the order of
    // schildtyp::Messung.
    feld<QComboBox>(w, "artWaagerecht")->setCurrentIndex(static_cast<int>(schildtyp::Messung::LinkerRand));
    feld<QSpinBox>(w, "nummerWaagerecht")->setValue(3);
    // The third label lies two pitches from the first: (139.2 - 7.2) / 2 gives a pitch of 66.0 mm,
    // which leaves 2.5 mm between labels 63.5 mm wide.
    feld<QDoubleSpinBox>(w, "wertWaagerecht")->setValue(139.2);
    feld<QComboBox>(w, "artSenkrecht")->setCurrentIndex(static_cast<int>(schildtyp::Messung::Luecke));
    feld<QDoubleSpinBox>(w, "wertSenkrecht")->setValue(0);
  };
  std::function<void(QWidget*)> felder = [](QWidget* w) {
    feld<QRadioButton>(w, "gestapelt")->setChecked(true);
    // The count comes before the lengths, because item(1, 0) below needs the second row to exist.
    feld<QSpinBox>(w, "anzahl")->setValue(2);
    auto* laengen = feld<QTableWidget>(w, "laengen");
    // One length is written with a decimal comma and one without; both have to be read as 30 mm.
    laengen->item(0, 0)->setText(QStringLiteral("30,0"));
    laengen->item(1, 0)->setText(QStringLiteral("30"));
  };
};

class Assistent : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    legeProbemarkeAn(verzeichnis_);
    storage::setzeArchivserver(verzeichnis_, "");
  }
  void TearDown() override {
    keineDialogeMehr();
    // The archive server is set through a free function and outlives the fixture, so it is cleared
    // here for the tests that follow.
    storage::setzeArchivserver("", "");
  }

  // Walks the pages with the given settings, checking each page's controls are named for a
  // screen reader, up to the preview.
  void bisZurVorschau(CSchildtypAssistent& a, const std::string& name, const Dreimalacht& plan = {}) {
    // The ASSERTs below end only this helper, not the test that called it. They check the page
    // after each next(), since a wizard whose page does not validate stays where it is.
    a.show();
    ASSERT_EQ(a.currentId(), CSchildtypAssistent::MarkenSeite);
    // The names are joined into one string and compared with an empty one, so a failure prints the
    // controls concerned.
    EXPECT_EQ(ohneKlarenNamen(&a).join(QStringLiteral("; ")).toStdString(), "");
    // The brand is not chosen here; it has to be preselected from the name given to the
    // constructor.
    EXPECT_EQ(feld<QComboBox>(a.currentPage(), "marken")->currentText(), QStringLiteral("Probe"));
    a.next();
    ASSERT_EQ(a.currentId(), CSchildtypAssistent::BogenSeite);
    feld<QLineEdit>(a.currentPage(), "name")->setText(QString::fromStdString(name));
    feld<QLineEdit>(a.currentPage(), "artikelnummer")->setText(QStringLiteral("EIG-24"));
    // Entry 0 has to be A4: the messages expected for layouts beyond the sheet reckon with 210 x
    // 297 mm.
    feld<QComboBox>(a.currentPage(), "papier")->setCurrentIndex(0);
    EXPECT_EQ(ohneKlarenNamen(&a).join(QStringLiteral("; ")).toStdString(), "");
    a.next();
    ASSERT_EQ(a.currentId(), CSchildtypAssistent::AufteilungsSeite);
    plan.aufteilung(a.currentPage());
    EXPECT_EQ(ohneKlarenNamen(&a).join(QStringLiteral("; ")).toStdString(), "");
    a.next();
    ASSERT_EQ(a.currentId(), CSchildtypAssistent::FelderSeite);
    plan.felder(a.currentPage());
    EXPECT_EQ(ohneKlarenNamen(&a).join(QStringLiteral("; ")).toStdString(), "");
    a.next();
    ASSERT_EQ(a.currentId(), CSchildtypAssistent::VorschauSeite);
    EXPECT_EQ(ohneKlarenNamen(&a).join(QStringLiteral("; ")).toStdString(), "");
  }
  // Works only while the preview is the current page, as the label is looked up there.
  QString befunde(CSchildtypAssistent& a) { return feld<QLabel>(a.currentPage(), "befunde")->text(); }
  // False has two causes: Finish is disabled, or the click did not end the wizard with Accepted.
  // Callers that need to tell them apart look at befunde() or the recorded messages.
  bool fertigstellen(CSchildtypAssistent& a) {
    QAbstractButton* fertig = a.button(QWizard::FinishButton);
    if (!fertig->isEnabled()) return false;
    fertig->click();
    return a.result() == QDialog::Accepted;
  }
};

TEST_F(Assistent, DreimalachtAngelegtGespeichertWiederGeoeffnetUndGedruckt) {
  CSchildtypAssistent a(verzeichnis_, "Probe");
  bisZurVorschau(a, "Eigen 3x8");
  ASSERT_TRUE(fertigstellen(a)) << befunde(a).toStdString() << meldungen_.texte.join(" | ").toStdString();

  const auto fund = editor::findeSchildtypDatei(verzeichnis_, "Probe", "Eigen 3x8");
  ASSERT_TRUE(fund.ok) << fund.meldung.toStdString();
  const storage::Formatdaten f = storage::leseFormatdaten(fund.format);
  ASSERT_EQ(f.aufkleber.size(), 24u);
  // Labels are numbered row by row: index 2 is the third label of the first row, index 23 the last
  // of the eighth, seven pitches of 33.9 mm below the first.
  EXPECT_NEAR(f.aufkleber[2].x.wert(), 139.2, 0.05);
  EXPECT_NEAR(f.aufkleber[23].y.wert(), 12.9 + 7 * 33.9, 0.05);
  ASSERT_EQ(f.felder.size(), 2u);
  EXPECT_NEAR(f.felder[1].x.wert(), 32.0, 0.05);

  // 24 labels stored on it, reopened from the archive.
  auto dok = leeresDokument(fund.format);
  // Each label gets its own text, S1 to S24, so that a word found in the PDF can be tied to one
  // position.
  for (int i = 0; i < 24; ++i) beschrifte(*dok, i, 0, "S" + std::to_string(i + 1));
  dok->speichern(false, editor::anwendung());
  std::vector<int> positionen;
  for (int i = 0; i < 24; ++i) positionen.push_back(i);
  auto wieder = baueDokument(fund.format, positionen);
  EXPECT_EQ(wieder->Aufkleber[17].Felder[0].Text, "S18");

  const std::string pdf = pfad("bogen.pdf");
  QString fehler;
  ASSERT_EQ(druckeStapel(verzeichnis_, "Probe", "Eigen 3x8", pdf, fehler), 0) << fehler.toStdString();
  const PdfInhalt inhalt = lesePdf(pdf);
  for (int i = 0; i < 24; ++i) {
    const PdfWort* w = inhalt.wort(QStringLiteral("S%1").arg(i + 1));
    ASSERT_NE(w, nullptr) << i;
    const auto& lage = f.aufkleber[static_cast<std::size_t>(i)];
    // Inside its label's first field.
    EXPECT_GE(w->links, lage.x.wert() + 1.0) << i;
    // The second field starts at 32 mm, so a word ending by 31 mm has not run into it.
    EXPECT_LE(w->rechts, lage.x.wert() + 31.0) << i;
    EXPECT_GE(w->oben, lage.y.wert()) << i;
    EXPECT_LE(w->unten, (lage.y + lage.h).wert()) << i;
  }
}

TEST_F(Assistent, UeberlappendeUndAbstehendeAufteilungenWerdenAbgewiesen) {
  struct Fall {
    const char* was;
    std::function<void(QWidget*)> aendern;
    const char* meldung;
  };
  // Each case changes the valid layout just enough for one finding. In the first, the pitch
  // becomes (127.2 - 7.2) / 2 = 60 mm, 3.5 mm less than the label width. In the third, eight rows
  // from 30 mm end at 30 + 8 * 33.9 = 301.2 mm, 4.2 mm below the 297 mm sheet.
  const Fall faelle[] = {
      {"überlappend", [](QWidget* w) { feld<QDoubleSpinBox>(w, "wertWaagerecht")->setValue(127.2); },
       "Schild 1 und Schild 2 überlappen sich um 3,5 mm."},
      {"rechts über den Bogen",
       [](QWidget* w) {
         feld<QDoubleSpinBox>(w, "links")->setValue(20.0);
         // Moved along with the left edge to keep the pitch at (152 - 20) / 2 = 66 mm. With 139.2
         // the pitch would be 59.6 mm and the labels would overlap as well. The third label now
         // ends at 152 + 63.5 = 215.5 mm.
         feld<QDoubleSpinBox>(w, "wertWaagerecht")->setValue(152.0);
       },
       "Schild 3 ragt 5,5 mm über den rechten Rand des Bogens hinaus."},
      {"unten über den Bogen", [](QWidget* w) { feld<QDoubleSpinBox>(w, "oben")->setValue(30.0); },
       "Schild 24 ragt 4,2 mm über den unteren Rand des Bogens hinaus."},
      {"Breite 0", [](QWidget* w) { feld<QDoubleSpinBox>(w, "breite")->setValue(0); },
       "Schild 1 hat die Breite 0,0 mm."},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    Dreimalacht plan;
    plan.aufteilung = [&](QWidget* w) {
      Dreimalacht{}.aufteilung(w);
      fall.aendern(w);
    };
    CSchildtypAssistent a(verzeichnis_, "Probe");
    bisZurVorschau(a, "Falsch", plan);
    EXPECT_TRUE(befunde(a).contains(QString::fromUtf8(fall.meldung))) << befunde(a).toStdString();
    EXPECT_FALSE(fertigstellen(a));
  }
  // A field beyond its label.
  Dreimalacht plan;
  plan.felder = [](QWidget* w) {
    Dreimalacht{}.felder(w);
    // The second field starts at 32 mm and would end at 72 mm, 8.5 mm past the label's 63.5 mm.
    feld<QTableWidget>(w, "laengen")->item(1, 0)->setText(QStringLiteral("40"));
  };
  CSchildtypAssistent a(verzeichnis_, "Probe");
  bisZurVorschau(a, "Falsch", plan);
  EXPECT_TRUE(befunde(a).contains(QStringLiteral("Feld 2 ragt 8,5 mm über den rechten Rand von Schild 1 hinaus.")))
      << befunde(a).toStdString();
  EXPECT_FALSE(fertigstellen(a));
  // The catalogue still holds just the installed type, so none of the refused runs has written an
  // entry.
  EXPECT_EQ(editor::schildtypenDesKatalogs(pfad("Probe/Database.mdb")), std::vector<std::string>{"Probe Dreier"});
}

TEST_F(Assistent, NameDenEsGibtBleibtImAssistenten) {
  CSchildtypAssistent a(verzeichnis_, "Probe");
  // Differs from the installed "Probe Dreier" only in case, which must count as the same name. The
  // layout itself is valid, and the name is refused on finishing, not on its own page.
  bisZurVorschau(a, "probe dreier");
  EXPECT_FALSE(fertigstellen(a));
  ASSERT_FALSE(meldungen_.texte.isEmpty());
  EXPECT_TRUE(meldungen_.texte.last().contains(QStringLiteral("gibt es bei der Marke \"Probe\" schon")))
      << meldungen_.texte.last().toStdString();
  EXPECT_EQ(a.currentId(), CSchildtypAssistent::VorschauSeite);
}

TEST_F(Assistent, BearbeitenUndLoeschenEigenerTypen) {
  schildtyp::Bogenentwurf e;
  // The same sheet as Dreimalacht, with the pitches given directly: 66.0 mm across and 33.9 mm
  // down.
  e.raster = {3, 8, 7.2, 12.9, 63.5, 33.9, 66.0, 33.9, 0};
  e.felder.laengen = {30, 30};
  ASSERT_TRUE(schildtyp::legeSchildtypAn(verzeichnis_, "Probe", "Eigen", "E-1", schildtyp::baueTyp(e)).ok());
  const std::string format = editor::findeSchildtypDatei(verzeichnis_, "Probe", "Eigen").format;
  const std::string archiv = platform::ordnerTeil(format) + "D_" + platform::dateiTeil(format);
  {
    // This one stored label is what later blocks both the change of fields and the deletion.
    auto dok = leeresDokument(format);
    beschrifte(*dok, 0, 0, "Gespeichert");
    dok->speichern(false, editor::anwendung());
  }

  schildtyp::CSchildtypBearbeiten dialog(verzeichnis_);
  EXPECT_EQ(ohneKlarenNamen(&dialog).join(QStringLiteral("; ")).toStdString(), "");
  ASSERT_EQ(dialog.liste()->count(), 1);  // the installed type is not offered
  dialog.liste()->setCurrentRow(0);

  // With a stored label: the fields stay, the sheet may change.
  QString nachFeldern;
  // Has to be set up before bearbeiten(), which opens the wizard that this callback drives.
  beiDialog([&](QWidget* w) {
    auto* a = dynamic_cast<CSchildtypAssistent*>(w);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(feld<QComboBox>(a->currentPage(), "marken")->isEnabled());
    a->next();
    EXPECT_TRUE(feld<QLineEdit>(a->currentPage(), "name")->isReadOnly());
    EXPECT_EQ(feld<QLineEdit>(a->currentPage(), "artikelnummer")->text(), QStringLiteral("E-1"));
    a->next();
    feld<QDoubleSpinBox>(a->currentPage(), "oben")->setValue(14.0);
    a->next();
    feld<QCheckBox>(a->currentPage(), "neuFestlegen")->setChecked(true);
    feld<QSpinBox>(a->currentPage(), "anzahl")->setValue(3);
    a->next();
    a->button(QWizard::FinishButton)->click();
    // value() yields an empty string if no message was recorded, where last() would need a
    // non-empty list. The text is kept for the check after the dialog has closed.
    nachFeldern = meldungen_.texte.value(meldungen_.texte.size() - 1);
    // Back to the stored fields: the new top edge is written.
    a->back();
    feld<QCheckBox>(a->currentPage(), "neuFestlegen")->setChecked(false);
    a->next();
    a->button(QWizard::FinishButton)->click();
  });
  dialog.bearbeiten();
  EXPECT_TRUE(nachFeldern.contains(QStringLiteral("ein Schild ist mit ihm gespeichert"))) << nachFeldern.toStdString();
  const storage::Formatdaten f = storage::leseFormatdaten(format);
  // Still two fields: the refused attempt with three has left nothing in the format file.
  EXPECT_EQ(f.felder.size(), 2u);
  EXPECT_NEAR(f.aufkleber[0].y.wert(), 14.0, 0.05);

  // Deleting asks first, and is refused while the label is stored.
  meldungen_.antworten = {false};
  dialog.loeschen();
  EXPECT_TRUE(editor::findeSchildtypDatei(verzeichnis_, "Probe", "Eigen").ok);
  meldungen_.antworten = {true};
  dialog.loeschen();
  EXPECT_TRUE(meldungen_.texte.last().contains(QStringLiteral("lässt sich nicht löschen")))
      << meldungen_.texte.last().toStdString();
  EXPECT_TRUE(editor::findeSchildtypDatei(verzeichnis_, "Probe", "Eigen").ok);
  // Removes the stored label from the archive beside the format file, after which the same
  // deletion must succeed.
  storage::archivablage(archiv).loescheGespeicherteZeile(archiv, 0);
  dialog.liste()->setCurrentRow(0);
  meldungen_.antworten = {true};
  dialog.loeschen();
  EXPECT_FALSE(editor::findeSchildtypDatei(verzeichnis_, "Probe", "Eigen").ok);
  EXPECT_EQ(dialog.liste()->count(), 0);
}

}  // namespace
}  // namespace varnelo::test
