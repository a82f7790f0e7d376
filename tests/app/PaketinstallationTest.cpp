// The label program started from a package's program folder (marked by its marker file): the
// first start offers the user's own data directory, made from the installed data, keeps
// inst.ini in the user's configuration folder and leaves every installed file as it was.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "Programmtest.h"
#include "app/zustand/Programmzustand.h"
#include "dialoge/Datenbaum.h"
#include "editor/ansicht/Befehle.h"
#include "editor/model/Anwendungszustand.h"
#include "platform/desktop/Paketinstallation.h"
#include "printing/model/Stapeldruck.h"
#include "storage/Datenbank.h"
#include "tests/support/Paketdaten.h"

using namespace varnelo;
using namespace varnelo::test;
namespace fs = std::filesystem;

namespace {

// Every file below a folder with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> bestand(const std::string& ordner) {
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> dateien;
  for (const auto& eintrag : fs::recursive_directory_iterator(ordner))
    dateien[eintrag.path().string()] = {eintrag.is_regular_file() ? eintrag.file_size() : 0, eintrag.last_write_time()};
  return dateien;
}

class Paketstart : public Start {
 protected:
  void SetUp() override {
    Start::SetUp();
    heim = ordner.pfad() + "heim/";
    ::setenv("XDG_DATA_HOME", (heim + "share").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (heim + "config").c_str(), 1);
    std::ofstream(ordner.pfad() + varnelo::platform::paketKennzeichen) << "[Paket]\nName=varnelo\n";
    // The computer folder of the tests' own data directory is not part of the installed data.
    vorher = bestand(ordner.daten());
  }
  void TearDown() override {
    EXPECT_EQ(bestand(ordner.daten()), vorher) << "the installed data was written";
    EXPECT_FALSE(fs::exists(ordner.installation())) << "inst.ini was written into the program folder";
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CONFIG_HOME");
  }
  std::string benutzerDaten() const { return heim + "share/Varnelo/DATA/"; }
  std::string benutzerInstallation() const { return heim + "config/Varnelo/inst.ini"; }

  std::string heim;
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> vorher;
};

TEST_F(Paketstart, ErsterStartBietetDenEigenenDatenordnerAnUndKopiertDieVorlage) {
  QString gezeigt;
  test::beiDialog([&](QWidget* dialog) {
    gezeigt = dialog->findChild<QLabel*>("1093")->text();
    dialog->findChild<QAbstractButton*>("1")->click();  // "&Übernehmen", then "Ja" to the copy
  });
  ASSERT_TRUE(app.starten());

  EXPECT_EQ(gezeigt.toStdString(), benutzerDaten());
  EXPECT_EQ(meldungen.texte.size(), 1);  // the question whether to copy the data
  EXPECT_EQ(varnelo::app::anwendung().datenVerzeichnis, benutzerDaten());
  EXPECT_EQ(lies("Daten", "Path", benutzerInstallation()), benutzerDaten());
  for (const char* datei : {"register.mdb", "Marken.mdb", "Demostart.mdb", "Kestra/Database.mdb"})
    EXPECT_TRUE(fs::is_regular_file(benutzerDaten() + datei)) << datei;
  EXPECT_TRUE(fs::is_directory(benutzerDaten() + "testpc"));
  EXPECT_EQ(dokumente(), 1);  // the demo sheet, from the user's copy
  // No other user of the computer reads his labels or his settings.
  for (const std::string& eigener : {heim + "share/Varnelo", heim + "config/Varnelo"})
    EXPECT_EQ(fs::status(eigener).permissions(), fs::perms::owner_all) << eigener;
}

TEST_F(Paketstart, DieInstalliertenDatenWerdenAlsDatenverzeichnisAbgelehnt) {
  fs::create_directories(heim);
  fs::create_directory_symlink(ordner.daten(), heim + "verweis");
  int versuche = 0;
  std::function<void(QWidget*)> waehle = [&](QWidget* dialog) {
    auto* gewaehlt = dialog->findChild<QLabel*>("1093");
    auto* uebernehmen = dialog->findChild<QAbstractButton*>("1");
    // As "Durchsuchen" would give them: the installed data by name, with and without the
    // trailing "/" and through a link; each is refused and the dialog stays open.
    for (const std::string& installiert :
         {ordner.daten(), ordner.daten().substr(0, ordner.daten().size() - 1), heim + "verweis"}) {
      ++versuche;
      gewaehlt->setText(QString::fromStdString(installiert));
      uebernehmen->click();
      EXPECT_TRUE(dialog->isVisible()) << installiert;
    }
    gewaehlt->setText(QString::fromStdString(benutzerDaten()));
    uebernehmen->click();  // then "Ja" to the copy
  };
  test::beiDialog(waehle);
  ASSERT_TRUE(app.starten());

  ASSERT_EQ(versuche, 3);
  ASSERT_EQ(meldungen.texte.size(), 4);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(meldungen.texte[i].contains("installierten Daten des Pakets")) << i;
  EXPECT_EQ(lies("Daten", "Path", benutzerInstallation()), benutzerDaten());
  EXPECT_EQ(varnelo::app::anwendung().datenVerzeichnis, benutzerDaten());
}

TEST_F(Paketstart, EineInstIniMitDenInstalliertenDatenNenntKeinDatenverzeichnis) {
  // Written by hand or by an older version: the program does not work in the installed data.
  fs::create_directories(heim + "config/Varnelo");
  std::ofstream(benutzerInstallation()) << "[Daten]\nPath=" << ordner.daten() << "\n";
  std::function<void(QWidget*)> spaeter = [&](QWidget* dialog) {
    dialog->findChild<QAbstractButton*>("2")->click();  // "Einstellung später vornehmen"
  };
  test::beiDialog([&](QWidget* dialog) {
    test::beiDialog(spaeter);
    spaeter(dialog);
  });
  ASSERT_TRUE(app.starten());
  EXPECT_EQ(varnelo::app::anwendung().datenVerzeichnis, benutzerDaten());
  EXPECT_TRUE(fs::is_regular_file(benutzerDaten() + "register.mdb"));
}

TEST_F(Paketstart, OhneEinstellungArbeitetDerBenutzerInEinerKopieUndWirdWiederGefragt) {
  int dialoge = 0;
  std::function<void(QWidget*)> spaeter = [&](QWidget* dialog) {
    ++dialoge;
    if (dialoge == 1) test::beiDialog(spaeter);         // the archive check offers the dialog once more
    dialog->findChild<QAbstractButton*>("2")->click();  // "Einstellung später vornehmen"
  };
  test::beiDialog(spaeter);
  ASSERT_TRUE(app.starten());

  EXPECT_EQ(dialoge, 2);
  EXPECT_EQ(varnelo::app::anwendung().datenVerzeichnis, benutzerDaten());
  EXPECT_TRUE(fs::is_regular_file(benutzerDaten() + "register.mdb"));
  EXPECT_EQ(lies("Daten", "Path", benutzerInstallation()), "<fehlt>");
  EXPECT_EQ(dokumente(), 1);
}

// The left edge (mm) of the word in the PDF, read back with pdftotext; -1 when it is missing.
double linkerRand(const std::string& pdf, const QString& wort) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QString::fromStdString(pdf), QStringLiteral("-")});
  p.waitForFinished(-1);
  const QRegularExpression muster(QStringLiteral(R"re(<word xMin="([\d.]+)"[^>]*>)re") + wort +
                                  QStringLiteral("</word>"));
  const auto treffer = muster.match(QString::fromUtf8(p.readAllStandardOutput()));
  return treffer.hasMatch() ? treffer.captured(1).toDouble() * 25.4 / 72 : -1;
}

TEST_F(Paketstart, EinPaketupdateBringtSeineNeuenUndKorrigiertenSchildtypenInDenEigenenDatenordner) {
  // His data directory, made from the installed data at an earlier start, with a label stored
  // for the type the update corrects.
  fs::create_directories(heim + "config/Varnelo");
  std::ofstream(benutzerInstallation()) << "[Daten]\nPath=" << benutzerDaten() << "\n";
  varnelo::platform::legeBenutzerordnerAn(benutzerDaten());
  varnelo::app::kopiereDatenbaum(ordner.daten(), benutzerDaten(), [] {});
  {
    varnelo::storage::Datenbank db(benutzerDaten() + "Kestra/D_K1685.mdb",
                                   varnelo::storage::Oeffnungsmodus::GeteiltSchreiben);
    varnelo::storage::Ergebnismenge m = db.abfrage("Inhalt_Feld");
    m.anhaengen();
    m.letzteZeile();
    m.schreiben({{"Text_1", "Rechnungen"}, {"Type_1", "0;0;0;;0; "}, {"Font_1", "Arial;0;-16;400;0;0;0;0; "}});
  }
  auto drucke = [&](const std::string& typ, const std::string& pdf) {
    varnelo::printing::Stapelauftrag auftrag;
    auftrag.pdfDatei = heim + pdf;
    auftrag.marke = "Kestra";
    auftrag.schildtyp = typ;
    varnelo::editor::Anwendungszustand zustand;
    zustand.datenVerzeichnis = benutzerDaten();
    const auto ergebnis = varnelo::printing::druckeStapel(auftrag, zustand);
    EXPECT_TRUE(ergebnis.ok) << ergebnis.meldung.toStdString();
    return linkerRand(heim + pdf, QStringLiteral("Rechnungen"));
  };
  const double linksVorher = drucke("KESTRA 1685 Schmal kurz Karton", "vorher.pdf");
  ASSERT_GT(linksVorher, 0);
  std::ofstream(benutzerDaten() + "Gruppen.ini") << "[Gruppen]\nBuchhaltung=1\n";
  const std::string gruppen = leseDatei(benutzerDaten() + "Gruppen.ini");
  const std::string archiv = leseDatei(benutzerDaten() + "Kestra/D_K1685.mdb");

  // The package is updated: its installed data are the newer catalogue's.
  fs::remove_all(ordner.daten());
  erzeugeNeuerePaketdaten(VARNELO_DATENGENERATOR, VARNELO_DATENQUELLEN, VARNELO_LOGOS, ordner.daten());
  vorher = bestand(ordner.daten());
  ASSERT_TRUE(app.starten());
  EXPECT_EQ(varnelo::app::anwendung().datenVerzeichnis, benutzerDaten());

  QStringList typen;
  test::beiDialog([&](QWidget* dialog) {
    auto* liste = dialog->findChild<QListWidget*>(QStringLiteral("1000"));
    for (int i = 0; i < liste->count(); ++i) typen << liste->item(i)->text();
    static_cast<QDialog*>(dialog)->reject();
  });
  app.hauptfenster()->befehl(varnelo::editor::befehl::NeuesSchild);
  ASSERT_GE(typen.size(), 4) << typen.join('|').toStdString();
  EXPECT_EQ(typen.mid(1, 3), (QStringList{QStringLiteral("KESTRA 1681 Breit lang Karton"), QString(neuerTyp),
                                          QString(korrigierterTyp)}));
  // His label prints on the corrected sheet, 1 mm further right; his archive and groups stay.
  EXPECT_NEAR(drucke(korrigierterTyp, "nachher.pdf") - linksVorher, 1.0, 0.05);
  EXPECT_EQ(leseDatei(benutzerDaten() + "Kestra/D_K1685.mdb"), archiv);
  EXPECT_EQ(leseDatei(benutzerDaten() + "Gruppen.ini"), gruppen);
}

}  // namespace
