#include "CKelvoApp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <future>
#include <system_error>

#include "CChildFrame.h"
#include "CMainFrame.h"
#include "Hilfeanzeige.h"
#include "Serverwarten.h"
#include "Symbole.h"
#include "archive/dialoge/CFormatvorlage_neu.h"
#include "archive/dialoge/CGruppen.h"
#include "archive/dialoge/CJahrgang_update.h"
#include "archive/dialoge/COpen.h"
#include "archive/dialoge/Formatvorlage_open.h"
#include "archive/model/Positionsabgleich.h"
#include "controls/Hilfeaufruf.h"
#include "dialoge/CCHM_Hilfe_remote.h"
#include "dialoge/CDaten_Verzeichnis.h"
#include "dialoge/CInfo.h"
#include "dialoge/Datenbaum.h"
#include "dialoge/Textausrichtung.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/ansicht/CMarkenauswahl.h"
#include "editor/ansicht/CNeu.h"
#include "editor/ansicht/CSchilderAusListe.h"
#include "editor/ansicht/Gruppenaufruf.h"
#include "editor/ansicht/Registeraufruf.h"
#include "editor/ansicht/WeitereSchilder.h"
#include "editor/model/Anwendungszustand.h"
#include "editor/model/Archivort.h"
#include "platform/desktop/Installationsdatei.h"
#include "platform/desktop/Paketinstallation.h"
#include "platform/drucker/Drucker.h"
#include "platform/gui/Schriftdialog.h"
#include "platform/kern/Computername.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "platform/kern/Zahlen.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "printing/dialoge/CDrucken.h"
#include "printing/dialoge/CJustierungsdrucker.h"
#include "printing/dialoge/Seitenansicht.h"
#include "register/dialoge/CRegister_def.h"
#include "register/dialoge/Registerserienwahl.h"
#include "schildtyp/dialoge/Schildtypbefehle.h"
#include "storage/Datenbank.h"
#include "storage/Formate.h"
#include "storage/Passwort.h"

namespace varnelo::app {
namespace {

namespace b = editor::befehl;

// Reads that may meet an unreadable database at start-up give an empty value.
template <typename Lesen>
std::string leseOderLeer(Lesen lesen) {
  try {
    return lesen();
  } catch (const storage::Datenbankfehler&) {
    return {};
  }
}

// The saved or default placement (frame position, size inside the frame) made to fit the free
// area of the screen it opens on, caption included: a size saved on a larger screen or at
// another scale, or the full-screen default, would put the status bar out of reach.
QRect fensterImBildschirm(QRect lage, const QRect& frei, int titel) {
  const int w = std::clamp(lage.width(), 1, frei.width());
  const int h = std::clamp(lage.height(), 1, std::max(1, frei.height() - titel));
  const int x = std::clamp(lage.x(), frei.left(), frei.left() + frei.width() - w);
  const int y = std::clamp(lage.y(), frei.top(), std::max(frei.top(), frei.top() + frei.height() - titel - h));
  return QRect(x, y, w, h);
}

}  // namespace

CKelvoApp::CKelvoApp() = default;
CKelvoApp::~CKelvoApp() = default;

std::string CKelvoApp::einstellungen() const { return editor::anwendung().einstellungsDatei(); }

bool CKelvoApp::starten() {
  editor::Anwendungszustand& app = editor::anwendung();
  // 1-3: open request, program folder, preliminary data directory.
  app.auftrag.zuruecksetzen();
  app.programmOrdner = platform::programmOrdner();
  app.datenVerzeichnis = platform::installierteDatenVon(app.programmOrdner);
  const platform::Installationsdatei installation(app.installationsDatei());
  // A value too long to be read whole is not used cut: the program does not start with it.
  if (const std::string zuLang = installation.zuLang(); !zuLang.empty()) {
    platform::meldungen().fehler(QString::fromStdString(zuLang), platform::zeichenkette(1998));
    return false;
  }
  const std::string passwort = installation.datenbankPasswort();
  if (!passwort.empty()) storage::setzeDatenbankPasswort(passwort);

  // The key of the data files is derived while the main frame is built; the frame needs no
  // file, so the title is read (4) once it stands (5).
  const std::future<void> schluessel = storage::leiteSchluesselVorab(app.markenDatei(), storage::datenbankPasswort());
  hauptfenster_ = std::make_unique<CMainFrame>();
  // From here on a slow archive server leaves the window alive while a call waits for it.
  richteServerwartenEin(hauptfenster_.get());

  // 4: program title from the brand list.
  app.programmTitel = leseOderLeer([&] { return storage::leseProgrammname(app.markenDatei()); });
  if (app.programmTitel.empty()) app.programmTitel = platform::zeichenkette(1998).toStdString();

  // 5: the main frame's title.
  hauptfenster_->setWindowTitle(QString::fromStdString(app.programmTitel));
  registriereBefehle();
  platform::startDruckertext();  // the printer in force at start-up, put back after each print dialog
  controls::setzeZeigeHilfeThema([](const QString& seite) { zeigeHilfeThema(seite); });
  editor::setzeGruppenzuweisung([](const std::string& archiv, int nummer, const std::string& gruppen,
                                   QWidget* eltern) -> std::optional<std::string> {
    archive::CGruppen dialog(archiv, nummer, gruppen, eltern);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.gruppen();
  });
  editor::setzeRegisterserienwahl(registerserie::waehleRegisterserie);
  setzeHilfeordnerDialog([this] { return chmDialog(); });

  datenVerzeichnisBestimmen();  // 6-7
  computerOrdnerBestimmen();    // 8
  // 9-10: no command-line argument has an effect; the template path starts empty.
  app.auftrag.vorlagenPfad.clear();
  vorgabenLesen();                                                                           // 11
  hauptfenster_->setzeMarkierungsquelle([this](int nummer) { return markierung(nummer); });  // 12
  fensterPlatzieren();                                                                       // 13
  hauptfenster_->befehl(b::DatenbankPruefen);                                                // 14
  startdokumentOeffnen();                                                                    // 15
  if (app.ersteSchritte == 1) {                                                              // 16
    zeigeErsteSchritteThema(QStringLiteral("Erste_Schritte.htm"));
    // Until the first steps are switched off, the status bar tells how to reach the fields
    // without a mouse.
    hauptfenster_->statusBar()->showMessage(QStringLiteral("Tab oder Eingabe: erstes Feld des Schildes bearbeiten; "
                                                           "Strg+Bild ab / Strg+Bild auf: nächstes / voriges Schild"));
  }
  markeBestimmen();  // 17
  return true;
}

void CKelvoApp::datenVerzeichnisBestimmen() {
  editor::Anwendungszustand& app = editor::anwendung();
  const std::string vorgabe = platform::vorgabeDatenVerzeichnisVon(app.programmOrdner);
  const bool paket = platform::istPaketinstallation(app.programmOrdner);
  // The package's program folder is never written: inst.ini and User.ini live here instead.
  if (paket) {
    platform::legeBenutzerordnerAn(platform::benutzerKonfigurationsOrdner());
    platform::schuetzeBenutzerordner();
  }
  // An inst.ini that names the package's installed data names no data directory: those files
  // are never written.
  auto ausInstallation = [&] {
    std::string gelesen = platform::Installationsdatei(app.installationsDatei()).datenVerzeichnis();
    if (platform::istInstallierteDatenEinesPakets(gelesen, app.programmOrdner)) gelesen.clear();
    return gelesen;
  };
  auto dialog = [&] {
    CDaten_Verzeichnis fenster(app.programmOrdner, editor::anwendung().installationsDatei(), hauptfenster_.get());
    return fenster.exec() == QDialog::Accepted;
  };

  std::string pfad = ausInstallation();
  if (pfad.empty()) {
    app.datenVerzeichnis = dialog() ? platform::mitTrenner(ausInstallation()) : vorgabe;
    if (app.datenVerzeichnis.empty()) app.datenVerzeichnis = vorgabe;
  } else {
    app.datenVerzeichnis = platform::mitTrenner(pfad);
  }
  // The archive check: without register.mdb the data directory is offered once more.
  if (!platform::dateiExistiert(app.registerDatei())) {
    if (dialog() && !(pfad = ausInstallation()).empty()) app.datenVerzeichnis = platform::mitTrenner(pfad);
    else app.datenVerzeichnis = vorgabe;
  }
  // Without a data directory the package's user works in his own copy of the installed data,
  // never in the installed files; the dialog is offered again at the next start.
  if (paket && app.datenVerzeichnis == vorgabe && !platform::dateiExistiert(app.registerDatei())) {
    platform::legeBenutzerordnerAn(vorgabe);
    kopiereDatenbaum(platform::installierteDatenVon(app.programmOrdner), vorgabe, [] {});
  }
  editor::archivortSetzen(app.datenVerzeichnis);
}

void CKelvoApp::computerOrdnerBestimmen() {
  editor::Anwendungszustand& app = editor::anwendung();
  std::string name;
  if (auto gelesen = platform::computername()) name = *gelesen;
  else {
    platform::hinweis(1006);
    name = "Default";
  }
  const std::string ordner = app.datenVerzeichnis + name;
  std::error_code fehler;
  if (!platform::ordnerExistiert(ordner) && !std::filesystem::create_directory(ordner, fehler)) {
    platform::hinweis(1008);
    app.computerOrdner.clear();
  } else {
    app.computerOrdner = name + "/";
  }
}

void CKelvoApp::vorgabenLesen() {
  editor::Anwendungszustand& app = editor::anwendung();
  const std::string datei = einstellungen();
  auto zahl = [&](const char* abschnitt, const char* schluessel, long vorgabe) {
    return platform::iniLesenZahl(abschnitt, schluessel, vorgabe, datei);
  };
  app.vorgaben = editor::leseTextvorgaben(datei);
  app.ersteSchritte = static_cast<int>(zahl("Start", "ErsteSchritte", 1));
  app.demoStart = static_cast<int>(zahl("DemoStart", "1685", 1));
  if (app.demoStart != 1) {
    app.formatStart = static_cast<int>(zahl("FormatStart", "Start", 0));
    app.formatStartPfad =
        platform::nativerOrdner(platform::leseEinstellungspfad("FormatStart", "Path", "0", platform::iniPuffer, datei));
  }
}

std::optional<bool> CKelvoApp::markierung(int nummer) const {
  const editor::Anwendungszustand& app = editor::anwendung();
  switch (nummer) {
    case b::AusrichtungLinks:
    case b::AusrichtungZentriert:
    case b::AusrichtungRechts:
      // Any other default alignment leaves the marks as they are.
      if (app.vorgaben.ausrichtung < 0 || app.vorgaben.ausrichtung > 2) return std::nullopt;
      return nummer - b::AusrichtungLinks == app.vorgaben.ausrichtung;
    case b::ErsteSchritteAnzeigen:
      return app.ersteSchritte == 1;
    case b::StartMitDemo:
      return app.demoStart == 1;
    case b::StartMitFormat:
      return app.demoStart != 1 && app.formatStart == 1;
    default:
      return std::nullopt;
  }
}

void CKelvoApp::fensterPlatzieren() {
  const std::string datei = einstellungen();
  // The place is stored in the pixels of the scale it was left at (1 when the file does not
  // say): a window left at scale 2 opens as large on a screen at scale 1, not at half the size.
  double gespeichert =
      platform::leseKommazahl(platform::iniLesen("Start", "Skalierung", "1", platform::iniPuffer, datei));
  if (gespeichert <= 0) gespeichert = 1;
  const double faktor = gespeichert / QGuiApplication::primaryScreen()->devicePixelRatio();
  auto umrechnen = [&](const char* schluessel) {
    return std::lround(platform::iniLesenZahl("Start", schluessel, 0, datei) * faktor);
  };
  const long x = umrechnen("XPos");
  const long y = umrechnen("YPos");
  long w = umrechnen("W");
  long h = umrechnen("H");
  const QPoint ort(static_cast<int>(x), static_cast<int>(y));
  QScreen* schirm = QGuiApplication::screenAt(ort);
  if (!schirm) schirm = QGuiApplication::primaryScreen();
  const int titel = hauptfenster_->style()->pixelMetric(QStyle::PM_TitleBarHeight);
  if (w <= 10) w = schirm->geometry().width();
  if (h <= 10) h = schirm->availableGeometry().height() + titel;
  const QRect lage = fensterImBildschirm(QRect(ort, QSize(static_cast<int>(w), static_cast<int>(h))),
                                         schirm->availableGeometry(), titel);
  hauptfenster_->move(lage.topLeft());
  hauptfenster_->resize(lage.size());
  hauptfenster_->show();
  hauptfenster_->update();
}

void CKelvoApp::startdokumentOeffnen() {
  editor::Anwendungszustand& app = editor::anwendung();
  try {
    if (app.demoStart == 1) {
      app.auftrag.formatDatei = app.datenVerzeichnis + "Demostart.mdb";
      const storage::Bogendaten bogen = storage::leseBogen(app.auftrag.formatDatei);
      app.auftrag.anzahl = 1;
      app.auftrag.positionen[0] = 0;
      app.auftrag.vorlagenPfad.clear();
      neuesDokument(QString::fromStdString(bogen.name));
    } else if (app.formatStart == 1) {
      const std::string format = platform::iniLesen("FormatStart", "Format", "KESTRA 1680 Breit kurz Karton",
                                                    platform::iniPuffer, einstellungen());
      const std::string ordner = app.datenVerzeichnis + app.formatStartPfad;
      // An unreadable brand catalogue finds nothing, like a missing name: no document opens.
      const std::string name = leseOderLeer([&] {
        std::string gefunden;
        return storage::findeSchildtyp(platform::findeOhneGrossKlein(ordner + "Database.mdb"), format, gefunden)
                   ? gefunden
                   : std::string();
      });
      if (!name.empty()) {
        app.auftrag.zuruecksetzen();
        app.auftrag.formatDatei = platform::findeOhneGrossKlein(ordner) + name;
        neuesDokument(QString::fromStdString(format));
      }
    }
  } catch (const storage::Datenbankfehler& fehler) {
    platform::zeigeFehler(fehler, QString::fromStdString(app.programmTitel));
  }
}

void CKelvoApp::markeBestimmen() {
  editor::Anwendungszustand& app = editor::anwendung();
  const std::string datei = einstellungen();
  app.marke.text = platform::iniLesen("Default", "Marke_Text", "", platform::iniPuffer, datei);
  app.marke.verzeichnis = platform::nativerOrdner(
      platform::leseEinstellungspfad("Default", "Marke_Verzeichins", "", platform::iniPuffer, datei));
  app.marke.name = platform::iniLesen("Default", "Marke", "", platform::iniPuffer, datei);
  if (!app.marke.name.empty()) return;

  const std::string start = leseOderLeer([&] { return storage::leseDefaultStartMarke(app.markenDatei()); });
  if (!start.empty()) {
    app.marke = {start, start, start + "/"};
    markeSpeichern();
  } else {
    try {
      markenauswahl();
    } catch (const storage::Datenbankfehler& fehler) {
      platform::zeigeFehler(fehler, QString::fromStdString(app.programmTitel));
    }
  }
  if (app.marke.name.empty()) app.marke = {"Kestra", "Ordnerrücken von Kestra", "Kestra/"};
}

editor::CKelvoView* CKelvoApp::neuesDokument(const QString& titel) {
  auto* ansicht = new editor::CKelvoView();
  auto* kind = new CChildFrame(ansicht);
  kind->setWindowTitle(titel);
  hauptfenster_->fuegeKindHinzu(kind);
  ansicht->erstAktualisierung();
  return ansicht;
}

void CKelvoApp::registriereBefehle() {
  CMainFrame& f = *hauptfenster_;
  f.registriere(b::DatenbankPruefen, [this] { datenbankPruefen(); });
  f.registriere(b::Markenauswahl, [this] { markenauswahlBefehl(); });
  f.registriere(b::NeuesSchild, [this] { neuesSchild(); });
  f.registriere(b::Oeffnen, [this] {
    datenbankPruefen();
    aktivesDokumentSpeichern();
    if (!hatMarke()) return;
    archivOeffnen();
  });
  f.registriere(b::Speichern, [this] { aktivesDokumentSpeichern(); });
  f.registriere(b::WeitereSchilder, [this] {
    if (editor::CKelvoView* aktiv = hauptfenster_->aktiveAnsicht())
      editor::weitereSchilderErstellen(*aktiv, [this](const QString& titel) { return neuesDokument(titel); });
  });
  f.registriere(b::SchilderAusListe, [this] {
    if (editor::CKelvoView* aktiv = hauptfenster_->aktiveAnsicht()) {
      editor::CSchilderAusListe dialog(
          *aktiv, [this](const QString& titel) { return neuesDokument(titel); }, hauptfenster_.get());
      dialog.exec();
    }
  });
  f.registriere(b::NeuerSchildtyp, [this] { schildtyp::neuerSchildtyp(hauptfenster_.get()); });
  f.registriere(b::SchildtypBearbeiten, [this] { schildtyp::schildtypBearbeiten(hauptfenster_.get()); });
  f.registriere(b::NeueFormatvorlage, [this] {
    datenbankPruefen();
    aktivesDokumentSpeichern();
    archive::CFormatvorlage_neu dialog([this](const QString& titel) { neuesDokument(titel); }, hauptfenster_.get());
    dialog.exec();
  });
  f.registriere(b::FormatvorlageOeffnen, [this] {
    datenbankPruefen();
    aktivesDokumentSpeichern();
    archive::Formatvorlage_open dialog([this](const QString& titel) { neuesDokument(titel); }, hauptfenster_.get());
    dialog.exec();
  });
  f.registriere(b::ErsteSchritteAnzeigen, [this] { ersteSchritteUmschalten(); });
  f.registriere(b::StartMitDemo, [this] { demoStartUmschalten(); });
  f.registriere(b::EinstellungChmDateien, [this] { chmDialog(); });
  f.registriere(b::EinstellungDatenVerzeichnis, [this] { datenVerzeichnisDialog(); });
  f.registriere(b::Druckerjustierung, [this] { druckerjustierung(); });
  f.registriere(b::Drucken, [this] { drucken(); });
  f.registriere(b::Seitenansicht, [this] {
    if (editor::CKelvoView* ansicht = hauptfenster_->aktiveAnsicht())
      printing::zeigeDokumentansicht(ansicht->dokument(), hauptfenster_.get());
  });
  f.registriere(b::Beenden, [this] { beenden(); });
  f.registriere(b::StandardSchriftart, [this] { standardSchriftart(); });
  f.registriere(b::StandardAusrichtung, [this] { standardAusrichtung(); });
  f.registriere(b::JahreszahlenUpdate, [this] {
    datenbankPruefen();
    aktivesDokumentSpeichern();
    jahreszahlenUpdate();
    hauptfenster_->befehl(b::Neuzeichnen);
  });
  f.registriere(b::RegisterserienDefinieren, [this] {
    datenbankPruefen();
    registerserie::CRegister_def dialog(hauptfenster_.get());
    dialog.exec();
  });
  f.registriere(b::HilfeInhalt, [] { zeigeHilfeThema(QStringLiteral("Inhalt.htm")); });
  f.registriere(b::HilfeErstbenutzer, [] { zeigeHilfeThema(QStringLiteral("Erste_Schritte.htm")); });
  f.registriere(b::Info, [this] { info(); });
}

void CKelvoApp::datenbankPruefen() {
  if (!storage::kannOeffnen(editor::anwendung().registerDatei())) zeigeHilfeThema(QStringLiteral("Install_jet.htm"));
}

void CKelvoApp::aktivesDokumentSpeichern() { hauptfenster_->befehl(b::Speichern1999); }

bool CKelvoApp::markenauswahlBefehl() {
  datenbankPruefen();
  aktivesDokumentSpeichern();
  return markenauswahl();
}

bool CKelvoApp::hatMarke() {
  // Without a brand the whole brand command runs first, its own checks included.
  if (!editor::anwendung().marke.name.empty()) return true;
  return markenauswahlBefehl() && !editor::anwendung().marke.name.empty();
}

bool CKelvoApp::markenauswahl() {
  editor::Anwendungszustand& app = editor::anwendung();
  editor::CMarkenauswahl dialog(QString::fromStdString(app.marke.name), hauptfenster_.get());
  if (dialog.exec() != QDialog::Accepted) return false;
  app.marke = dialog.gewaehlteMarke();
  markeSpeichern();
  return true;
}

void CKelvoApp::markeSpeichern() const {
  const editor::Marke& marke = editor::anwendung().marke;
  const std::string datei = einstellungen();
  platform::iniSchreiben("Default", "Marke_Text", marke.text, datei);
  platform::iniSchreiben("Default", "Marke_Verzeichins", marke.verzeichnis, datei);
  platform::iniSchreiben("Default", "Marke", marke.name, datei);
}

void CKelvoApp::neuesSchild() {
  datenbankPruefen();
  aktivesDokumentSpeichern();
  if (!hatMarke()) return;
  editor::CNeu dialog([this](const QString& titel) { neuesDokument(titel); }, hauptfenster_.get());
  dialog.exec();
}

void CKelvoApp::archivOeffnen() {
  archive::COpen dialog([this](const QString& titel) { neuesDokument(titel); },
                        [this](const std::string& archiv, int position) {
                          for (editor::CKelvoView* ansicht : hauptfenster_->ansichten())
                            archive::nachLoeschen(ansicht->dokument(), archiv, position);
                        },
                        hauptfenster_.get());
  dialog.exec();
}

void CKelvoApp::jahreszahlenUpdate() {
  archive::CJahrgang_update dialog([this](const QString& titel) { neuesDokument(titel); },
                                   [this] {
                                     std::vector<editor::CKelvoDoc*> dokumente;
                                     for (editor::CKelvoView* ansicht : hauptfenster_->ansichten())
                                       dokumente.push_back(&ansicht->dokument());
                                     return dokumente;
                                   },
                                   hauptfenster_.get());
  dialog.exec();
  // Every reloaded document shows its new years, not only the active one.
  for (editor::CKelvoView* ansicht : hauptfenster_->ansichten()) ansicht->viewport()->update();
}

void CKelvoApp::ersteSchritteUmschalten() {
  editor::Anwendungszustand& app = editor::anwendung();
  app.ersteSchritte = app.ersteSchritte == 1 ? 0 : 1;
  if (app.ersteSchritte == 1) zeigeErsteSchritteThema(QStringLiteral("Erste_Schritte.htm"));
  platform::iniSchreiben("Start", "ErsteSchritte", platform::schreibeGanzzahl(app.ersteSchritte), einstellungen());
}

void CKelvoApp::demoStartUmschalten() {
  editor::Anwendungszustand& app = editor::anwendung();
  const std::string datei = einstellungen();
  if (app.demoStart == 1) {
    app.demoStart = 0;
    platform::iniSchreiben("DemoStart", "1685", "0", datei);
    return;
  }
  app.demoStart = 1;
  platform::iniSchreiben("DemoStart", "1685", "1", datei);
  if (hauptfenster_) {
    app.formatStart = 0;
    platform::iniSchreiben("FormatStart", "Start", "0", datei);
    platform::iniSchreiben("FormatStart", "Path", "", datei);
  }
}

void CKelvoApp::druckerjustierung() {
  if (hauptfenster_->ansichten().empty()) {
    platform::hinweis(135);
    return;
  }
  // The label type of the most recently opened document goes onto the control sheet.
  printing::CJustierungsdrucker dialog(hauptfenster_->ansichten().back()->dokument().Aufkleber[0].FormatDatei,
                                       hauptfenster_.get());
  dialog.exec();
}

void CKelvoApp::drucken() {
  aktivesDokumentSpeichern();
  std::vector<const editor::CKelvoDoc*> dokumente;
  for (editor::CKelvoView* ansicht : hauptfenster_->ansichten()) dokumente.push_back(&ansicht->dokument());
  printing::CDrucken dialog(dokumente, hauptfenster_.get());
  dialog.exec();
}

void CKelvoApp::standardSchriftart() {
  editor::Anwendungszustand& app = editor::anwendung();
  platform::Schriftdialog dialog(app.vorgaben.schrift, app.vorgaben.farbe, hauptfenster_.get());
  if (dialog.exec() != QDialog::Accepted) return;
  const platform::Schriftbeschreibung schrift = dialog.schrift();
  const long farbe = dialog.farbe();
  app.vorgaben.schrift = schrift;
  app.vorgaben.farbe = farbe;
  const std::string datei = einstellungen();
  platform::iniSchreiben("Default", "Color", platform::schreibeGanzzahl(farbe), datei);
  platform::iniSchreiben("Default", "Font", schrift.name, datei);
  platform::iniSchreiben("Default", "FontSize", platform::schreibeGanzzahl(schrift.hoehe), datei);
  platform::iniSchreiben("Default", "FontWeight", platform::schreibeGanzzahl(schrift.gewicht), datei);
  platform::iniSchreiben("Default", "FontItalic", platform::schreibeGanzzahl(schrift.kursiv), datei);
  platform::iniSchreiben("Default", "FontUnderline", platform::schreibeGanzzahl(schrift.unterstrichen), datei);
  platform::iniSchreiben("Default", "FontStrikeOut", platform::schreibeGanzzahl(schrift.durchgestrichen), datei);
  platform::iniSchreiben("Default", "FontPitchAndFamily", platform::schreibeGanzzahl(schrift.abstandUndFamilie), datei);
  platform::iniSchreiben("Default", "FontCharSet", platform::schreibeGanzzahl(schrift.zeichensatz), datei);
  platform::iniSchreiben("Start", "ErsteSchritte", platform::schreibeGanzzahl(app.ersteSchritte), datei);
}

void CKelvoApp::standardAusrichtung() {
  editor::Anwendungszustand& app = editor::anwendung();
  Textausrichtung dialog(
      app.vorgaben.ausrichtung, [](const QString& seite) { zeigeHilfeThema(seite); }, hauptfenster_.get());
  if (dialog.exec() != QDialog::Accepted) return;
  app.vorgaben.ausrichtung = dialog.ausrichtung();
  platform::iniSchreiben("Default", "Ausrichtung", platform::schreibeGanzzahl(app.vorgaben.ausrichtung),
                         einstellungen());
}

void CKelvoApp::datenVerzeichnisDialog() {
  CDaten_Verzeichnis dialog(editor::anwendung().programmOrdner, editor::anwendung().installationsDatei(),
                            hauptfenster_.get());
  if (dialog.exec() != QDialog::Accepted) return;
  editor::anwendung().datenVerzeichnis = dialog.datenVerzeichnis();
  editor::archivortSetzen(editor::anwendung().datenVerzeichnis);
}

bool CKelvoApp::chmDialog() {
  CCHM_Hilfe_remote dialog(editor::anwendung().programmOrdner, einstellungen(), platform::computername(),
                           hauptfenster_.get());
  return dialog.exec() == QDialog::Accepted;
}

void CKelvoApp::beenden() {
  const QRect r = hauptfenster_->fensterRechteck();
  const std::string datei = einstellungen();
  platform::iniSchreiben("Start", "XPos", platform::schreibeGanzzahl(r.left()), datei);
  platform::iniSchreiben("Start", "YPos", platform::schreibeGanzzahl(r.top()), datei);
  platform::iniSchreiben("Start", "W", platform::schreibeGanzzahl(r.width()), datei);
  platform::iniSchreiben("Start", "H", platform::schreibeGanzzahl(r.height()), datei);
  platform::iniSchreiben("Start", "Skalierung", platform::schreibeMass(hauptfenster_->devicePixelRatioF()), datei);
  // A document whose store fails on closing stays open, and so does the program.
  if (!hauptfenster_->alleDokumenteSchliessen()) return;
  hauptfenster_->close();
  QApplication::quit();
}

void CKelvoApp::info() {
  CInfo dialog(QString::fromStdString(editor::anwendung().programmTitel), hauptfenster_.get(), programmSymbol());
  dialog.exec();
}

}  // namespace varnelo::app
