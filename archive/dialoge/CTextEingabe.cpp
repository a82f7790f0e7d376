#include "archive/dialoge/CTextEingabe.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "controls/Dialogknoepfe.h"
#include "controls/Hilfeaufruf.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"

namespace varnelo::archive {

namespace tn = platform::textnummer;

CTextEingabe::CTextEingabe(const QString& titel, const QString& text, QWidget* eltern) : QDialog(eltern) {
  setObjectName(QStringLiteral("189"));
  setWindowTitle(titel);
  auto* layout = new QVBoxLayout(this);
  feld_ = new QLineEdit(this);
  feld_->setObjectName(QStringLiteral("1087"));
  feld_->setMaxLength(maxLaenge);
  feld_->setText(text);
  // The caption says what is asked for; it names the field too.
  feld_->setAccessibleName(titel);
  layout->addWidget(feld_);
  layout->addWidget(controls::dialogknoepfe(
      this, [this] { bestaetigen(); }, QStringLiteral("Text_eingabe.htm")));
  feld_->setFocus();
}

void CTextEingabe::bestaetigen() {
  if (feld_->text().isEmpty()) {
    platform::hinweis(tn::TextEingeben);
    return;
  }
  accept();
}

QString CTextEingabe::text() const { return feld_->text(); }

}  // namespace varnelo::archive
