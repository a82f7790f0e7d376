/*
 * Builds the About box entirely in its constructor: icon on the left, title and version in the
 * middle, OK on the right. No widget is kept in a member, because nothing changes after
 * construction and Qt deletes the children together with the dialog.
 */
#include "CInfo.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "Versionsnummer.h"
#include "controls/Hilfeaufruf.h"
#include "controls/Knopf.h"

namespace varnelo::app {

// VARNELO_VERSION has to expand to a string literal, since QStringLiteral builds its text at
// compile time.
QString programmVersion() { return QStringLiteral(VARNELO_VERSION); }

CInfo::CInfo(const QString& programmTitel, QWidget* eltern, QIcon symbol) : QDialog(eltern) {
  setObjectName(QStringLiteral("9998"));
  setWindowTitle(QStringLiteral("Info"));
  controls::setzeHilfeseite(this, QStringLiteral("Info.htm"));
  if (symbol.isNull()) symbol = QApplication::windowIcon();

  auto* bild = new QLabel(this);
  bild->setObjectName(QStringLiteral("Symbol"));
  // The application may have no window icon either; the label then simply stays empty.
  if (!symbol.isNull()) bild->setPixmap(symbol.pixmap(32, 32));

  auto* titel = new QLabel(programmTitel, this);
  titel->setObjectName(QStringLiteral("308"));
  auto* versionText = new QLabel(QStringLiteral("Version"), this);
  versionText->setObjectName(QStringLiteral("310"));
  auto* version = new QLabel(programmVersion(), this);
  version->setObjectName(QStringLiteral("409"));
  // The version can be selected, so that it can be quoted.
  version->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  auto* ok = controls::knopf(QStringLiteral("OK"), 1, this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* texte = new QGridLayout;
  // The title spans both columns, so a long one does not push the version number away from its
  // caption.
  texte->addWidget(titel, 0, 0, 1, 2);
  texte->addWidget(versionText, 1, 0);
  texte->addWidget(version, 1, 1);
  texte->setColumnStretch(1, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(bild, 0, Qt::AlignTop);
  layout->addLayout(texte, 1);
  layout->addWidget(ok, 0, Qt::AlignTop);
}

}  // namespace varnelo::app
