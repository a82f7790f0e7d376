/*
 * Takes setup from the background window through the product and medium checks to the wizard. Each
 * failed check shows its message, calls beenden and makes starten return false. The wizard
 * receives beenden as its callback, so both ways out stop the sound, drop the picture and emit
 * ende through one place.
 */
#include "Setupablauf.h"

#include <QApplication>
#include <filesystem>
#include <system_error>

#include "platform/desktop/Systemordner.h"
#include "platform/kern/Pfade.h"
#include "platform/meldungsdienst/Meldungsdienst.h"
#include "setup/assistent/CSetupWizard.h"
#include "setup/assistent/Hintergrundfenster.h"
#include "setup/assistent/Setupmeldungen.h"
#include "setup/assistent/Setupzustand.h"
#include "setup/assistent/Shelldienst.h"
#include "setup/kern/Produkt.h"
#include "setup/kern/Setuptexte.h"

namespace varnelo::setup {

Setupablauf::Setupablauf(std::string medienOrdner) : medium_(platform::mitTrenner(std::move(medienOrdner))) {}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// declares those classes. The wizard is the last of these members and is destroyed first, before
// the state and the window it uses.
Setupablauf::~Setupablauf() = default;

bool Setupablauf::starten() {
  hintergrund_ = std::make_unique<Hintergrundfenster>(text(105));
  hintergrund_->show();

  const auto produkt = waehleProdukt(medium_);
  if (!produkt) {
    platform::meldungen().hinweis(text(107), QStringLiteral("Setup"));
    beenden();
    return false;
  }
  Setupkonfiguration konfiguration(medium_, *produkt);
  if (!konfiguration.vorhanden()) {
    meldeHinweis(236, 216);
    beenden();
    return false;
  }
  if (const std::string zuLang = konfiguration.zuLang(); !zuLang.empty()) {
    platform::meldungen().fehler(QString::fromStdString(zuLang), text(216));
    beenden();
    return false;
  }
  // The Windows folder always exists on Windows; its stand-in is made on first use.
  std::error_code fehler;
  // The error_code overload does not throw, so start-up continues even if the folder cannot be
  // made.
  std::filesystem::create_directories(platform::windowsOrdner(), fehler);

  // The state receives a copy, so konfiguration is still usable for the picture below.
  zustand_ = std::make_unique<Setupzustand>(konfiguration);
  hintergrund_->ladeBild(QString::fromStdString(konfiguration.hintergrundBild()));
  assistent_ = std::make_unique<CSetupWizard>(
      *zustand_, [this] { beenden(); }, hintergrund_.get());
  assistent_->setWindowFlag(Qt::Dialog);
  assistent_->show();
  return true;
}

void Setupablauf::beenden() {
  // A repeated call returns here, so ende is emitted at most once.
  if (beendet_) return;
  beendet_ = true;
  shell().stoppeKlang();
  if (hintergrund_) hintergrund_->gibBildFrei();
  emit ende();
}

}  // namespace varnelo::setup
