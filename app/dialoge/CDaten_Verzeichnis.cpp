#include "CDaten_Verzeichnis.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "Datenbaum.h"
#include "Ordnerwahl.h"
#include "platform/desktop/Installationsdatei.h"
#include "platform/programmtexte/Meldungen.h"
#include "controls/Knopf.h"
#include "platform/kern/Ini.h"
#include "platform/desktop/Netzlaufwerk.h"
#include "platform/desktop/Paketinstallation.h"
#include "platform/kern/Pfade.h"

namespace varnelo::app {
namespace {

// The folder text is held like a 512-character buffer.
constexpr int ordnerPuffer = 512;

}  // namespace

CDaten_Verzeichnis::CDaten_Verzeichnis(std::string programmOrdner, std::string installationsDatei,
                                       QWidget* eltern)
    : QDialog(eltern),
      programmOrdner_(platform::mitTrenner(std::move(programmOrdner))),
      installationsDatei_(std::move(installationsDatei)) {
  setObjectName(QStringLiteral("192"));
  setWindowTitle(QStringLiteral("Daten-Verzeichnis"));

  auto* hinweisText = new QLabel(
      QStringLiteral("Stellen Sie hier das Daten-Verzeichins ein, in dem Ihre Daten liegen."), this);
  hinweisText->setWordWrap(true);

  // The examples show the forms a folder takes here: a mounted share of a file server, or a
  // folder on this computer.
  auto* beispiele = new QGridLayout;
  beispiele->addWidget(new QLabel(QStringLiteral("File-Server:"), this), 0, 0);
  beispiele->addWidget(new QLabel(QStringLiteral("/mnt/Computername/FreigabeName/Data"), this), 0, 1);
  beispiele->addWidget(new QLabel(QStringLiteral("Einzel PC:"), this), 1, 0);
  beispiele->addWidget(new QLabel(QStringLiteral("/Verzeichnisname/Data"), this), 1, 1);
  beispiele->setColumnStretch(1, 1);

  const Ordnerzeile ordnerZeile = baueOrdnerzeile(this);
  ordner_ = ordnerZeile.ordner;

  fortschritt_ = new QProgressBar(this);
  fortschritt_->setObjectName(QStringLiteral("1167"));
  fortschritt_->setRange(0, 100);
  fortschritt_->setValue(0);
  fortschritt_->setTextVisible(false);
  fortschritt_->setAccessibleName(QStringLiteral("Fortschritt des Kopierens"));

  auto* uebernehmenKnopf =
      controls::knopf(QStringLiteral("&Übernehmen"), 1, this, controls::Eingabetaste::NurVorgabeknopf);
  uebernehmenKnopf->setDefault(true);
  auto* spaeterKnopf =
      controls::knopf(QStringLiteral("Einstellung später vornehmen"), 2, this, controls::Eingabetaste::NurVorgabeknopf);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  knoepfe->addWidget(uebernehmenKnopf);
  knoepfe->addWidget(spaeterKnopf);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hinweisText);
  layout->addLayout(beispiele);
  layout->addLayout(ordnerZeile.zeile);
  layout->addWidget(fortschritt_);
  layout->addLayout(knoepfe);

  connect(uebernehmenKnopf, &QPushButton::clicked, this, &CDaten_Verzeichnis::uebernehmen);
  connect(spaeterKnopf, &QPushButton::clicked, this, &QDialog::reject);

  std::string pfad = platform::Installationsdatei(installationsDatei_).datenVerzeichnis();
  if (pfad.empty()) pfad = platform::vorgabeDatenVerzeichnisVon(programmOrdner_);
  ordner_->setText(QString::fromStdString(pfad));
}

QString CDaten_Verzeichnis::gewaehlterOrdner() const { return ordner_->text(); }

std::string CDaten_Verzeichnis::installierteDaten() const { return platform::installierteDatenVon(programmOrdner_); }

void CDaten_Verzeichnis::uebernehmen() {
  std::string ordner = ordner_->text().left(ordnerPuffer - 1).toStdString();
  if (ordner.empty()) {
    platform::hinweis(136);
    return;
  }
  ordner = platform::mitTrenner(ordner);
  if (!platform::dateiExistiert(platform::findeOhneGrossKlein(ordner + "register.mdb"))) {
    if (!platform::frage(1233)) return;
    kopiereDaten(ordner);
  }
  platform::Installationsdatei(installationsDatei_).schreibeDatenPfad(ordner);
  datenVerzeichnis_ = ordner;
  accept();
}

void CDaten_Verzeichnis::kopiereDaten(const std::string& ziel) {
  const std::string quelle = platform::findeOhneGrossKlein(installierteDaten());
  fortschritt_->setRange(0, zaehleEintraege(quelle));
  fortschritt_->setValue(0);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The offered folder of a new user does not exist yet.
  std::error_code fehler;
  std::filesystem::create_directories(ziel, fehler);
  kopiereDatenbaum(quelle, ziel, [this] {
    // The bar stops at its end; the steps may outnumber the counted entries.
    if (fortschritt_->value() < fortschritt_->maximum()) fortschritt_->setValue(fortschritt_->value() + 1);
  });
  QApplication::restoreOverrideCursor();
}

}  // namespace varnelo::app
