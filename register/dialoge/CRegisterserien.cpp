#include "register/dialoge/CRegisterserien.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/zustand/Programmzustand.h"
#include "controls/Dialogknoepfe.h"
#include "controls/Hilfeaufruf.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "register/dialoge/Enginefehler.h"
#include "register/model/Registerserie.h"
#include "storage/Archivablage.h"
#include "storage/Registerstore.h"

namespace varnelo::registerserie {

namespace tn = platform::textnummer;

CRegisterserien::CRegisterserien(const std::string& aktuelleSerie, QWidget* eltern) : QDialog(eltern) {
  setObjectName(QStringLiteral("138"));
  setWindowTitle(QStringLiteral("Registerserie zuweisen"));
  auto* layout = new QVBoxLayout(this);

  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("1019"));
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  liste_->setAccessibleName(QStringLiteral("Registerserien"));
  controls::okBeiDoppelklick(liste_, [this] { bestaetigen(); });
  layout->addWidget(liste_);

  auto* hinweise = new QGroupBox(this);
  hinweise->setAccessibleName(QStringLiteral("Hinweis"));
  auto* hinweisLayout = new QVBoxLayout(hinweise);
  hinweisLayout->addWidget(new QLabel(QStringLiteral("Am Bildschirm wird nur 1 Rückenschild angezeigt."), hinweise));
  hinweisLayout->addWidget(
      new QLabel(QStringLiteral("Beim Ausdruck werden dann die Rückenschilder erzeugt."), hinweise));
  layout->addWidget(hinweise);
  layout->addWidget(controls::dialogknoepfe(
      this, [this] { bestaetigen(); }, QStringLiteral("Registerserien.htm")));

  liste_->addItem(QStringLiteral("<keine>"));
  std::vector<std::string> serien;
  const std::string datei = app::anwendung().registerDatei();
  mitEnginefehler([&] { storage::archivablage(datei).listeRegisterserien(datei, serien); });
  for (const std::string& serie : serien) {
    liste_->addItem(QString::fromStdString(serie));
    if (!aktuelleSerie.empty() && serie == aktuelleSerie && liste_->selectedItems().isEmpty())
      liste_->setCurrentRow(liste_->count() - 1);
  }
  controls::waehleAnfangszeile(liste_);
}

void CRegisterserien::bestaetigen() {
  const QList<QListWidgetItem*> gewaehlt = liste_->selectedItems();
  if (gewaehlt.isEmpty()) {
    platform::hinweis(tn::EintragMarkieren);
    return;
  }
  const int index = liste_->row(gewaehlt.first());
  const std::string serie = index == 0 ? std::string() : gewaehlt.first()->text().toStdString();
  std::string text;
  if (!serie.empty() && !mitEnginefehler([&] { text = ersterRegisterText(app::anwendung().registerDatei(), serie); }))
    return;
  index_ = index;
  serie_ = serie;
  text_ = text;
  accept();
}

}  // namespace varnelo::registerserie
