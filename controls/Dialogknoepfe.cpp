/*
 * Builds a dialog's button row and lets a list in the dialog act like the OK button. OK only runs
 * the callback it was given, so the dialog stays open until that callback closes it, while the
 * second button rejects the dialog directly. Choosing the starting row needs the list's model to
 * be set and filled first.
 */
#include "controls/Dialogknoepfe.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>

#include "controls/Knopf.h"

namespace varnelo::controls {
namespace {

class Doppelklick : public QObject {
 public:
  Doppelklick(QObject* eltern, std::function<void()> ok) : QObject(eltern), ok_(std::move(ok)) {}

  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::MouseButtonDblClick) {
      ok_();
      // Returning true keeps the double click from the view, which would otherwise handle it as
      // well.
      return true;
    }
    return QObject::eventFilter(objekt, ereignis);
  }

 private:
  std::function<void()> ok_;
};

}  // namespace

QWidget* dialogknoepfe(QDialog* dialog, std::function<void()> ok, const QString& hilfethema, Zweitknopf zweiter) {
  auto* zeile = new QWidget(dialog);
  auto* layout = new QHBoxLayout(zeile);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch();
  QPushButton* okKnopf = knopf(QStringLiteral("OK"), 1, zeile);
  okKnopf->setDefault(true);
  QPushButton* schliessen =
      knopf(zweiter == Zweitknopf::Abbrechen ? QStringLiteral("Abbrechen") : QStringLiteral("Schließen"), 2, zeile);
  QPushButton* hilfe = hilfeknopf(hilfethema, zeile);
  for (QPushButton* k : {okKnopf, schliessen, hilfe}) layout->addWidget(k);
  QObject::connect(okKnopf, &QPushButton::clicked, dialog, [ok = std::move(ok)] { ok(); });
  QObject::connect(schliessen, &QPushButton::clicked, dialog, &QDialog::reject);
  return zeile;
}

void okBeiDoppelklick(QAbstractItemView* liste, std::function<void()> ok) {
  // Mouse events arrive at the viewport, not at the list itself; the list, as parent, deletes the
  // filter.
  liste->viewport()->installEventFilter(new Doppelklick(liste, std::move(ok)));
}

void waehleAnfangszeile(QAbstractItemView* liste) {
  QItemSelectionModel* auswahl = liste->selectionModel();
  // Without a model there is no selection model; an empty list stays without a current row.
  if (!auswahl || !liste->model() || liste->model()->rowCount(liste->rootIndex()) == 0) return;
  const QModelIndexList gewaehlt = auswahl->selectedIndexes();
  const QModelIndex zeile = gewaehlt.isEmpty() ? liste->model()->index(0, 0, liste->rootIndex()) : gewaehlt.first();
  // ClearAndSelect leaves just this row selected, even when several were chosen before.
  auswahl->setCurrentIndex(zeile, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  liste->scrollTo(zeile);
}

}  // namespace varnelo::controls
