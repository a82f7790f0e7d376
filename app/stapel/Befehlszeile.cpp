#include "app/stapel/Befehlszeile.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "app/stapel/Laufzeitordner.h"
#include "app/start/Hilfeoption.h"
#include "editor/liste/Listenimport.h"
#include "editor/model/Anwendungszustand.h"
#include "editor/model/Archivort.h"
#include "editor/model/Schildtypsuche.h"
#include "platform/desktop/Installationsdatei.h"
#include "platform/desktop/Paketinstallation.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "printing/model/Codehinweise.h"
#include "printing/model/Stapeldruck.h"
#include "storage/Servermodul.h"
#include "storage/Datenbank.h"
#include "storage/Katalogabgleich.h"
#include "storage/Passwort.h"

namespace varnelo::app {
namespace {

// Without a window every message goes to the standard error output.
class Fehlerausgabe : public platform::Meldungsdienst {
 public:
  Fehlerausgabe() { setzeMeldungsdienst(this); }
  ~Fehlerausgabe() override { platform::setzeMeldungsdienst(nullptr); }
  void hinweis(const QString& text, const QString&) override { schreibe(text); }
  bool frage(const QString& text, const QString&) override {
    schreibe(text);
    return false;
  }
  void fehler(const QString& text, const QString&) override { schreibe(text); }
  static void schreibe(const QString& text) { std::fprintf(stderr, "%s\n", text.toUtf8().constData()); }
};

// Standard error carries the German messages of this program alone: Qt's own notes (a missing
// runtime folder, a font it substitutes) are in English and say nothing the user can act on.
// Its critical and fatal messages still go out.
void qtMeldung(QtMsgType art, const QMessageLogContext&, const QString& text) {
  if (art == QtCriticalMsg || art == QtFatalMsg) std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

QString text(int nummer, const std::string& einsetzen) {
  return platform::zeichenkette(nummer, QString::fromStdString(einsetzen));
}

int falsch(const QString& meldung) {
  Fehlerausgabe::schreibe(meldung);
  return 2;
}

// Each label type as it is done, so that a long move shows how far it got.
int archivUmziehen(const std::string& daten, bool aufServer) {
  const std::string server = editor::archivserverVon(daten);
  if (server.empty()) {
    Fehlerausgabe::schreibe(text(4128, daten));
    return 1;
  }
  // Label types by the names the catalogue shows; the file only where that name does not tell
  // them apart (or the catalogue has no name for it).
  std::map<std::string, std::string> namen;
  std::map<std::string, int> gleichnamige;
  auto anzeigename = [&](const std::string& datei) {
    const auto it = namen.find(editor::schildtypschluessel(datei));
    if (it == namen.end()) return QString::fromStdString(datei);
    if (gleichnamige[it->second] > 1) return QString::fromStdString(it->second + " (" + datei + ")");
    return QString::fromStdString(it->second);
  };
  auto zeige = [&](const storage::Umzugsposten& p) {
    QString zeile;
    if (p.name == "register.mdb" && aufServer) zeile = platform::zeichenkette(4126).arg(p.kopiert).arg(p.vorhanden);
    else if (p.name == "register.mdb") zeile = platform::zeichenkette(4130).arg(p.kopiert);
    else if (aufServer)
      zeile = platform::zeichenkette(4125).arg(anzeigename(p.name)).arg(p.kopiert).arg(p.vorlagen).arg(p.vorhanden);
    else zeile = platform::zeichenkette(4127).arg(anzeigename(p.name)).arg(p.kopiert).arg(p.vorlagen);
    std::printf("%s\n", zeile.toUtf8().constData());
    std::fflush(stdout);
  };
  try {
    namen = editor::schildtypnamen(daten);
    for (const auto& [datei, name] : namen) ++gleichnamige[name];
    if (aufServer) storage::servermodul::archivAufServer(daten, server, zeige);
    else storage::servermodul::archivInDateien(daten, server, zeige);
  } catch (const storage::Datenbankfehler& f) {
    Fehlerausgabe::schreibe(text(4129, f.what()));
    return 1;
  }
  return 0;
}

}  // namespace

int befehlszeileAusfuehren(int argc, char** argv) {
  // The help text needs neither fonts nor a platform: it is printed before either starts.
  if (fragtNachHilfe(argc, argv)) {
    const QString hilfe = platform::zeichenkette(4110) + QStringLiteral("\n\n") + platform::zeichenkette(4124);
    std::printf("%s\n", mitAufrufname(hilfe.toStdString(), argv[0]).c_str());
    return 0;
  }
  if (fragtNachVersion(argc, argv)) {
    std::printf("Varnelo %s\n", VARNELO_VERSION);
    return 0;
  }
  Fehlerausgabe ausgabe;
  qInstallMessageHandler(qtMeldung);

  // One parser for every call; each call takes its own options besides the shared ones.
  struct Option {
    const char* name;
    bool mitWert;
  };
  static const Option optionen[] = {{"--print-pdf", true},
                                    {"--import-liste", true},
                                    {"--archiv-auf-server", false},
                                    {"--archiv-in-dateien", false},
                                    {"--brand", true},
                                    {"--type", true},
                                    {"--data", true},
                                    {"--start", true},
                                    {"--search", true},
                                    {"--spalten", true},
                                    {"--kopfzeile", false}};
  std::map<std::string, std::string> werte;
  std::string umzug;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    const Option* bekannt = nullptr;
    for (const Option& o : optionen)
      if (option == o.name) bekannt = &o;
    if (bekannt && (option == "--archiv-auf-server" || option == "--archiv-in-dateien")) {
      // One move per call: a second one is as unknown here as any other option.
      if (!umzug.empty()) return falsch(text(4111, option));
      umzug = option;
      continue;
    }
    if (!bekannt) return falsch(text(4111, option));
    if (!bekannt->mitWert) {
      werte[option] = "1";
      continue;
    }
    if (i + 1 >= argc) return falsch(text(4112, option));
    werte[option] = argv[++i];
    // Paths on the command line are the caller's, relative to his current folder, not to the
    // program folder that the settings files are found from.
    const bool pfad = option == "--data" || option == "--print-pdf" || option == "--import-liste";
    if (pfad && !werte[option].empty() && !platform::istAbsolut(werte[option])) {
      std::error_code f;
      const auto absolut = std::filesystem::absolute(werte[option], f);
      if (!f) werte[option] = absolut.string();
    }
  }
  const bool liste = werte.count("--import-liste") > 0;
  if (!umzug.empty()) {
    // Only the data directory goes with a move.
    for (const auto& [option, wert] : werte)
      if (option != "--data") return falsch(text(4111, option));
  } else {
    if (liste && werte.count("--print-pdf")) return falsch(text(4145, {}));
    const char* const auftragsOption = liste ? "--import-liste" : "--print-pdf";
    for (const char* pflicht : {auftragsOption, "--brand", "--type"})
      if (werte[pflicht].empty()) return falsch(text(4113, pflicht));
    const std::vector<std::string> nurDruck = {"--start", "--search"}, nurListe = {"--spalten", "--kopfzeile"};
    for (const std::string& fremd : liste ? nurDruck : nurListe)
      if (werte.count(fremd)) return falsch(text(4146, fremd));
  }

  printing::Stapelauftrag auftrag;
  editor::Listenauftrag listenauftrag;
  if (liste) {
    listenauftrag.datei = werte["--import-liste"];
    listenauftrag.marke = werte["--brand"];
    listenauftrag.schildtyp = werte["--type"];
    listenauftrag.kopfzeile = werte.count("--kopfzeile") > 0;
    if (werte.count("--spalten")) {
      listenauftrag.spalten = editor::leseSpaltenangabe(werte["--spalten"]);
      if (!listenauftrag.spalten) return falsch(text(4144, werte["--spalten"]));
    }
  } else {
    auftrag.pdfDatei = werte["--print-pdf"];
    auftrag.marke = werte["--brand"];
    auftrag.schildtyp = werte["--type"];
    auftrag.suche = werte["--search"];
    // Checked against the sheet once it is known.
    if (werte.count("--start")) auftrag.start = werte["--start"];
  }

  // The data directory and the database password as the program finds them at start-up.
  editor::Anwendungszustand app;
  app.programmOrdner = platform::programmOrdner();
  const platform::Installationsdatei installation(app.installationsDatei());
  if (const std::string zuLang = editor::uebernimmPasswort(installation); !zuLang.empty()) {
    Fehlerausgabe::schreibe(QString::fromStdString(zuLang));
    return 1;
  }
  std::string daten = werte["--data"];
  if (daten.empty()) daten = installation.datenVerzeichnis();
  // The package's installed data are the template of every new user's data directory: no call
  // names them to work in (reading from them is the fallback below, for the batch print only).
  if (platform::istInstallierteDatenEinesPakets(daten, app.programmOrdner)) {
    platform::hinweis(
        4191, QStringList{QString::fromStdString(daten), QString::fromStdString(platform::benutzerDatenVerzeichnis())});
    return 1;
  }
  if (daten.empty()) {
    daten = platform::vorgabeDatenVerzeichnisVon(app.programmOrdner);
    // A package installation whose user has no data directory yet prints from the installed
    // data; labels are never stored there, nor an archive moved.
    if (!liste && umzug.empty() && !platform::ordnerExistiert(daten))
      daten = platform::installierteDatenVon(app.programmOrdner);
  }
  if (!platform::ordnerExistiert(daten)) {
    Fehlerausgabe::schreibe(text(4114, daten));
    return 1;
  }
  // As at the window's start: a package update's label types reach the user's data directory.
  if (platform::istPaketinstallation(app.programmOrdner) &&
      !platform::istInstallierteDatenEinesPakets(platform::mitTrenner(daten), app.programmOrdner))
    storage::gleicheKatalogAb(platform::installierteDatenVon(app.programmOrdner), platform::mitTrenner(daten));
  if (!umzug.empty()) return archivUmziehen(platform::mitTrenner(daten), umzug == "--archiv-auf-server");
  // This computer's settings as the window finds them; the command line creates no folder.
  editor::richteDatenVerzeichnisEin(app, daten, editor::Computerordner::Lesen);
  // The programs beside this one are as much the program as its own file.
  for (const char* datei : {VARNELO_PROGRAMMDATEI, VARNELO_STARTDATEI})
    auftrag.programme.push_back(app.programmOrdner + datei);

  // The key of the data files is derived while fonts and the platform start.
  const std::future<void> schluessel = storage::leiteSchluesselVorab(
      platform::findeOhneGrossKlein(app.datenVerzeichnis + "Marken.mdb"), storage::datenbankPasswort());
  if (liste) {
    // Nothing is drawn: neither a platform nor fonts are needed.
    QCoreApplication qt(argc, argv);
    const editor::Listenergebnis ergebnis = editor::importiereListe(listenauftrag, app);
    if (!ergebnis.ok) {
      Fehlerausgabe::schreibe(ergebnis.meldung);
      return 1;
    }
    // Which encoding a text list was read in; damaged bytes are a problem worth naming.
    if (ergebnis.ersetzt) Fehlerausgabe::schreibe(ergebnis.kodierung);
    else if (!ergebnis.kodierung.isEmpty()) std::printf("%s\n", ergebnis.kodierung.toUtf8().constData());
    const QString gespeichert = ergebnis.schilder == 1
                                    ? platform::zeichenkette(4147)
                                    : platform::zeichenkette(4143, QString::number(ergebnis.schilder));
    std::printf("%s\n", gespeichert.toUtf8().constData());
    return 0;
  }
  // Nothing is shown, so no display is needed either.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Laufzeitordner laufzeit;
  QGuiApplication qt(argc, argv);
  laufzeit.entfernen();
  // Meanwhile the font list is read, which the first text on the sheet needs anyway.
  QFontDatabase::families();

  const printing::Stapelergebnis ergebnis = druckeStapel(auftrag, app);
  if (!ergebnis.ok) {
    Fehlerausgabe::schreibe(ergebnis.meldung);
    return 1;
  }
  // The file is written; the labels whose codes were left blank are named all the same.
  if (!ergebnis.hinweise.empty()) Fehlerausgabe::schreibe(printing::codeHinweisMeldung(ergebnis.hinweise));
  return 0;
}

}  // namespace varnelo::app
