// The uninstaller on a log written here: what it deletes, what it leaves, its pages and
// messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <filesystem>

#include "platform/desktop/Startmenue.h"
#include "tests/setup/Setupumgebung.h"
#include "tests/support/Meldungsrekorder.h"
#include "tests/support/Zugaenglichkeit.h"
#include "uninstall/assistent/CDeinstallationsWizard.h"
#include "uninstall/kern/Deinstallation.h"

namespace fs = std::filesystem;
using namespace varnelo;
using uninstall::CDeinstallationsWizard;
using uninstall::Deinstallation;
using varnelo::test::schreibeDatei;

namespace {

// Declaration order matters: ziel and log are built from umgebung, so it must stay above them.
// meldungen records the messages the uninstaller shows and hands out the answers a test puts in
// its list.
struct Entfernen : ::testing::Test {
  test::Setupumgebung umgebung;
  test::Meldungsrekorder meldungen;
  std::string ziel = umgebung.pfad("Programme/Varnelo/");
  // As setup writes it (file name in lower case; the uninstaller asks for "uinst32PXNsd.INI").
  std::string log = umgebung.windows() + "uinst32pxnsd.ini";

  // Writes each list as a count followed by entries numbered from 1: two folders give "Anzahl=2",
  // "1=..." and "2=...", an empty list just "Anzahl=0". The paths go in as the caller passes them,
  // so dropping a trailing slash is the caller's job.
  void schreibeLog(const std::vector<std::string>& ordner, const std::vector<std::string>& dateien) {
    std::string text = "[Dir]\nAnzahl=" + std::to_string(ordner.size()) + "\n";
    for (std::size_t i = 0; i < ordner.size(); ++i) text += std::to_string(i + 1) + "=" + ordner[i] + "\n";
    text += "[Datei]\nAnzahl=" + std::to_string(dateien.size()) + "\n";
    for (std::size_t i = 0; i < dateien.size(); ++i) text += std::to_string(i + 1) + "=" + dateien[i] + "\n";
    text += "[Path]\nExecute=" + ziel + "\n[Gruppe]\nName=Büro Etiketten\n";
    schreibeDatei(log, text);
  }

  // A small installation: two folders, three files, and its settings files.
  void installiere() {
    for (const char* datei : {"Programm", "Data/Marken.mdb", "Data/Kestra/K1680.mdb"}) schreibeDatei(ziel + datei, "x");
    // Folders go in from outer to inner and without a trailing slash; substr cuts the one that
    // ziel carries.
    schreibeLog({ziel.substr(0, ziel.size() - 1), ziel + "Data", ziel + "Data/Kestra"},
                {ziel + "Programm", ziel + "Data/Marken.mdb", ziel + "Data/Kestra/K1680.mdb"});
    // From here on nothing is in the log: the settings files, the temporary folder, the desktop
    // link and the menu group. Tests that expect them gone check that the uninstaller knows them
    // by itself.
    schreibeDatei(ziel + "inst.ini", "[Path]\nPRG=" + ziel + "\n");
    schreibeDatei(umgebung.windows() + "Varnelo_Server_Demo.ini", "[Path]\nSETUP=" + ziel + "\n");
    for (const char* datei : {"ZQVSYS/Varnelo_Server_Demo.ini", "ZQVSYS/ZQV_ETTM.ini", "ZQVSYS/iposdialog.ini",
                              "ZQVSYS/zqvform.ini", "ZQVSYS/uinst32pxnsd.ini"})
      schreibeDatei(ziel + datei, "[x]\n");
    fs::create_directories(ziel + "0#tmps");
    schreibeDatei(umgebung.desktop() + "Varnelo Server Demo.desktop", "[Desktop Entry]\n");
    ASSERT_TRUE(varnelo::platform::legeProgrammgruppeAn("Büro Etiketten"));
  }

  // On the first page this one click asks for confirmation and, if the answer is yes, deletes
  // before it returns; the tests look at the disk right afterwards.
  void weiter(QWizard& assistent) {
    assistent.button(QWizard::NextButton)->click();
    QApplication::processEvents();
  }
};

}  // namespace

// No answer is set, and the confirmation then counts as yes: the click on Next leads through to
// the last page.
TEST_F(Entfernen, LoeschtDasProtokollierteUndLaesstSpaeterAngelegtes) {
  installiere();
  // Neither this file nor its folder is in the log. It keeps Data from becoming empty, and with it
  // the installation folder, although both are logged for removal.
  schreibeDatei(ziel + "Data/Testrechner/Varnelo_Server_Demo.ini", "später");
  CDeinstallationsWizard assistent(Deinstallation{}, nullptr);
  assistent.show();
  QApplication::processEvents();
  // The path shown is the Execute entry of the log, trailing slash included.
  EXPECT_EQ(assistent.currentPage()->findChild<QLabel*>(QStringLiteral("1015"))->text().toStdString(), ziel);
  weiter(assistent);
  ASSERT_EQ(assistent.currentId(), CDeinstallationsWizard::Fertig);
  EXPECT_EQ(meldungen.titel_.front(), QStringLiteral("Deinstallation"));

  // A mix of logged files, a logged folder that becomes empty, and two folders the log doesn't
  // name. Testing Data/Kestra covers the database inside it as well.
  for (const char* weg : {"Programm", "Data/Marken.mdb", "Data/Kestra", "ZQVSYS", "0#tmps"})
    EXPECT_FALSE(fs::exists(ziel + weg)) << weg;
  EXPECT_FALSE(fs::exists(umgebung.windows() + "Varnelo_Server_Demo.ini"));
  EXPECT_FALSE(fs::exists(umgebung.desktop() + "Varnelo Server Demo.desktop"));
  EXPECT_FALSE(varnelo::platform::entferneProgrammgruppe("Büro Etiketten"));  // already gone
  // The folder with the later file stays, and so do its parents and inst.ini.
  EXPECT_TRUE(fs::exists(ziel + "Data/Testrechner/Varnelo_Server_Demo.ini"));
  EXPECT_TRUE(fs::exists(ziel + "inst.ini"));
  // Nothing in this test calls entferneSichSelbst, the step that takes the log away.
  EXPECT_TRUE(fs::exists(log));
  EXPECT_FALSE(meldungen.texte.contains(QStringLiteral("Kann Gruppe nicht löschen !")));

  assistent.button(QWizard::FinishButton)->click();
  QApplication::processEvents();
  EXPECT_EQ(meldungen.texte.back(),
            QStringLiteral("Die Programme sind entfernt. Ein Neustart des Systems ist nicht nötig."));
  // Spelled with a capital I, unlike the title of the confirmation checked above; the two are
  // separate texts.
  EXPECT_EQ(meldungen.titel_.back(), QStringLiteral("DeInstallation"));
}

// The menu and desktop folders that setup had to create go with the group and the link; after
// the removal the uninstaller takes itself, its log and the user's names away.
TEST_F(Entfernen, AngelegteShellordnerUndDerDeinstallierSelbstGehen) {
  // A home without menu folders: the group and the link create them, and setup logs them.
  for (const std::string& ordner : varnelo::platform::shellOrdner()) fs::remove_all(ordner);
  for (const char* datei : {"Programm"}) schreibeDatei(ziel + datei, "x");
  std::vector<std::string> ordner = {ziel.substr(0, ziel.size() - 1)};
  // The entries of shellOrdner end in a slash, which is cut here so that they are logged in the
  // same form as the installation folder.
  for (const std::string& o : varnelo::platform::shellOrdner()) ordner.push_back(o.substr(0, o.size() - 1));
  schreibeLog(ordner, {ziel + "Programm"});
  ASSERT_TRUE(varnelo::platform::legeProgrammgruppeAn("Büro Etiketten"));
  schreibeDatei(umgebung.desktop() + "Varnelo Server Demo.desktop", "[Desktop Entry]\n");
  // The program lies in the same folder as its log and m_s.ini. entferneSichSelbst is given this
  // path, and its place decides whether anything may be deleted.
  const std::string programm = umgebung.windows() + "uinst32pxnsd";
  schreibeDatei(programm, "programm");
  schreibeDatei(umgebung.windows() + "m_s.ini", "[Setup]\nName=Jürgen Weiß\n");

  CDeinstallationsWizard assistent(Deinstallation{}, nullptr);
  assistent.show();
  weiter(assistent);
  ASSERT_EQ(assistent.currentId(), CDeinstallationsWizard::Fertig);
  for (const std::string& o : varnelo::platform::shellOrdner()) EXPECT_FALSE(fs::exists(o)) << o;
  EXPECT_TRUE(fs::exists(log)) << "the log stays while the wizard runs";

  // A file the uninstaller did not put there keeps the folder.
  schreibeDatei(umgebung.windows() + "fremd.txt", "x");
  // The three files go although the folder has to stay, so one foreign file doesn't stop the rest
  // of the step.
  Deinstallation{}.entferneSichSelbst(programm);
  for (const std::string& weg : {programm, log, umgebung.windows() + "m_s.ini"}) EXPECT_FALSE(fs::exists(weg)) << weg;
  EXPECT_TRUE(fs::exists(umgebung.windows()));
  fs::remove(umgebung.windows() + "fremd.txt");
  // The second call finds program, log and m_s.ini already gone and must still remove the folder,
  // which is empty now.
  Deinstallation{}.entferneSichSelbst(programm);
  EXPECT_FALSE(fs::exists(umgebung.windows()));
  // A program outside that folder (a build, a package) is never deleted.
  const std::string anderswo = umgebung.pfad("bin/uinst32PXNss");
  schreibeDatei(anderswo, "programm");
  Deinstallation{}.entferneSichSelbst(anderswo);
  EXPECT_TRUE(fs::exists(anderswo));
}

TEST_F(Entfernen, NeinBeiDerBestaetigungAendertNichts) {
  installiere();
  CDeinstallationsWizard assistent(Deinstallation{}, nullptr);
  assistent.show();
  // A single no for the confirmation. The wizard has to stay on its page, and since the question
  // comes before the first deletion, both a logged file and the unlogged desktop link are still
  // there.
  meldungen.antworten = {false};
  weiter(assistent);
  EXPECT_EQ(assistent.currentId(), CDeinstallationsWizard::Entfernen);
  // The confirmation warns with the exclamation icon.
  EXPECT_EQ(meldungen.texte.back().toStdString(),
            "Wollen Sie  die Programme wirklich löschen ?\nEs gehen alle Daten im Verzeichnis " + ziel + " verloren !");
  EXPECT_EQ(meldungen.titel_.back(), QStringLiteral("Deinstallation"));
  EXPECT_EQ(meldungen.symbole.back(), varnelo::platform::Meldungsdienst::Symbol::Ausrufezeichen);
  EXPECT_TRUE(fs::exists(ziel + "Data/Kestra/K1680.mdb"));
  EXPECT_TRUE(fs::exists(umgebung.desktop() + "Varnelo Server Demo.desktop"));

  // One no for two clicks on Cancel: the first click uses it up and the window stays open, the
  // second finds no answer left, which counts as yes, and the window closes.
  meldungen.antworten = {false};
  assistent.button(QWizard::CancelButton)->click();
  EXPECT_TRUE(assistent.isVisible());
  EXPECT_EQ(meldungen.texte.back(), QStringLiteral("Wollen Sie wirklich Abbrechen ?"));
  assistent.button(QWizard::CancelButton)->click();
  EXPECT_FALSE(assistent.isVisible());
  EXPECT_TRUE(fs::exists(ziel + "Programm"));
}

TEST_F(Entfernen, OhneDateienWerdenDieOrdnerTrotzdemGeprueftUndKurzeEintraegeUebersprungen) {
  fs::create_directories(ziel + "leer");
  schreibeLog({ziel + "leer"}, {});
  int geloescht = 0;
  Deinstallation deinstallation;
  // The first callback receives the name of the file being handled, the second runs once per file
  // deleted. With an empty list neither has anything to do, and entferneOrdner must work all the
  // same.
  deinstallation.loescheDateien([](const std::string&) {}, [&] { ++geloescht; });
  deinstallation.entferneOrdner();
  EXPECT_EQ(geloescht, 0);
  EXPECT_FALSE(fs::exists(ziel + "leer"));

  // An entry of two characters names no installed file: the file "ab" here stays.
  const auto vorher = fs::current_path();
  // "ab" is a relative name and would be looked up in the current folder. The test therefore moves
  // to a folder of its own and puts a file there that a deletion would really hit.
  fs::current_path(umgebung.ordner.ordner("arbeit"));
  schreibeDatei("ab", "bleibt");
  schreibeDatei(ziel + "Programm", "x");
  // The log is replaced while the same Deinstallation object lives on. The next call must work
  // from the new entries, so the file list can't be fixed when the object is built.
  schreibeLog({}, {"ab", ziel + "Programm"});
  std::vector<std::string> gezeigt;
  deinstallation.loescheDateien([&](const std::string& name) { gezeigt.push_back(name); }, [&] { ++geloescht; });
  EXPECT_TRUE(fs::exists("ab"));
  // Only after the check for "ab", which needs the working folder. EXPECT doesn't leave the test
  // on failure, so the old folder is restored either way.
  fs::current_path(vorher);
  // The short entry is neither shown nor counted. Of the long one the callback gets the bare file
  // name, without its folder.
  EXPECT_EQ(gezeigt, std::vector<std::string>{"Programm"});
  EXPECT_EQ(geloescht, 1);
}

TEST_F(Entfernen, OhneProtokollGeltenDieVorgabenUndNichtsWirdGeloescht) {
  // Without a log the folder falls back to one in the home folder, here without the trailing slash
  // that the logged path has, and the file count to 0.
  Deinstallation deinstallation;
  EXPECT_EQ(deinstallation.installationsOrdner(), umgebung.heim() + "Varnelo_Server_Demo");
  EXPECT_EQ(deinstallation.gruppe(), "Varnelo Server Demo");
  EXPECT_EQ(deinstallation.dateiAnzahl(), 0);

  CDeinstallationsWizard assistent(deinstallation, nullptr);
  assistent.show();
  weiter(assistent);
  // There is no menu folder of that name to remove.
  EXPECT_EQ(meldungen.texte.back(), QStringLiteral("Kann Gruppe nicht löschen !"));
  EXPECT_EQ(meldungen.titel_.back(), QStringLiteral("Fehler"));
}

// The two long folder names with their slashes make 242 characters and "Bild.bmp" 8 more; the 18
// of "Programme/Varnelo/" lift the path over 255. "Bild.bm" is the same path one character short,
// so a name cut at its end would delete the wrong file.
TEST_F(Entfernen, LangePfadeWerdenGanzGelesen) {
  // A logged path of more than 255 characters is deleted, and only the file it names.
  const std::string tief = ziel + std::string(120, 'a') + "/" + std::string(120, 'b') + "/";
  schreibeDatei(tief + "Bild.bmp", "x");
  schreibeDatei(tief + "Bild.bm", "bleibt");
  schreibeLog({}, {tief + "Bild.bmp"});
  Deinstallation deinstallation;
  deinstallation.loescheDateien([](const std::string&) {}, [] {});
  EXPECT_FALSE(fs::exists(tief + "Bild.bmp"));
  EXPECT_TRUE(fs::exists(tief + "Bild.bm"));
}

TEST_F(Entfernen, EinBildschirmleserHoertJedenTextUndJedesBedienelement) {
  installiere();
  CDeinstallationsWizard assistent(Deinstallation{}, nullptr);
  assistent.show();
  QApplication::processEvents();
  // Kept for the whole test: the wizard holds on to its pages, so the labels of this one can still
  // be read after it has moved on.
  QWidget* seite = assistent.currentPage();
  // Caption and value are two texts on screen: each is heard by itself.
  EXPECT_EQ(test::andersBenannteTexte(&assistent), QStringList());
  EXPECT_EQ(test::ohneKlarenNamen(&assistent), QStringList());
  // Gives the accessible name of a widget of the first page, found by its object name. The name
  // must exist on that page, as the result of the search is used directly.
  auto gehoert = [&](const char* name) {
    return QAccessible::queryAccessibleInterface(seite->findChild<QWidget*>(QString::fromLatin1(name)))
        ->text(QAccessible::Name);
  };
  EXPECT_EQ(gehoert("301"), QStringLiteral("Verzeichnis"));
  EXPECT_EQ(gehoert("1015").toStdString(), ziel);
  EXPECT_EQ(gehoert("102"), QStringLiteral("Lösche Datei:"));
  // An empty name is right here: andersBenannteTexte compares the name with the text shown, and
  // both are empty until a file is deleted.
  EXPECT_EQ(gehoert("105"), QString());  // no file shown yet
  EXPECT_EQ(gehoert("Titelband"), QStringLiteral("Programm entfernen"));
  // The helpers skip a control that is itself hidden, not one whose page just isn't the current
  // one, so pages not yet reached are checked too.
  for (int id : assistent.pageIds()) {
    EXPECT_EQ(test::andersBenannteTexte(assistent.page(id)), QStringList()) << id;
    EXPECT_EQ(test::ohneKlarenNamen(assistent.page(id)), QStringList()) << id;
  }

  // While deleting, the file shown is the file heard.
  weiter(assistent);
  ASSERT_EQ(assistent.currentId(), CDeinstallationsWizard::Fertig);
  auto* datei = seite->findChild<QLabel*>(QStringLiteral("105"));
  // The last file in the log, by its bare name: the label keeps what was shown last.
  EXPECT_EQ(datei->text(), QStringLiteral("K1680.mdb"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(datei)->text(QAccessible::Name), datei->text());
  EXPECT_EQ(test::andersBenannteTexte(&assistent), QStringList());
  // Asked of the buttons directly, because ohneKlarenNamen passes over any that the wizard hides
  // on the current page.
  for (auto knopf : {QWizard::NextButton, QWizard::FinishButton, QWizard::CancelButton})
    EXPECT_EQ(assistent.button(knopf)->accessibleName().contains(QLatin1Char('&')), false);
}
