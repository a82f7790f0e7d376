// A whole installation from the built medium: setup driven headless through its pages into a
// fresh target, every written file and key checked, the installed label program started from
// the target, then the uninstaller run and what it leaves checked.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <filesystem>
#include <set>

#include "platform/desktop/Startmenue.h"
#include "platform/hilfe/Hilfefenster.h"
#include "platform/kern/Pfade.h"
#include "setup/assistent/CSetupWizard.h"
#include "setup/assistent/Hilfeprozess.h"
#include "setup/assistent/Hintergrundfenster.h"
#include "setup/assistent/Setupablauf.h"
#include "setup/assistent/Setupzustand.h"
#include "tests/setup/Setupumgebung.h"
#include "tests/setup/Shellrekorder.h"
#include "tests/support/Meldungsrekorder.h"
#include "tests/support/Muster.h"
#include "uninstall/assistent/CDeinstallationsWizard.h"
#include "uninstall/kern/Deinstallation.h"

namespace fs = std::filesystem;
using namespace varnelo;
using varnelo::test::ini;
using varnelo::test::leseDatei;
using varnelo::test::schreibeDatei;

namespace {

const std::string medium = VARNELO_TEST_MEDIUM "/";

void weiter(QWizard* assistent) {
  assistent->button(QWizard::NextButton)->click();
  QApplication::processEvents();
}

// Every regular file below ordner, as full paths.
std::set<std::string> dateienUnter(const std::string& ordner) {
  std::set<std::string> dateien;
  for (const auto& eintrag : fs::recursive_directory_iterator(ordner))
    if (eintrag.is_regular_file()) dateien.insert(eintrag.path().string());
  return dateien;
}

std::vector<std::string> eintraege(const std::string& log, const char* abschnitt) {
  std::vector<std::string> liste;
  const int anzahl = std::stoi(ini(log, abschnitt, "Anzahl"));
  for (int i = 1; i <= anzahl; ++i) liste.push_back(ini(log, abschnitt, std::to_string(i)));
  return liste;
}

// Starts the installed label program from the target folder as a user would, and waits until
// it has found its data directory `daten`: it then creates its computer folder there.
bool labelprogrammFindetSeineDaten(const test::Setupumgebung& umgebung, const std::string& ziel,
                                   const std::string& daten) {
  QProcess programm;
  QProcessEnvironment umwelt = QProcessEnvironment::systemEnvironment();
  umwelt.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  umwelt.insert(QStringLiteral("VARNELO_COMPUTERNAME"), QStringLiteral("Testrechner"));
  umwelt.insert(QStringLiteral("HOME"), QString::fromStdString(umgebung.heim()));
  programm.setProcessEnvironment(umwelt);
  programm.setWorkingDirectory(QString::fromStdString(ziel));
  programm.start(QString::fromStdString(ziel + "Varnelo_Server_Demo"), {});
  if (!programm.waitForStarted(10000)) return false;
  bool gefunden = false;
  for (int i = 0; i < 300 && !gefunden && programm.state() == QProcess::Running; ++i) {
    gefunden = fs::is_directory(daten + "Testrechner");
    if (!gefunden) programm.waitForFinished(100);
  }
  // It must still run: the document and the first-steps help are open.
  programm.waitForFinished(1500);
  const bool laeuft = programm.state() == QProcess::Running;
  programm.kill();
  programm.waitForFinished(5000);
  return gefunden && laeuft;
}

// This computer, "Testrechner", with one Samba share "Etiketten"; the share's folder.
std::string richteFreigabeEin(test::Setupumgebung& umgebung) {
  umgebung.setze("VARNELO_COMPUTERNAME", "Testrechner");
  const std::string freigabe = umgebung.ordner.ordner("srv/Etiketten");
  schreibeDatei(umgebung.pfad("smb.conf"), "[global]\nworkgroup = BUERO\n[Etiketten]\npath = " + freigabe + "\n");
  umgebung.setze("VARNELO_SAMBA_KONFIGURATION", umgebung.pfad("smb.conf"));
  umgebung.setze("VARNELO_SAMBA_BENUTZERFREIGABEN", umgebung.pfad("keine"));
  return freigabe;
}

}  // namespace

TEST(Installation, AbbrechenEndetSetupSofortUndDieHilfeLebtInEigenemProzessWeiter) {
  test::Setupumgebung umgebung;
  test::Meldungsrekorder meldungen;
  test::Shellrekorder shell;
  setup::Setupablauf ablauf(medium);
  int enden = 0;
  QObject::connect(&ablauf, &setup::Setupablauf::ende, [&] { ++enden; });
  ASSERT_TRUE(ablauf.starten());
  QWizard* assistent = ablauf.assistent();
  weiter(assistent);
  ASSERT_EQ(assistent->currentId(), setup::CSetupWizard::Benutzer);
  meldungen.antworten = {true};
  assistent->button(QWizard::CancelButton)->click();
  QApplication::processEvents();
  // Setup ends at once; its help is handed to a process of its own, no window stays here.
  EXPECT_TRUE(ablauf.beendet());
  EXPECT_EQ(enden, 1);
  EXPECT_FALSE(assistent->isVisible());
  EXPECT_EQ(varnelo::platform::Hilfefenster::instanz(), nullptr);
  EXPECT_EQ(shell.aufrufe.filter(QStringLiteral("Hilfe ")),
            QStringList{QString::fromStdString("Hilfe " + medium + "n1.chm")});
}

TEST(Installation, SetupsHilfemodusZeigtDasStartthemaFuerSichAllein) {
  const QString hilfedatei = QString::fromStdString(medium + "n1.chm");
  EXPECT_EQ(
      setup::hilfedateiAusArgumenten(QStringList{QStringLiteral("setup")} + setup::hilfeprozessArgumente(hilfedatei)),
      hilfedatei);
  EXPECT_EQ(setup::hilfedateiAusArgumenten({QStringLiteral("setup")}), QString());

  // The help mode in this process: the start topic of the file in a window of its own.
  ASSERT_TRUE(setup::zeigeHilfeAllein(hilfedatei));
  varnelo::platform::Hilfefenster* hilfe = varnelo::platform::Hilfefenster::instanz();
  ASSERT_TRUE(hilfe);
  EXPECT_TRUE(hilfe->isVisible());
  EXPECT_EQ(hilfe->parentWidget(), nullptr);
  EXPECT_EQ(hilfe->aktuelleSeite(), QStringLiteral("Inhalt.htm"));
  EXPECT_EQ(hilfe->windowTitle(), QStringLiteral("Installation – Inhalt"));
  delete hilfe;

  // The medium's setup in its help mode, as a confirmed cancel starts it: a file it cannot
  // show ends it at once with an error code.
  QProcess prozess;
  QProcessEnvironment umwelt = QProcessEnvironment::systemEnvironment();
  umwelt.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  prozess.setProcessEnvironment(umwelt);
  prozess.start(QString::fromStdString(medium + "setup"),
                setup::hilfeprozessArgumente(QString::fromStdString(medium + "fehlt.chm")));
  ASSERT_TRUE(prozess.waitForFinished(30000));
  EXPECT_EQ(prozess.exitCode(), 1);
}

TEST(Installation, VomMediumInsZielStartenUndWiederEntfernen) {
  test::Setupumgebung umgebung;
  test::Meldungsrekorder meldungen;
  test::Shellrekorder shell;
  setup::Setupablauf ablauf(medium);
  ASSERT_TRUE(ablauf.starten());
  QWizard* assistent = ablauf.assistent();
  ASSERT_EQ(assistent->currentId(), setup::CSetupWizard::Willkommen);
  EXPECT_TRUE(shell.aufrufe.contains(QString::fromStdString("Klang " + medium + "EXE/start.wav")));
  EXPECT_TRUE(ablauf.hintergrund()->hatBild());

  weiter(assistent);
  ASSERT_EQ(assistent->currentId(), setup::CSetupWizard::Benutzer);
  assistent->currentPage()->findChild<QLineEdit*>(QStringLiteral("200"))->setText(QStringLiteral("Jürgen Weiß"));
  weiter(assistent);
  ASSERT_EQ(assistent->currentId(), setup::CSetupWizard::Zielordner);
  const std::string ziel = umgebung.heim() + "ZQV/Varnelo_Server_Demo/";
  EXPECT_EQ(assistent->currentPage()->findChild<QLineEdit*>(QStringLiteral("600"))->text().toStdString() + "/", ziel);
  weiter(assistent);
  weiter(assistent);
  ASSERT_EQ(assistent->currentId(), setup::CSetupWizard::Zusammenfassung);
  weiter(assistent);
  ASSERT_EQ(assistent->currentId(), setup::CSetupWizard::Abschluss);
  // The medium carries no video help: no video folder, no video notes.
  EXPECT_FALSE(fs::exists(medium + "Video"));
  for (const char* hinweis : {"1030", "1031", "1032", "1033", "1034"})
    EXPECT_TRUE(assistent->currentPage()->findChild<QWidget*>(QString::fromLatin1(hinweis))->isHidden()) << hinweis;
  EXPECT_FALSE(assistent->button(QWizard::BackButton)->isVisible());
  weiter(assistent);
  ASSERT_EQ(assistent->currentId(), setup::CSetupWizard::Serverfrage);
  assistent->button(QWizard::FinishButton)->click();
  QApplication::processEvents();
  EXPECT_TRUE(ablauf.beendet());
  EXPECT_TRUE(
      meldungen.texte.contains(QStringLiteral("Die Einstellungen sind gespeichert. Ein Neustart des Systems ist nicht "
                                              "nötig: sie gelten beim nächsten Start des Programms.")));

  // The uninstall log: folders parents first, files without gaps, the closing keys.
  const std::string log = umgebung.windows() + "uinst32pxnsd.ini";
  const auto ordner = eintraege(log, "Dir");
  ASSERT_GE(ordner.size(), 4u);
  EXPECT_EQ(ordner[0], umgebung.heim() + "ZQV");
  EXPECT_EQ(ordner[1], umgebung.heim() + "ZQV/Varnelo_Server_Demo");
  // The menu folders that the group brought into being are logged too, parents first.
  std::vector<std::string> menueOrdner;
  for (const std::string& o : varnelo::platform::shellOrdner()) menueOrdner.push_back(o.substr(0, o.size() - 1));
  auto istShell = [&](const std::string& o) {
    return std::find(menueOrdner.begin(), menueOrdner.end(), o) != menueOrdner.end();
  };
  for (const std::string& o :
       {umgebung.konfiguration() + "menus/applications-merged", umgebung.daten() + "desktop-directories"})
    EXPECT_TRUE(std::find(ordner.begin(), ordner.end(), o) != ordner.end()) << o << " not logged";
  for (std::size_t i = 1; i < ordner.size(); ++i) {
    const std::string eltern = fs::path(ordner[i]).parent_path().string();
    if (istShell(ordner[i]) && !istShell(eltern)) continue;
    const auto bisher = std::find(ordner.begin(), ordner.begin() + static_cast<long>(i), eltern);
    EXPECT_NE(bisher, ordner.begin() + static_cast<long>(i)) << ordner[i] << " before its parent";
  }
  for (const char* unterordner : {"Data", "ZQVSYS", "BILDER", "BILDER/Symbole"})
    EXPECT_NE(std::find(ordner.begin(), ordner.end(), ziel + unterordner), ordner.end()) << unterordner;
  const auto dateien = eintraege(log, "Datei");
  for (const auto& datei : dateien) EXPECT_TRUE(fs::is_regular_file(datei)) << datei;
  // Everything in the target came from the log, except the installation file itself.
  std::set<std::string> erwartet(dateien.begin(), dateien.end());
  erwartet.insert(ziel + "inst.ini");
  EXPECT_EQ(dateienUnter(ziel), erwartet);
  // The label program is its front end, the window and batch print programs it starts and the
  // libraries they load when needed.
  for (const char* datei : {"Varnelo_Server_Demo", "Varnelo_Server_Demo_Programm", "Varnelo_Server_Demo_Stapeldruck",
                            "libvarnelo_bilddecoder.so", "libvarnelo_cups.so", "libvarnelo_serverablage.so", "uinst32pxnsd", "Data/register.mdb",
                            "Data/Marken.mdb", "Varnelo.chm", "e1.chm", "BILDER/Ordner.bmp", "BILDER/Symbole/Akte.bmp"})
    EXPECT_TRUE(erwartet.count(ziel + datei)) << datei;
  EXPECT_EQ(leseDatei(ziel + "BILDER/Symbole/Akte.bmp").substr(0, 2), "BM");
  EXPECT_EQ(ini(log, "Path", "Execute"), ziel);
  EXPECT_EQ(ini(log, "Gruppe", "Name"), "Varnelo ® Varnelo Server Demo");
  EXPECT_TRUE(test::passtGanz(ini(log, "Update", "Version"), "[0-9]{10}"));

  // The files for the label program, the uninstaller and the tools.
  EXPECT_EQ(ini(ziel + "inst.ini", "Path", "PRG"), ziel);
  EXPECT_EQ(ini(ziel + "inst.ini", "Daten", "Path"), ziel + "Data");
  EXPECT_EQ(ini(umgebung.windows() + "Varnelo_Server_Demo.ini", "Path", "SETUP"), ziel);
  EXPECT_EQ(ini(umgebung.windows() + "m_s.ini", "Setup", "Name"), "Jürgen Weiß");
  EXPECT_EQ(ini(umgebung.windows() + "m_s.ini", "Setup", "Firma"), "");  // one blank, read back trimmed
  const std::string werkzeug = ziel + "ZQVSYS/Varnelo_Server_Demo.ini";
  EXPECT_EQ(ini(werkzeug, "ANFANG", "ANZEIGEN"), "1");
  EXPECT_EQ(ini(werkzeug, "Path", "LIB"), ziel);
  EXPECT_EQ(ini(werkzeug, "VideoHilfe", "Path"), "");
  EXPECT_TRUE(test::passtGanz(ini(werkzeug, "Datum", "Setup"), "[0-9]{2}\\.[0-9]{2}\\.[0-9]{4}"));
  EXPECT_NE(fs::status(umgebung.windows() + "uinst32pxnsd").permissions() & fs::perms::owner_exec, fs::perms::none);

  // The menu folder with its launchers in order, and the desktop launcher.
  const std::string kennung = varnelo::platform::gruppenKennung("Varnelo ® Varnelo Server Demo");
  const std::string menue = leseDatei(umgebung.konfiguration() + "menus/applications-merged/" + kennung + ".menu");
  EXPECT_NE(menue.find("<Filename>" + kennung + "-01.desktop</Filename>"), std::string::npos);
  EXPECT_NE(menue.find("<Filename>" + kennung + "-02.desktop</Filename>"), std::string::npos);
  EXPECT_NE(leseDatei(umgebung.daten() + "desktop-directories/" + kennung + ".directory")
                .find("Name=Varnelo ® Varnelo Server Demo"),
            std::string::npos);
  const std::string programm = leseDatei(umgebung.daten() + "applications/" + kennung + "/01.desktop");
  EXPECT_NE(programm.find("Name=Varnelo Server Demo\n"), std::string::npos);
  EXPECT_NE(programm.find("Exec=" + ziel + "Varnelo_Server_Demo\n"), std::string::npos);
  // The label program's launchers show the program symbol, copied along with the program tree.
  EXPECT_NE(programm.find("Icon=" + ziel + "Varnelo.svg\n"), std::string::npos);
  EXPECT_EQ(leseDatei(ziel + "Varnelo.svg"), leseDatei(medium + "EXE/Varnelo.svg"));
  EXPECT_NE(leseDatei(ziel + "Varnelo.svg").find("<svg"), std::string::npos);
  const std::string entfernen = leseDatei(umgebung.daten() + "applications/" + kennung + "/02.desktop");
  EXPECT_NE(entfernen.find("Name=Deinstallation\n"), std::string::npos);
  EXPECT_NE(entfernen.find("Exec=" + umgebung.windows() + "uinst32pxnsd\n"), std::string::npos);
  EXPECT_EQ(entfernen.find("Icon="), std::string::npos);
  const std::string desktop = leseDatei(umgebung.desktop() + "Varnelo Server Demo.desktop");
  EXPECT_NE(desktop.find("Exec=" + ziel + "Varnelo_Server_Demo\n"), std::string::npos);
  EXPECT_NE(desktop.find("Path=" + ziel + "\n"), std::string::npos);
  EXPECT_NE(desktop.find("Icon=" + ziel + "Varnelo.svg\n"), std::string::npos);
  EXPECT_NE(desktop.find("Comment=Etiketten aller Marken, fast alle Formate !\n"), std::string::npos);

  ASSERT_TRUE(labelprogrammFindetSeineDaten(umgebung, ziel, ziel + "Data/"));
  // The uninstaller copy in the Windows folder is the real program: it starts and shows its wizard.
  QProcess entferner;
  entferner.setProcessEnvironment([] {
    QProcessEnvironment umwelt = QProcessEnvironment::systemEnvironment();
    umwelt.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return umwelt;
  }());
  entferner.start(QString::fromStdString(umgebung.windows() + "uinst32pxnsd"), {});
  ASSERT_TRUE(entferner.waitForStarted(10000));
  EXPECT_FALSE(entferner.waitForFinished(1000));
  entferner.kill();
  entferner.waitForFinished(5000);
  schreibeDatei(ziel + "BILDER/Symbole/Eigenes.bmp", "BM vom Benutzer");

  // The uninstaller: confirmed, it removes what the log names.
  meldungen.texte.clear();
  uninstall::Deinstallation deinstallation;
  uninstall::CDeinstallationsWizard assistentEntfernen(deinstallation, nullptr);
  assistentEntfernen.show();
  QApplication::processEvents();
  assistentEntfernen.button(QWizard::NextButton)->click();
  QApplication::processEvents();
  ASSERT_EQ(assistentEntfernen.currentId(), uninstall::CDeinstallationsWizard::Fertig);
  ASSERT_FALSE(meldungen.texte.isEmpty());
  EXPECT_EQ(meldungen.texte.front().toStdString(),
            "Wollen Sie  die Programme wirklich löschen ?\nEs gehen alle Daten im Verzeichnis " + ziel + " verloren !");
  assistentEntfernen.button(QWizard::FinishButton)->click();
  QApplication::processEvents();
  EXPECT_FALSE(assistentEntfernen.isVisible());

  for (const auto& datei : dateien) EXPECT_FALSE(fs::exists(datei)) << datei;
  // Gone: the empty logged folders, the settings files, the launchers, the menu folder.
  for (const char* weg : {"ZQVSYS", "Data/Kestra"}) EXPECT_FALSE(fs::exists(ziel + weg)) << weg;
  EXPECT_FALSE(fs::exists(umgebung.windows() + "Varnelo_Server_Demo.ini"));
  EXPECT_FALSE(fs::exists(umgebung.desktop() + "Varnelo Server Demo.desktop"));
  EXPECT_FALSE(fs::exists(umgebung.konfiguration() + "menus/applications-merged/" + kennung + ".menu"));
  EXPECT_FALSE(fs::exists(umgebung.daten() + "applications/" + kennung));
  // Kept: what the label program and the user made later, their folders, inst.ini, and the
  // uninstaller with its log.
  EXPECT_TRUE(fs::is_directory(ziel + "Data/Testrechner"));
  EXPECT_EQ(leseDatei(ziel + "BILDER/Symbole/Eigenes.bmp"), "BM vom Benutzer");
  EXPECT_TRUE(fs::exists(ziel + "inst.ini"));
  EXPECT_TRUE(fs::exists(umgebung.windows() + "uinst32pxnsd"));
  EXPECT_TRUE(fs::exists(log));
  EXPECT_FALSE(meldungen.texte.contains(QStringLiteral("Kann Gruppe nicht löschen !")));
}

TEST(Installation, ServerinstallationMitFreigegebenemDatenordner) {
  test::Setupumgebung umgebung;
  test::Meldungsrekorder meldungen;
  test::Shellrekorder shell;
  const std::string freigabe = richteFreigabeEin(umgebung);

  setup::Setupablauf ablauf(medium);
  ASSERT_TRUE(ablauf.starten());
  QWizard* assistent = ablauf.assistent();
  auto feld = [&](const char* name) {
    return assistent->currentPage()->findChild<QWidget*>(QString::fromLatin1(name));
  };
  while (assistent->currentId() != setup::CSetupWizard::Serverfrage) {
    const int vorher = assistent->currentId();
    weiter(assistent);
    ASSERT_NE(assistent->currentId(), vorher) << "stuck on page " << vorher;
  }
  qobject_cast<QCheckBox*>(feld("501"))->setChecked(true);
  weiter(assistent);
  ASSERT_EQ(assistent->currentId(), setup::CSetupWizard::Datenordner);

  // The shared data folder lies in a share of this computer.
  const std::string ziel = umgebung.heim() + "ZQV/Varnelo_Server_Demo/";
  const std::string geteilt = freigabe + "Varnelo/";
  fs::create_directories(geteilt);
  shell.ordner.push_back(QString::fromStdString(freigabe + "Varnelo"));
  qobject_cast<QPushButton*>(feld("200"))->click();
  EXPECT_EQ(qobject_cast<QLineEdit*>(feld("601"))->text(), QStringLiteral("\\\\Testrechner\\Etiketten\\Varnelo"));
  weiter(assistent);
  ASSERT_EQ(assistent->currentId(), setup::CSetupWizard::Applikationsserver);
  EXPECT_TRUE(meldungen.texte.contains(QStringLiteral("Dateien wurden kopiert!")));
  EXPECT_TRUE(fs::is_regular_file(geteilt + "register.mdb"));
  qobject_cast<QCheckBox*>(feld("501"))->setChecked(true);
  weiter(assistent);
  ASSERT_EQ(assistent->currentId(), setup::CSetupWizard::Hilfedateien);

  // The help files go to a folder that the workstations reach on a file server.
  const std::string hilfe = umgebung.ordner.ordner("hilfe");
  shell.ordner.push_back(QString::fromStdString(hilfe));
  qobject_cast<QPushButton*>(feld("200"))->click();
  qobject_cast<QPushButton*>(feld("201"))->click();
  EXPECT_TRUE(fs::is_regular_file(hilfe + "Varnelo.chm"));
  qobject_cast<QLineEdit*>(feld("601"))->setText(QStringLiteral("\\\\Dateiserver\\Hilfe\\Varnelo"));
  assistent->button(QWizard::FinishButton)->click();
  QApplication::processEvents();
  EXPECT_TRUE(ablauf.beendet());

  const std::string installation = ziel + "inst.ini";
  // Both keys keep the network form; the label program maps the share of this computer to
  // its local folder, another computer's to its mount.
  EXPECT_EQ(ini(installation, "Daten", "Path"), "\\\\Testrechner\\Etiketten\\Varnelo");
  EXPECT_EQ(ini(installation, "CHM", "Path"), "\\\\Dateiserver\\Hilfe\\Varnelo");
  ASSERT_TRUE(labelprogrammFindetSeineDaten(umgebung, ziel, geteilt));

  // The computer name in any case; another computer's share through its mount.
  fs::remove_all(geteilt + "Testrechner");
  varnelo::platform::iniSchreiben("Daten", "Path", "\\\\TESTRECHNER\\Etiketten\\Varnelo", installation);
  ASSERT_TRUE(labelprogrammFindetSeineDaten(umgebung, ziel, geteilt));
  fs::remove_all(geteilt + "Testrechner");
  fs::create_directories(umgebung.netz() + "Dateiserver");
  fs::create_directory_symlink(freigabe, umgebung.netz() + "Dateiserver/Etiketten");
  varnelo::platform::iniSchreiben("Daten", "Path", "\\\\Dateiserver\\Etiketten\\Varnelo", installation);
  ASSERT_TRUE(labelprogrammFindetSeineDaten(umgebung, ziel, geteilt));
}

// Setup started from the Debian package: the programs lie in the package's program folder, the
// medium's programs and data are links to them. Setup copies no program; it makes the shared
// data folder from the installed data, writes the packaged program's own inst.ini and points
// the menu entries and the desktop link at the packaged files.
TEST(Installation, AusDemPaketKopiertSetupKeineProgramme) {
  test::Setupumgebung umgebung;
  test::Meldungsrekorder meldungen;
  test::Shellrekorder shell;
  const std::string freigabe = richteFreigabeEin(umgebung);

  const std::string programme = umgebung.ordner.ordner("usr/lib/varnelo");
  const std::string paketdaten = umgebung.ordner.ordner("usr/share/varnelo");
  const std::string paketmedium = paketdaten + "Medium/";
  fs::copy(medium, paketmedium, fs::copy_options::recursive);
  const std::pair<const char*, const char*> programmdateien[] = {
      {"Varnelo_Server_Demo", "Varnelo_Server_Demo"},
      {"Varnelo_Server_Demo_Programm", "Varnelo_Server_Demo_Programm"},
      {"Varnelo_Server_Demo_Stapeldruck", "Varnelo_Server_Demo_Stapeldruck"},
      {"libvarnelo_bilddecoder.so", "libvarnelo_bilddecoder.so"},
      {"libvarnelo_cups.so", "libvarnelo_cups.so"},
      {"libvarnelo_serverablage.so", "libvarnelo_serverablage.so"},
      {"uinst32pxnsd", "uinst32PXNss"}};
  for (const auto& [aufMedium, imPaket] : programmdateien) {
    fs::rename(paketmedium + "EXE/" + aufMedium, programme + imPaket);
    fs::create_symlink(programme + imPaket, paketmedium + "EXE/" + aufMedium);
  }
  fs::rename(paketmedium + "EXE/Data", paketdaten + "DATA");
  fs::create_directory_symlink(paketdaten + "DATA", paketmedium + "EXE/Data");
  for (const char* hilfe : {"Varnelo.chm", "e1.chm"}) {
    fs::rename(paketmedium + "EXE/" + hilfe, paketdaten + hilfe);
    fs::create_symlink(paketdaten + hilfe, paketmedium + "EXE/" + hilfe);
  }
  schreibeDatei(programme + "Paket.ini", "[Paket]\nName=varnelo\nDaten=../../share/varnelo/\n");
  struct Programmordner {
    explicit Programmordner(const std::string& ordner) { varnelo::platform::setzeProgrammOrdner(ordner); }
    ~Programmordner() { varnelo::platform::setzeProgrammOrdner({}); }
  } setupImPaket(programme);

  setup::Setupablauf ablauf(paketmedium);
  ASSERT_TRUE(ablauf.starten());
  QWizard* assistent = ablauf.assistent();
  auto feld = [&](const char* name) {
    return assistent->currentPage()->findChild<QWidget*>(QString::fromLatin1(name));
  };
  auto weiterBis = [&](int seite) {
    while (assistent->currentId() != seite) {
      const int vorher = assistent->currentId();
      weiter(assistent);
      ASSERT_NE(assistent->currentId(), vorher) << "stuck on page " << vorher;
    }
  };
  weiterBis(setup::CSetupWizard::Zielordner);
  // The folder of the packaged program's own files, not to be changed.
  const std::string eigene = umgebung.konfiguration() + "Varnelo/";
  EXPECT_EQ(qobject_cast<QLineEdit*>(feld("600"))->text().toStdString(), eigene);
  EXPECT_FALSE(feld("200")->isEnabled());
  weiterBis(setup::CSetupWizard::Serverfrage);
  qobject_cast<QCheckBox*>(feld("501"))->setChecked(true);
  weiter(assistent);
  ASSERT_EQ(assistent->currentId(), setup::CSetupWizard::Datenordner);
  const std::string geteilt = freigabe + "Varnelo/";
  fs::create_directories(geteilt);
  shell.ordner.push_back(QString::fromStdString(freigabe + "Varnelo"));
  qobject_cast<QPushButton*>(feld("200"))->click();
  weiter(assistent);
  ASSERT_EQ(assistent->currentId(), setup::CSetupWizard::Applikationsserver);
  EXPECT_TRUE(fs::is_regular_file(geteilt + "register.mdb"));
  assistent->button(QWizard::FinishButton)->click();
  QApplication::processEvents();
  EXPECT_TRUE(ablauf.beendet());

  // No program anywhere in the user's home: not in a target folder, not in the Windows folder.
  for (const auto& eintrag : fs::recursive_directory_iterator(umgebung.heim())) {
    if (!eintrag.is_regular_file()) continue;
    EXPECT_NE(leseDatei(eintrag.path().string()).substr(0, 4), "\x7f"
                                                               "ELF")
        << eintrag.path();
  }
  EXPECT_FALSE(fs::exists(umgebung.heim() + "ZQV"));
  EXPECT_EQ(fs::status(eigene).permissions(), fs::perms::owner_all);
  EXPECT_EQ(ini(eigene + "inst.ini", "Daten", "Path"), "\\\\Testrechner\\Etiketten\\Varnelo");
  EXPECT_EQ(ini(eigene + "inst.ini", "Path", "PRG"), programme);

  // The menu entries and the desktop link start the packaged programs.
  const std::string kennung = varnelo::platform::gruppenKennung("Varnelo ® Varnelo Server Demo");
  const std::string programm = leseDatei(umgebung.daten() + "applications/" + kennung + "/01.desktop");
  EXPECT_NE(programm.find("Exec=" + programme + "Varnelo_Server_Demo\n"), std::string::npos) << programm;
  EXPECT_NE(programm.find("Icon=" + paketmedium + "EXE/Varnelo.svg\n"), std::string::npos) << programm;
  const std::string entfernen = leseDatei(umgebung.daten() + "applications/" + kennung + "/02.desktop");
  EXPECT_NE(entfernen.find("Exec=" + programme + "uinst32PXNss\n"), std::string::npos) << entfernen;
  const std::string desktop = leseDatei(umgebung.desktop() + "Varnelo Server Demo.desktop");
  EXPECT_NE(desktop.find("Exec=" + programme + "Varnelo_Server_Demo\n"), std::string::npos) << desktop;

  // The packaged label program works in the shared data folder setup made.
  ASSERT_TRUE(labelprogrammFindetSeineDaten(umgebung, programme, geteilt));
}

TEST(Installation, SetupDesMediumsStartetImMediumordner) {
  test::Setupumgebung umgebung;
  const std::string windows = umgebung.pfad("neuesWindows/");
  QProcess setup;
  QProcessEnvironment umwelt = QProcessEnvironment::systemEnvironment();
  umwelt.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  umwelt.insert(QStringLiteral("VARNELO_WINDOWSORDNER"), QString::fromStdString(windows));
  setup.setProcessEnvironment(umwelt);
  setup.setWorkingDirectory(QString::fromStdString(medium));
  setup.start(QString::fromStdString(medium + "setup"), {});
  ASSERT_TRUE(setup.waitForStarted(10000));
  // Past the checks of product and SETUP.INI, setup makes the Windows folder and shows its wizard.
  for (int i = 0; i < 100 && !fs::is_directory(windows); ++i) setup.waitForFinished(100);
  EXPECT_TRUE(fs::is_directory(windows));
  EXPECT_EQ(setup.state(), QProcess::Running);
  setup.kill();
  setup.waitForFinished(5000);
}
