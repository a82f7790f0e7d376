#include "register/dialoge/CRegister_change.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <type_traits>

#include "controls/Beschriftung.h"
#include "controls/Dialogknoepfe.h"
#include "register/dialoge/Enginefehler.h"
#include "storage/Archivablage.h"
#include "storage/Registerstore.h"

namespace varnelo::registerserie {

CRegister_change::CRegister_change(std::string serie, std::string registerDatei, int position, QWidget* eltern)
    : QDialog(eltern), serie_(std::move(serie)), datei_(std::move(registerDatei)), position_(position) {
  setObjectName(QStringLiteral("145"));
  setWindowTitle(QStringLiteral("Register ändern"));
  auto* layout = new QVBoxLayout(this);
  auto* raster = new QGridLayout;
  // Each caption comes before its field, so that a reader meets them in the order shown. An
  // edit field is named by its caption; the old values are texts and read as they show, their
  // captions labelling them.
  auto zeile = [&](int reihe, const QString& beschriftung, auto* feld, const char* nummer) {
    auto* text = new QLabel(beschriftung, this);
    feld->setParent(this);
    feld->setObjectName(QString::fromLatin1(nummer));
    if constexpr (std::is_same_v<decltype(feld), QLabel*>) text->setBuddy(feld);
    else controls::beschrifte(text, feld);
    raster->addWidget(text, reihe, 0);
    raster->addWidget(feld, reihe, 1);
    return feld;
  };
  auto* vonAlt = zeile(0, QStringLiteral("Von (alt)"), new QLabel, "1031");
  auto* bisAlt = zeile(1, QStringLiteral("Bis (alt)"), new QLabel, "1032");
  von_ = zeile(2, QStringLiteral("&Von (neu)"), new QLineEdit, "1008");
  bis_ = zeile(3, QStringLiteral("&Bis (neu)"), new QLineEdit, "1009");
  von_->setMaxLength(12);
  bis_->setMaxLength(12);
  layout->addLayout(raster);
  layout->addWidget(controls::dialogknoepfe(
      this, [this] { bestaetigen(); }, QStringLiteral("Register_change.htm"), controls::Zweitknopf::Abbrechen));

  storage::Register alt;
  mitEnginefehler([&] { storage::archivablage(datei_).leseRegister(datei_, serie_, position_, alt); });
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
        storage::archivablage(datei_).schreibeRegister(datei_, serie_, position_, von_->text().toStdString(),
                                                       bis_->text().toStdString());
      }))
    accept();
}

}  // namespace varnelo::registerserie
