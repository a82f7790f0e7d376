#include "register/CRegister_change.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editor/Beschriftung.h"
#include "register/Dialogteile.h"
#include "storage/Registerstore.h"

namespace varnelo {

CRegister_change::CRegister_change(std::string serie, std::string registerDatei, int position, QWidget* eltern)
    : QDialog(eltern), serie_(std::move(serie)), datei_(std::move(registerDatei)), position_(position) {
  setObjectName(QStringLiteral("145"));
  setWindowTitle(QStringLiteral("Register ändern"));
  auto* layout = new QVBoxLayout(this);
  auto* raster = new QGridLayout;
  // An edit field is named by its caption; the old values are texts and read as they show,
  // their captions labelling them.
  auto zeile = [&](int reihe, const QString& beschriftung, QWidget* feld) {
    auto* text = new QLabel(beschriftung, this);
    if (qobject_cast<QLabel*>(feld)) text->setBuddy(feld);
    else beschrifte(text, feld);
    raster->addWidget(text, reihe, 0);
    raster->addWidget(feld, reihe, 1);
  };
  auto* vonAlt = new QLabel(this);
  vonAlt->setObjectName(QStringLiteral("1031"));
  auto* bisAlt = new QLabel(this);
  bisAlt->setObjectName(QStringLiteral("1032"));
  von_ = new QLineEdit(this);
  von_->setObjectName(QStringLiteral("1008"));
  von_->setMaxLength(12);
  bis_ = new QLineEdit(this);
  bis_->setObjectName(QStringLiteral("1009"));
  bis_->setMaxLength(12);
  zeile(0, QStringLiteral("Von (alt)"), vonAlt);
  zeile(1, QStringLiteral("Bis (alt)"), bisAlt);
  zeile(2, QStringLiteral("&Von (neu)"), von_);
  zeile(3, QStringLiteral("&Bis (neu)"), bis_);
  layout->addLayout(raster);
  layout->addWidget(knoepfeMitAbbrechen(this, [this] { bestaetigen(); }, QStringLiteral("Register_change.htm")));

  storage::Register alt;
  mitEnginefehler([&] { storage::leseRegister(datei_, serie_, position_, alt); });
  // Plain text: a register reads exactly as stored, never as markup.
  vonAlt->setTextFormat(Qt::PlainText);
  bisAlt->setTextFormat(Qt::PlainText);
  vonAlt->setText(QString::fromStdString(alt.von));
  bisAlt->setText(QString::fromStdString(alt.bis));
  von_->setText(QString::fromStdString(alt.von));
  bis_->setText(QString::fromStdString(alt.bis));
  von_->setFocus();
}

void CRegister_change::bestaetigen() {
  if (von_->text().isEmpty()) return;
  // The texts are stored as typed, blanks included; the write's result does not keep the dialog.
  if (mitEnginefehler([&] {
        storage::schreibeRegister(datei_, serie_, position_, von_->text().toStdString(),
                                  bis_->text().toStdString());
      }))
    accept();
}

}  // namespace varnelo
