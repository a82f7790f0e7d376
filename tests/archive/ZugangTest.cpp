// Every control of the archive dialogs carries a plain accessible name (no "&", no shortcut
// part), so that screen readers and GUI test tools can name it; a text reads as what it shows,
// and a list is a single stop of the Tab key however many rows it holds.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <memory>

#include <QWidget>

#include "Archivdaten.h"
#include "app/zustand/Programmzustand.h"
#include "archive/dialoge/Auswahlliste.h"
#include "archive/dialoge/CEditListeEingabe.h"
#include "archive/dialoge/CFormatvorlage_neu.h"
#include "archive/dialoge/CGruppen.h"
#include "archive/dialoge/CJahrgang_update.h"
#include "archive/dialoge/COpen.h"
#include "archive/dialoge/CTextEingabe.h"
#include "archive/dialoge/CTextsuche.h"
#include "archive/dialoge/Formatvorlage_open.h"
#include "archive/model/Gruppenliste.h"
#include "archive/model/Listenmodell.h"
#include "editor/model/Anwendungszustand.h"
#include "tests/support/Bedienelemente.h"
#include "tests/support/Dialogwaechter.h"
#include "tests/support/Programmordner.h"
#include "tests/support/Zugaenglichkeit.h"

namespace varnelo::test {
namespace {

using Zugang = Archivmarke;

// The tests create label types and saved labels with the fixture's legeTypAn and speichere, build
// the archive dialogs on them, show them, and then ask Qt's accessibility interfaces what a screen
// reader would hear. Data has to be written before the dialogs that list it are constructed.
// Object names that are plain numbers serve to find the controls. The helpers ohneKlarenNamen and
// listenMitTabInnen return lists of offenders; these are joined and compared with an empty text,
// so a failure prints the offenders themselves.
TEST_F(Zugang, JedesBedienelementHatEinenSchlichtenNamen) {
  legeTypAn("A.mdb", "Typ A", 2, 1);
  // The vector owns the dialogs, so they are deleted even when an ASSERT leaves the test early.
  std::vector<std::unique_ptr<QWidget>> dialoge;
  dialoge.emplace_back(new archive::COpen(nullptr));
  dialoge.emplace_back(new archive::CJahrgang_update(nullptr, nullptr));
  dialoge.emplace_back(new archive::CSchildTyp(app::anwendung().katalogDatei()));
  dialoge.emplace_back(new archive::CGruppe_auswahl(pfad("Gruppen.ini")));
  dialoge.emplace_back(new archive::CTextsuche());
  dialoge.emplace_back(new archive::CGruppen("", -1, ""));
  dialoge.emplace_back(new archive::CEditListeEingabe(QStringLiteral("Gruppe"), pfad("Gruppen.ini")));
  dialoge.emplace_back(new archive::CTextEingabe(QStringLiteral("Texteingabe"), QString()));
  dialoge.emplace_back(new archive::CFormatvorlage_neu(nullptr));
  dialoge.emplace_back(new archive::Formatvorlage_open(nullptr));
  for (auto& dialog : dialoge) {
    dialog->show();
    // findChildren searches the whole widget tree, so controls nested in group boxes or other
    // containers are collected too.
    std::vector<QWidget*> elemente;
    // The corner button and headers of a table belong to the table, not to the dialog.
    for (auto* k : dialog->findChildren<QAbstractButton*>())
      if (!qobject_cast<QAbstractItemView*>(k->parentWidget())) elemente.push_back(k);
    // QHeaderView derives from QAbstractItemView and is therefore found as well; the cast sorts it
    // out.
    for (auto* l : dialog->findChildren<QAbstractItemView*>())
      if (!qobject_cast<QHeaderView*>(l)) elemente.push_back(l);
    for (auto* e : dialog->findChildren<QLineEdit*>()) elemente.push_back(e);
    for (QWidget* e : elemente) {
      QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(e);
      // A null interface would crash the next line, so this check ends the whole test, while the
      // name checks below go on to the next control.
      ASSERT_NE(zugang, nullptr);
      const QString name = zugang->text(QAccessible::Name);
      // With an empty name there is nothing to print, so the message identifies the control by
      // dialog title, class and object name.
      EXPECT_FALSE(name.isEmpty()) << dialog->windowTitle().toStdString() << " " << e->metaObject()->className() << " "
                                   << e->objectName().toStdString();
      EXPECT_FALSE(name.contains(u'&')) << name.toStdString();
      // Qt separates a menu text from its shortcut by a tab character, so a tab in the name means
      // that the shortcut part was left in.
      EXPECT_FALSE(name.contains(u'\t')) << name.toStdString();
    }
    EXPECT_EQ(ohneKlarenNamen(dialog.get()).join(QStringLiteral(" | ")).toStdString(), "")
        << dialog->windowTitle().toStdString();
  }
}

// What is shown in the filter description and the data-directory line is what a reader hears,
// also after the filter changed.
TEST_F(Zugang, FilterbeschreibungUndVerzeichnisLesenSichWieAngezeigt) {
  // Two labels with different texts, so that the filter "Lager" fits one and not the other.
  speichere(legeTypAn("A.mdb", "Typ A", 2, 1), {{{"Lager"}}, {{"Einkauf"}}});
  archive::COpen oeffnen(nullptr);
  archive::CJahrgang_update jahrgang(nullptr, nullptr);
  // The element type is spelled out because the two pointers have different types and a bare
  // braced list could not be deduced.
  for (QDialog* dialog : std::initializer_list<QDialog*>{&oeffnen, &jahrgang}) {
    SCOPED_TRACE(dialog->windowTitle().toStdString());
    dialog->show();
    // The answer to the filter dialog is prepared before the click that opens it, because the
    // description is read as soon as that click returns.
    beiDialog([](QWidget* w) {
      w->findChild<QLineEdit*>()->setText(QStringLiteral("Lager"));
      w->findChild<QAbstractButton*>(QStringLiteral("1"))->click();
    });
    // Both dialogs have the same filter button and description, but under different numbers: 1008
    // and 1026 in COpen, 1009 and 1032 in CJahrgang_update.
    control<QAbstractButton>(*dialog, dialog == &oeffnen ? "1008" : "1009")->click();
    auto* beschreibung = control<QLabel>(*dialog, dialog == &oeffnen ? "1026" : "1032");
    // "alle" is the text without a filter. If it still stood here, the comparison below would pass
    // without a changed filter having been tested.
    ASSERT_NE(beschreibung->text(), QStringLiteral("alle"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(beschreibung)->text(QAccessible::Name), beschreibung->text());
    EXPECT_EQ(ohneKlarenNamen(dialog).join(QStringLiteral(" | ")).toStdString(), "");
  }
  auto* verzeichnis = control<QLabel>(oeffnen, "1093");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(verzeichnis)->text(QAccessible::Name).toStdString(),
            app::anwendung().datenVerzeichnis);
}

// Long type names tell the types apart only by their end: the Format column is as wide as the
// name, and the whole name is its tool tip and what a reader hears.
TEST_F(Zugang, LangeTypnamenBleibenGanz) {
  const std::string lang = "KESTRA 1690 Ordnerrücken breit lang 61 x 285 mm Karton weiß";
  speichere(legeTypAn("A.mdb", lang, 2, 2),
            {{{"Lager", "2026"}, {"0;0;0;;0; ", "2;0;0;;0; "}}});  // a year field: the year update lists it too
  archive::COpen oeffnen(nullptr);
  archive::CJahrgang_update jahrgang(nullptr, nullptr);
  for (archive::Archivlistendialog* dialog : std::initializer_list<archive::Archivlistendialog*>{&oeffnen, &jahrgang}) {
    SCOPED_TRACE(dialog->windowTitle().toStdString());
    dialog->show();
    QTableView* liste = dialog->liste();
    // Only one label is stored, so row 0 is its row; an empty list gives an invalid index and
    // stops the test here.
    const QModelIndex zelle = liste->model()->index(0, archive::spalteFormat);
    ASSERT_TRUE(zelle.isValid());
    const QString name = QString::fromStdString(lang);
    EXPECT_EQ(zelle.data(Qt::DisplayRole).toString(), name);
    EXPECT_EQ(zelle.data(Qt::ToolTipRole).toString(), name);
    // The width is measured in the list's own font. The column may be wider than the text, since
    // cells also have margins, but not narrower.
    EXPECT_GE(liste->columnWidth(archive::spalteFormat), liste->fontMetrics().horizontalAdvance(name));
    // If the column is made narrower later, the dots stand in the middle and the distinguishing
    // end of the name stays visible.
    EXPECT_EQ(liste->textElideMode(), Qt::ElideMiddle);
    QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(liste);
    ASSERT_NE(tabelle->tableInterface(), nullptr);
    // cellAt counts data rows without the header, so this is the same cell as zelle, now reached
    // the way a screen reader does.
    QAccessibleInterface* erste = tabelle->tableInterface()->cellAt(0, archive::spalteFormat);
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(erste->text(QAccessible::Name), name);
  }
}

// "Alle markieren" and the arrow keys leave the selected rows readable on the highlight.
TEST_F(Zugang, MarkierteZeilenBleibenLesbar) {
  speichere(legeTypAn("A.mdb", "Typ A", 2, 1), {{{"Lager"}}, {{"Einkauf"}}, {{"Vertrieb"}}});
  archive::COpen dialog(nullptr);
  dialog.show();
  dialog.activateWindow();
  // Qt paints a selection with other palette colours in an inactive window, so the window has to
  // be active before cells are measured.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* liste = control<QTableView>(dialog, "1004");
  // An ASSERT in this lambda leaves only the lambda; the test then goes on with the next case.
  auto pruefe = [&](const char* fall) {
    const QModelIndexList zeilen = liste->selectionModel()->selectedRows(archive::spalteFormat);
    ASSERT_FALSE(zeilen.isEmpty()) << fall;
    for (const QModelIndex& zeile : zeilen) {
      // The cell counts as readable when more than half of it shows the highlight and more than 10
      // points of text stand out from it.
      const Markierungsbild bild = markierteZelle(liste, zeile);
      EXPECT_GT(bild.anteilMarkierung, 0.5) << fall << " row " << zeile.row();
      EXPECT_GT(bild.textpunkte, 10) << fall << " row " << zeile.row();
    }
  };
  control<QAbstractButton>(dialog, "4")->click();
  pruefe("Alle markieren");
  // The key moves on from the state "Alle markieren" left behind, so the second check covers a
  // selection made by keyboard.
  QTest::keyClick(liste, Qt::Key_Down);
  pruefe("arrow key");
}

TEST_F(Zugang, ListenSindEinHaltDesTabulators) {
  // Thirty labels, "Schild 1" to "Schild 30", give the list many rows; a list that let Tab walk
  // through its cells would show it here.
  std::vector<GespeichertesSchild> viele;
  for (int i = 0; i < 30; ++i) viele.push_back({{"Schild " + std::to_string(i + 1)}});
  speichere(legeTypAn("A.mdb", "Typ A", 2, 1), viele);
  // The group file has to exist before the two dialogs that receive its path are built.
  archive::schreibeGruppendatei(pfad("Gruppen.ini"), {"Einkauf", "Lager"});
  std::vector<std::unique_ptr<QDialog>> dialoge;
  dialoge.emplace_back(new archive::COpen(nullptr));
  dialoge.emplace_back(new archive::CJahrgang_update(nullptr, nullptr));
  dialoge.emplace_back(new archive::CSchildTyp(app::anwendung().katalogDatei()));
  dialoge.emplace_back(new archive::CGruppe_auswahl(pfad("Gruppen.ini")));
  dialoge.emplace_back(new archive::CEditListeEingabe(QStringLiteral("Gruppe"), pfad("Gruppen.ini")));
  dialoge.emplace_back(new archive::CGruppen("Lager;", -1, ""));
  dialoge.emplace_back(new archive::CFormatvorlage_neu(nullptr));
  dialoge.emplace_back(new archive::Formatvorlage_open(nullptr));
  for (auto& dialog : dialoge) {
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get())) << dialog->windowTitle().toStdString();
    EXPECT_EQ(listenMitTabInnen(dialog.get()).join(QStringLiteral(" | ")).toStdString(), "")
        << dialog->windowTitle().toStdString();
    // Hidden again so that the next dialog is the only one open when it is activated.
    dialog->hide();
  }
}

}  // namespace
}  // namespace varnelo::test
