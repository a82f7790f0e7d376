// Every control of the archive dialogs carries a plain accessible name (no "&", no shortcut
// part), so that screen readers and GUI test tools can name it.
#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QLineEdit>
#include <memory>

#include "Archivdaten.h"
#include "archive/Auswahlliste.h"
#include "archive/CEditListeEingabe.h"
#include "archive/CFormatvorlage_neu.h"
#include "archive/CGruppen.h"
#include "archive/CJahrgang_update.h"
#include "archive/COpen.h"
#include "archive/CTextEingabe.h"
#include "archive/CTextsuche.h"
#include "archive/Formatvorlage_open.h"

namespace varnelo::test {
namespace {

using Zugang = Archivmarke;

TEST_F(Zugang, JedesBedienelementHatEinenSchlichtenNamen) {
  legeTypAn("A.mdb", "Typ A", 2, 1);
  std::vector<std::unique_ptr<QWidget>> dialoge;
  dialoge.emplace_back(new archiv::COpen(nullptr));
  dialoge.emplace_back(new archiv::CJahrgang_update(nullptr, nullptr));
  dialoge.emplace_back(new archiv::CSchildTyp(anwendung().katalogDatei()));
  dialoge.emplace_back(new archiv::CGruppe_auswahl(pfad("Gruppen.ini")));
  dialoge.emplace_back(new archiv::CTextsuche());
  dialoge.emplace_back(new archiv::CGruppen("", -1, ""));
  dialoge.emplace_back(new archiv::CEditListeEingabe(QStringLiteral("Gruppe"), pfad("Gruppen.ini")));
  dialoge.emplace_back(new archiv::CTextEingabe(QStringLiteral("Texteingabe"), QString()));
  dialoge.emplace_back(new archiv::CFormatvorlage_neu(nullptr));
  dialoge.emplace_back(new archiv::Formatvorlage_open(nullptr));
  for (auto& dialog : dialoge) {
    dialog->show();
    std::vector<QWidget*> elemente;
    // The corner button and headers of a table belong to the table, not to the dialog.
    for (auto* k : dialog->findChildren<QAbstractButton*>())
      if (!qobject_cast<QAbstractItemView*>(k->parentWidget())) elemente.push_back(k);
    for (auto* l : dialog->findChildren<QAbstractItemView*>())
      if (!qobject_cast<QHeaderView*>(l)) elemente.push_back(l);
    for (auto* e : dialog->findChildren<QLineEdit*>()) elemente.push_back(e);
    for (QWidget* e : elemente) {
      QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(e);
      ASSERT_NE(zugang, nullptr);
      const QString name = zugang->text(QAccessible::Name);
      EXPECT_FALSE(name.isEmpty()) << dialog->windowTitle().toStdString() << " "
                                   << e->metaObject()->className() << " " << e->objectName().toStdString();
      EXPECT_FALSE(name.contains(u'&')) << name.toStdString();
      EXPECT_FALSE(name.contains(u'\t')) << name.toStdString();
    }
  }
}

}  // namespace
}  // namespace varnelo::test
