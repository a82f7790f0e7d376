#include "register/dialoge/CRegister_def.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/zustand/Programmzustand.h"
#include "controls/Beschriftung.h"
#include "controls/Dialogknoepfe.h"
#include "controls/Knopf.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "register/dialoge/CRegister_change.h"
#include "register/dialoge/Cneue_Registerserie.h"
#include "register/dialoge/Enginefehler.h"
#include "register/model/Registerserie.h"
#include "storage/Archivablage.h"
#include "storage/Registerstore.h"

namespace varnelo::registerserie {

namespace tn = platform::textnummer;

namespace {

// Entries 0 to 11 are the built-in alphabetical series.
constexpr int ersteEigeneSerie = 12;

}  // namespace

CRegister_def::CRegister_def(QWidget* eltern) : QDialog(eltern), datei_(app::anwendung().registerDatei()) {
  setObjectName(QStringLiteral("142"));
  setWindowTitle(QStringLiteral("Registerserien definieren"));
  auto* layout = new QVBoxLayout(this);

  serien_ = controls::beschriftetesFeld<QComboBox>(QStringLiteral("&Registerserien"), 1030, this, layout);

  auto* mitte = new QHBoxLayout;
  register_ = new QListWidget(this);
  register_->setObjectName(QStringLiteral("1007"));
  register_->setSelectionMode(QAbstractItemView::SingleSelection);
  register_->setAccessibleName(QStringLiteral("Register"));
  mitte->addWidget(register_, 1);

  auto* gruppen = new QVBoxLayout;
  auto* registerGruppe = new QGroupBox(QStringLiteral("Register"), this);
  auto* registerKnoepfe = new QVBoxLayout(registerGruppe);
  aendern_ = controls::knopf(QStringLiteral("&Ändern"), 1039, registerGruppe);
  registerKnoepfe->addWidget(aendern_);
  auto* serienGruppe = new QGroupBox(QStringLiteral("Registerserie"), this);
  auto* serienKnoepfe = new QVBoxLayout(serienGruppe);
  neu_ = controls::knopf(QStringLiteral("&Neu"), 1040, serienGruppe);
  loeschen_ = controls::knopf(QStringLiteral("&Löschen"), 1041, serienGruppe);
  serienKnoepfe->addWidget(neu_);
  serienKnoepfe->addWidget(loeschen_);
  gruppen->addWidget(registerGruppe);
  gruppen->addWidget(serienGruppe);
  gruppen->addStretch(1);
  mitte->addLayout(gruppen);
  layout->addLayout(mitte);
  // OK and "Abbrechen" only close: every change is written already.
  layout->addWidget(controls::dialogknoepfe(
      this, [this] { accept(); }, QStringLiteral("Registerserie_def.htm"), controls::Zweitknopf::Abbrechen));
  aendern_->setEnabled(false);
  loeschen_->setEnabled(false);

  connect(aendern_, &QPushButton::clicked, this, &CRegister_def::aendern);
  connect(neu_, &QPushButton::clicked, this, &CRegister_def::neu);
  connect(loeschen_, &QPushButton::clicked, this, &CRegister_def::loeschen);
  serienFuellen();
  connect(serien_, &QComboBox::currentIndexChanged, this, &CRegister_def::auswahlGeaendert);
}

void CRegister_def::serienFuellen() {
  std::vector<std::string> namen;
  mitEnginefehler([&] { storage::archivablage(datei_).listeRegisterserien(datei_, namen); });
  {
    const QSignalBlocker still(serien_);
    if (!namen.empty()) serien_->clear();
    for (const std::string& name : namen) serien_->addItem(QString::fromStdString(name));
    serien_->setCurrentIndex(serien_->count() > 0 ? 0 : -1);
  }
  auswahlGeaendert();
}

void CRegister_def::auswahlGeaendert() {
  register_->clear();
  // The buttons follow the selection first: an entry whose table is missing can still be
  // deleted when listing its registers fails.
  const bool eigene = serien_->currentIndex() >= ersteEigeneSerie;
  aendern_->setEnabled(eigene);
  loeschen_->setEnabled(eigene);
  if (serien_->currentIndex() >= 0) registerListen(serien_->currentText().toStdString());
}

void CRegister_def::registerListen(const std::string& serie) {
  std::vector<storage::Register> liste;
  mitEnginefehler([&] { storage::archivablage(datei_).listeRegister(datei_, serie, liste); });
  for (const storage::Register& r : liste) register_->addItem(QString::fromStdString(storage::registerText(r)));
}

void CRegister_def::neu() {
  Cneue_Registerserie dialog(datei_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  {
    // The new entry is selected itself: the first entry that merely begins with the new name
    // may be another series.
    const QSignalBlocker still(serien_);
    serien_->addItem(QString::fromStdString(dialog.name()));
    serien_->setCurrentIndex(serien_->count() - 1);
  }
  register_->clear();
  registerListen(dialog.name());
  aendern_->setEnabled(true);
  loeschen_->setEnabled(true);
}

void CRegister_def::aendern() {
  const int position = register_->currentRow();
  if (register_->selectedItems().isEmpty() || position < 0 || serien_->currentIndex() < 0) {
    platform::hinweis(tn::EintragMarkieren);
    return;
  }
  const std::string serie = serien_->currentText().toStdString();
  CRegister_change dialog(serie, datei_, position, this);
  if (dialog.exec() != QDialog::Accepted) return;
  register_->clear();
  registerListen(serie);
}

void CRegister_def::loeschen() {
  if (serien_->currentIndex() < ersteEigeneSerie) return;
  register_->clear();
  bool geloescht = false;
  const std::string serie = serien_->currentText().toStdString();
  if (!mitEnginefehler([&] { geloescht = storage::archivablage(datei_).loescheRegisterserie(datei_, serie); })) return;
  if (!geloescht) {
    platform::hinweis(tn::RegisterserieNichtGeloescht);
    return;
  }
  serienFuellen();
}

}  // namespace varnelo::registerserie
