#include "controls/Dialogknoepfe.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

namespace varnelo {
namespace {

class Doppelklick : public QObject {
 public:
  Doppelklick(QObject* eltern, std::function<void()> ok) : QObject(eltern), ok_(std::move(ok)) {}

  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::MouseButtonDblClick) {
      ok_();
      return true;
    }
    return QObject::eventFilter(objekt, ereignis);
  }

 private:
  std::function<void()> ok_;
};

}  // namespace

QWidget* dialogknoepfe(QDialog* dialog, std::function<void()> ok, std::function<void()> hilfe) {
  auto* zeile = new QWidget(dialog);
  auto* layout = new QHBoxLayout(zeile);
  layout->setContentsMargins(0, 0, 0, 0);
  auto knopf = [&](const char* nummer, const QString& text) {
    auto* k = new QPushButton(text, zeile);
    k->setObjectName(QString::fromLatin1(nummer));
    layout->addWidget(k);
    return k;
  };
  layout->addStretch();
  QPushButton* okKnopf = knopf("1", QStringLiteral("OK"));
  okKnopf->setDefault(true);
  QPushButton* schliessen = knopf("2", QStringLiteral("Schließen"));
  QPushButton* hilfeKnopf = knopf("1038", QStringLiteral("&Hilfe"));
  QObject::connect(okKnopf, &QPushButton::clicked, dialog, [ok = std::move(ok)] { ok(); });
  QObject::connect(schliessen, &QPushButton::clicked, dialog, &QDialog::reject);
  QObject::connect(hilfeKnopf, &QPushButton::clicked, dialog, [hilfe = std::move(hilfe)] { hilfe(); });
  return zeile;
}

void okBeiDoppelklick(QAbstractItemView* liste, std::function<void()> ok) {
  liste->viewport()->installEventFilter(new Doppelklick(liste, std::move(ok)));
}

}  // namespace varnelo
