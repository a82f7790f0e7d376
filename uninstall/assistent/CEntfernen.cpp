#include "CEntfernen.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

#include "platform/meldungsdienst/Meldungsdienst.h"
#include "uninstall/kern/Deinstallationstexte.h"

namespace varnelo::uninstall {

CEntfernen::CEntfernen(const Deinstallation& deinstallation)
    : Deinstallationsseite(311, 2), deinstallation_(deinstallation) {
  auto* rahmen = new QGroupBox(this);
  rahmen->setObjectName(QStringLiteral("500"));
  auto* spalte = new QVBoxLayout(rahmen);
  auto* kopf = new QHBoxLayout;
  auto* symbol = new QLabel(rahmen);
  symbol->setObjectName(QStringLiteral("142"));
  symbol->setPixmap(style()->standardIcon(QStyle::SP_TrashIcon).pixmap(32, 32));
  symbol->setAccessibleName(QStringLiteral("Symbol"));
  kopf->addWidget(symbol);
  auto* name = new QLabel(text(116), rahmen);
  name->setObjectName(QStringLiteral("100"));
  name->setAccessibleName(name->text());
  kopf->addWidget(name, 1);
  spalte->addLayout(kopf);

  // The captions and their values are texts of their own: a reader hears each as it stands
  // on screen. (A value tied to its caption as buddy would be heard as the caption while it
  // is empty.)
  auto* ordnerReihe = new QHBoxLayout;
  auto* ordnerLabel = new QLabel(text(111), rahmen);
  ordnerLabel->setObjectName(QStringLiteral("301"));
  ordner_ = new QLabel(rahmen);
  ordner_->setObjectName(QStringLiteral("1015"));
  ordnerReihe->addWidget(ordnerLabel);
  ordnerReihe->addWidget(ordner_, 1);
  spalte->addLayout(ordnerReihe);

  auto* dateiReihe = new QHBoxLayout;
  auto* dateiLabel = new QLabel(text(144), rahmen);
  dateiLabel->setObjectName(QStringLiteral("102"));
  datei_ = new QLabel(rahmen);
  datei_->setObjectName(QStringLiteral("105"));
  dateiReihe->addWidget(dateiLabel);
  dateiReihe->addWidget(datei_, 1);
  spalte->addLayout(dateiReihe);

  fortschritt_ = new platform::Fortschrittsfeld(104, rahmen);
  spalte->addWidget(fortschritt_);
  inhalt()->addWidget(rahmen);
  inhalt()->addStretch();
}

void CEntfernen::initializePage() {
  platform::zentriere(wizard());
  ordner_->setText(QString::fromStdString(deinstallation_.installationsOrdner()));
}

bool CEntfernen::validatePage() {
  if (entfernt_) return true;
  if (!platform::meldungen().frageMit(textMit(146, {ordner_->text()}), text(138),
                                      platform::Meldungsdienst::Symbol::Ausrufezeichen))
    return false;
  entferne();
  return true;
}

void CEntfernen::entferne() {
  band()->setzeText(text(3));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The libraries of the database engine that would be unregistered here exist only on
  // Windows installations of that engine; this system has none.
  const long anzahl = deinstallation_.dateiAnzahl();
  platform::Fortschrittsbalken balken(anzahl, fortschritt_->innenBreite());
  deinstallation_.loescheDateien(
      [this](const std::string& name) {
        datei_->setText(QString::fromStdString(name));
        datei_->repaint();
      },
      [this, &balken] { fortschritt_->setzeBreite(balken.naechsteBreite()); });
  deinstallation_.entferneOrdner();
  deinstallation_.loescheEinstellungsdateien();
  deinstallation_.loescheDesktopVerknuepfung();
  QApplication::restoreOverrideCursor();
  if (!deinstallation_.entferneGruppe()) platform::meldungen().hinweis(text(150), text(149));
  // The menu and desktop folders that setup made are empty only now.
  deinstallation_.entferneOrdner();
  entfernt_ = true;
}

}  // namespace varnelo::uninstall
