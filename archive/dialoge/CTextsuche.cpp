#include "archive/dialoge/CTextsuche.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/Beschriftung.h"
#include "controls/Dialogknoepfe.h"
#include "controls/Hilfeaufruf.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"

namespace varnelo::archive {

namespace tn = platform::textnummer;

CTextsuche::CTextsuche(QWidget* eltern) : QDialog(eltern) {
  setObjectName(QStringLiteral("141"));
  setWindowTitle(QStringLiteral("Textsuche"));
  auto* layout = new QVBoxLayout(this);
  auto* beschriftung = new QLabel(QStringLiteral("Bitte geben Sie einen &Text ein und drücken Sie auf OK!"), this);
  text_ = new QLineEdit(this);
  text_->setObjectName(QStringLiteral("1027"));
  text_->setMaxLength(Textsuche::maxLaenge);
  controls::beschrifte(beschriftung, text_);
  layout->addWidget(beschriftung);
  layout->addWidget(text_);

  auto ankreuzen = [&](const char* nummer, const QString& text) {
    auto* k = new QCheckBox(text, this);
    k->setObjectName(QString::fromLatin1(nummer));
    layout->addWidget(k);
    return k;
  };
  grossKlein_ = ankreuzen("1030", QStringLiteral("Groß- / Kleinschreibung beachten"));
  ganzesFeld_ = ankreuzen("1028", QStringLiteral("Ganzes &Feld"));
  vomAnfang_ = ankreuzen("1029", QStringLiteral("vom &Anfang des Feld"));
  vomAnfang_->setChecked(true);

  layout->addWidget(controls::dialogknoepfe(
      this, [this] { bestaetigen(); }, QStringLiteral("Textsuche.htm"), controls::Zweitknopf::Abbrechen));
  text_->setFocus();
}

void CTextsuche::bestaetigen() {
  if (text_->text().isEmpty()) {
    platform::hinweis(tn::TextEingeben);
    return;
  }
  suche_.text = text_->text().toStdString();
  suche_.grossKlein = grossKlein_->isChecked();
  suche_.ganzesFeld = ganzesFeld_->isChecked();
  suche_.vomAnfang = vomAnfang_->isChecked();
  accept();
}

}  // namespace varnelo::archive
