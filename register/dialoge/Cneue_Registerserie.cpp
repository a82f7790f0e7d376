#include "register/dialoge/Cneue_Registerserie.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <ctime>

#include "controls/Beschriftung.h"
#include "controls/Dialogknoepfe.h"
#include "platform/kern/Zahlen.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "register/dialoge/Enginefehler.h"
#include "register/model/Registerserie.h"
#include "storage/Archivablage.h"
#include "storage/Registerstore.h"

namespace varnelo::registerserie {

namespace tn = platform::textnummer;

Cneue_Registerserie::Cneue_Registerserie(std::string registerDatei, QWidget* eltern)
    : QDialog(eltern), datei_(std::move(registerDatei)) {
  setObjectName(QStringLiteral("144"));
  setWindowTitle(QStringLiteral("neue Registerserie"));
  auto* layout = new QVBoxLayout(this);
  auto* erklaerung = new QLabel(
      QStringLiteral("Bitte geben Sie einen Namen für die neue Registerserie, und die Anzahl der Register an.\n"
                     "Drücken sie dann OK"),
      this);
  erklaerung->setWordWrap(true);
  layout->addWidget(erklaerung);

  auto* felder = new QFormLayout;
  nameFeld_ = new QLineEdit(this);
  nameFeld_->setObjectName(QStringLiteral("1008"));
  nameFeld_->setMaxLength(25);
  anzahlFeld_ = new QLineEdit(this);
  anzahlFeld_->setObjectName(QStringLiteral("1009"));
  anzahlFeld_->setMaxLength(3);
  anzahlFeld_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), anzahlFeld_));
  auto* nameBeschriftung = new QLabel(QStringLiteral("&Name:"), this);
  auto* anzahlBeschriftung = new QLabel(QStringLiteral("&Anzahl:"), this);
  controls::beschrifte(nameBeschriftung, nameFeld_);
  controls::beschrifte(anzahlBeschriftung, anzahlFeld_);
  felder->addRow(nameBeschriftung, nameFeld_);
  felder->addRow(anzahlBeschriftung, anzahlFeld_);
  layout->addLayout(felder);
  layout->addWidget(controls::dialogknoepfe(
      this, [this] { bestaetigen(); }, QStringLiteral("NeueRegisterserie.htm"), controls::Zweitknopf::Abbrechen));
  nameFeld_->setFocus();
}

void Cneue_Registerserie::bestaetigen() {
  const std::string name = nameFeld_->text().toStdString();
  if (name.empty()) {
    platform::hinweis(tn::TextEingeben);
    return;
  }
  if (anzahlFeld_->text().isEmpty()) {
    anzahlFeld_->setFocus();
    return;
  }
  const int anzahl = static_cast<int>(platform::leseGanzzahl(anzahlFeld_->text().toStdString()));
  mitEnginefehler([&] {
    // Every lookup finds the first entry of a name, so a second entry of a name that exists
    // (with any count, 0 included) could never be reached: it is refused.
    int vorhanden = 0;
    if (storage::archivablage(datei_).leseRegisterAnzahl(datei_, name, vorhanden)) {
      platform::hinweis(tn::AndererName);
      return;
    }
    const std::string tabelle = neuerRegisterTabellenname(datei_, std::time(nullptr));
    legeRegisterserieAn(datei_, tabelle, name, anzahl);
    name_ = name;
    tabelle_ = tabelle;
    anzahl_ = anzahl;
    accept();
  });
}

}  // namespace varnelo::registerserie
