/*
 * Builds the shared button row and wires it to its dialog: OK and help run the caller's functions,
 * while the close button rejects the dialog.
 */
#include "editor/Dialogknoepfe.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace varnelo {

QWidget* dialogknoepfe(QDialog* dialog, std::function<void()> ok, std::function<void()> hilfe) {
  auto* zeile = new QWidget(dialog);
  auto* layout = new QHBoxLayout(zeile);
  layout->setContentsMargins(0, 0, 0, 0);
  // The number becomes the object name, by which a button can be found independently of its text.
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
  // OK only runs the callback; closing the dialog is left to that callback. With the dialog as
  // context, the connection ends when the dialog is destroyed.
  QObject::connect(okKnopf, &QPushButton::clicked, dialog, [ok = std::move(ok)] { ok(); });
  QObject::connect(schliessen, &QPushButton::clicked, dialog, &QDialog::reject);
  QObject::connect(hilfeKnopf, &QPushButton::clicked, dialog, [hilfe = std::move(hilfe)] { hilfe(); });
  return zeile;
}

}  // namespace varnelo
