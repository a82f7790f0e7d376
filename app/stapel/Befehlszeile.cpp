#include "app/stapel/Befehlszeile.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/stapel/Aufrufart.h"
#include "app/stapel/Druckaufruf.h"
#include "app/stapel/Listenaufruf.h"
#include "app/stapel/Schildtypexport.h"
#include "app/stapel/Schildtypimport.h"
#include "app/stapel/Stapelausgabe.h"
#include "app/stapel/Umzugsaufruf.h"
#include "app/start/Hilfeoption.h"
#include "editor/model/Anwendungszustand.h"
#include "platform/desktop/Installationsdatei.h"
#include "platform/desktop/Paketinstallation.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "storage/Katalogabgleich.h"
#include "storage/Passwort.h"

namespace varnelo::app {

namespace tn = platform::textnummer;

namespace {

// The option of every mode.
constexpr Aufrufoption datenOption = {.name = "--data", .pfad = true};

// Paths on the command line are the caller's, relative to his current folder, not to the
// program folder that the settings files are found from.
void alsPfadDesAufrufers(std::string& wert) {
  if (wert.empty() || platform::istAbsolut(wert)) return;
  std::error_code f;
  const auto absolut = std::filesystem::absolute(wert, f);
  if (!f) wert = absolut.string();
}

// One parser for every call: it knows the options of every mode, so that a mode's option in
// another mode's call is named as not belonging there rather than as unknown. The message of a
// wrong call, or none.
std::optional<QString> lies(int argc, char** argv, const std::vector<Aufrufart*>& arten, Aufrufwerte& werte) {
  std::vector<Aufrufoption> optionen = {datenOption};
  for (const Aufrufart* art : arten)
    for (const Aufrufoption& option : art->optionen()) optionen.push_back(option);
  bool ausschliessendeGegeben = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    const auto bekannt =
        std::find_if(optionen.begin(), optionen.end(), [&](const Aufrufoption& o) { return option == o.name; });
    if (bekannt != optionen.end() && bekannt->ausschliessend) {
      if (ausschliessendeGegeben) return text(tn::UnbekannteOption, option);
      ausschliessendeGegeben = true;
    }
    if (bekannt == optionen.end()) return text(tn::UnbekannteOption, option);
    if (!bekannt->mitWert) {
      werte[option] = "1";
      continue;
    }
    if (i + 1 >= argc) return text(tn::OptionOhneWert, option);
    werte[option] = argv[++i];
    if (!bekannt->zweiterWert) {
      if (bekannt->pfad) alsPfadDesAufrufers(werte[option]);
      continue;
    }
    if (i + 1 >= argc || argv[i + 1][0] == '-') return platform::zeichenkette(bekannt->ohneZweitenWert);
    std::string& zweiter = werte[bekannt->zweiterWert] = argv[++i];
    if (bekannt->pfad) alsPfadDesAufrufers(zweiter);
  }
  return std::nullopt;
}

// The options of the other modes that `art` does not take, in the order of the modes.
std::vector<std::string> fremdeOptionen(const Aufrufart& art, const std::vector<Aufrufart*>& arten) {
  std::vector<std::string> eigene = {datenOption.name}, fremde;
  for (const Aufrufoption& option : art.optionen()) eigene.push_back(option.name);
  for (const Aufrufart* andere : arten)
    for (const Aufrufoption& option : andere->optionen())
      if (std::find(eigene.begin(), eigene.end(), option.name) == eigene.end() &&
          std::find(fremde.begin(), fremde.end(), option.name) == fremde.end())
        fremde.push_back(option.name);
  return fremde;
}

// The data directory and the database password as the program finds them at start-up; the
// exit code of a data problem, or 0.
// The data directory and the database password as the program finds them at start-up.
int datenverzeichnisBestimmen(const Aufrufwerte& werte, bool installierteLesen, editor::Anwendungszustand& app) {
  app.programmOrdner = platform::programmOrdner();
  const platform::Installationsdatei installation(app.installationsDatei());
  if (const std::string zuLang = editor::uebernimmPasswort(installation); !zuLang.empty()) {
    Fehlerausgabe::schreibe(QString::fromStdString(zuLang));
    return 1;
  }
  std::string daten = wert(werte, datenOption.name);
  if (daten.empty()) daten = installation.datenVerzeichnis();
  // The package's installed data are the template of every new user's data directory: no call
  // names them to work in (reading from them is the fallback below, for the batch print only).
  if (platform::istInstallierteDatenEinesPakets(daten, app.programmOrdner)) {
    platform::hinweis(tn::InstallierteDaten, QStringList{QString::fromStdString(daten),
                                                         QString::fromStdString(platform::benutzerDatenVerzeichnis())});
    return 1;
  }
  if (daten.empty()) {
    daten = platform::vorgabeDatenVerzeichnisVon(app.programmOrdner);
    // A package installation whose user has no data directory yet prints from the installed
    // data; labels are never stored there, nor an archive moved.
    if (installierteLesen && !platform::ordnerExistiert(daten))
      daten = platform::installierteDatenVon(app.programmOrdner);
  }
  if (!platform::ordnerExistiert(daten)) {
    Fehlerausgabe::schreibe(text(tn::DatenverzeichnisFehlt, daten));
    return 1;
  }
  app.datenVerzeichnis = platform::mitTrenner(daten);
  // As at the window's start: a package update's label types reach the user's data directory.
  if (platform::istPaketinstallation(app.programmOrdner) &&
      !platform::istInstallierteDatenEinesPakets(app.datenVerzeichnis, app.programmOrdner))
    storage::gleicheKatalogAb(platform::installierteDatenVon(app.programmOrdner), app.datenVerzeichnis);
  return 0;
}

}  // namespace

int befehlszeileAusfuehren(int argc, char** argv) {
  // The help text needs neither fonts nor a platform: it is printed before either starts.
  if (fragtNachHilfe(argc, argv)) {
    const QString hilfe = platform::zeichenkette(tn::AufrufDruck) + QStringLiteral("\n\n") +
                          platform::zeichenkette(tn::AufrufUmzug) + QStringLiteral("\n\n") +
                          platform::zeichenkette(tn::AufrufSchildtyp);
    std::printf("%s\n", mitAufrufname(hilfe.toStdString(), argv[0]).c_str());
    return 0;
  }
  if (fragtNachVersion(argc, argv)) {
    std::printf("Varnelo %s\n", VARNELO_VERSION);
    return 0;
  }
  Fehlerausgabe ausgabe;
  qInstallMessageHandler(qtMeldung);

  // The modes, asked in this order whether a call is theirs; the batch print takes the rest.
  Schildtypimportaufruf typImport;
  Schildtypexportaufruf typExport;
  Umzugsaufruf umzug;
  Listenaufruf liste;
  Druckaufruf druck;
  const std::vector<Aufrufart*> arten = {&typImport, &typExport, &umzug, &liste, &druck};

  Aufrufwerte werte;
  std::optional<QString> falsch = lies(argc, argv, arten, werte);
  Aufrufart& art = **std::find_if(arten.begin(), arten.end(), [&](const Aufrufart* a) { return a->istGemeint(werte); });
  art.setzeFremdeOptionen(fremdeOptionen(art, arten));
  if (!falsch) falsch = art.pruefe(werte);
  if (falsch) {
    Fehlerausgabe::schreibe(*falsch);
    return 2;
  }
  editor::Anwendungszustand app;
  if (const int fehler = datenverzeichnisBestimmen(werte, art.liestInstallierteDaten(), app)) return fehler;
  return art.ausfuehren(argc, argv, app);
}

}  // namespace varnelo::app
