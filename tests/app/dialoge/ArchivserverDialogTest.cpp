// The archive server in the data directory dialog: entered, tested against a real server of
// the tests' own, saved into the data directory's inst.ini, and never with a password.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Testordner.h"
#include "app/dialoge/CDaten_Verzeichnis.h"
#include "platform/kern/Ini.h"
#include "storage/Serverschema.h"
#include "storage/Serververbindung.h"
#include "tests/support/Meldungsrekorder.h"
#include "tests/support/Postgresserver.h"

namespace varnelo::test {
namespace {

class ArchivserverDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    programm_ = ordner_.ordner("prog");
    daten_ = ordner_.ordner("daten");
    schreibeDatei(daten_ + "register.mdb", "vorhanden");
    schreibeDatei(programm_ + "inst.ini", "[Daten]\nPath=" + daten_ + "\n");
  }
  void TearDown() override { storage::trenneServer(); }
  QLineEdit* server(app::CDaten_Verzeichnis& d) { return d.findChild<QLineEdit*>("Archivserver"); }
  QString pruefe(app::CDaten_Verzeichnis& d, const std::string& verbindung) {
    server(d)->setText(QString::fromStdString(verbindung));
    d.findChild<QPushButton*>("VerbindungPruefen")->click();
    return d.findChild<QLabel*>("Pruefergebnis")->text();
  }
  std::string gespeichert() const {
    return platform::iniLesen("Archiv", "Server", "", platform::iniPufferHilfe, daten_ + "inst.ini");
  }
  Testordner ordner_;
  Meldungsrekorder rekorder_;
  std::string programm_, daten_;
};

TEST_F(ArchivserverDialog, PruefenUndSpeichern) {
  auto& testserver = Postgresserver::gemeinsam();
  if (!testserver.verfuegbar()) GTEST_SKIP() << testserver.grund();
  const std::string verbindung = testserver.neueDatenbank();
  app::CDaten_Verzeichnis dialog(programm_, programm_ + "inst.ini");
  dialog.show();
  EXPECT_EQ(server(dialog)->text(), "");

  struct Fall {
    std::string verbindung;
    QString erwartet;
  };
  for (const Fall& fall : {Fall{verbindung, "steht"}, Fall{"host=" + daten_ + "fehlt dbname=x", "nicht erreichbar"},
                           Fall{verbindung + " password=geheim", "Passwort"}}) {
    const QString ergebnis = pruefe(dialog, fall.verbindung);
    EXPECT_TRUE(ergebnis.contains(fall.erwartet)) << ergebnis.toStdString();
    EXPECT_FALSE(ergebnis.contains("geheim")) << ergebnis.toStdString();
  }
  // The test made the archive's tables on the server.
  EXPECT_TRUE(pruefe(dialog, verbindung).contains("Aufbau " + QString::number(storage::serverSchemaversion)));

  // With a password, or longer than every workstation reads whole, the entry is refused (by the
  // check as well) and nothing is written.
  const std::string lang = verbindung + " application_name=" + std::string(500, 'x') + " sslmode=verify-full";
  for (const auto& [abgelehnt, meldung] : {std::pair{verbindung + " password=geheim", std::string("Passwort")},
                                           std::pair{lang, std::string("Zeichen lang")}}) {
    EXPECT_TRUE(pruefe(dialog, abgelehnt).contains(QString::fromStdString(meldung)));
    dialog.findChild<QPushButton*>("1")->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.findChild<QLabel*>("Pruefergebnis")->text().contains(QString::fromStdString(meldung)));
    EXPECT_FALSE(std::filesystem::exists(daten_ + "inst.ini"));
  }

  server(dialog)->setText(QString::fromStdString(verbindung));
  dialog.findChild<QPushButton*>("1")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(gespeichert(), verbindung);

  // Opened again, the dialog shows it; emptied and saved, the archive goes back to the files.
  app::CDaten_Verzeichnis wieder(programm_, programm_ + "inst.ini");
  wieder.show();
  EXPECT_EQ(server(wieder)->text().toStdString(), verbindung);
  server(wieder)->clear();
  wieder.findChild<QPushButton*>("1")->click();
  EXPECT_EQ(gespeichert(), "");
}

TEST_F(ArchivserverDialog, OhneServerEntstehtKeineDatei) {
  app::CDaten_Verzeichnis dialog(programm_, programm_ + "inst.ini");
  dialog.show();
  EXPECT_TRUE(pruefe(dialog, "").contains("in den Dateien"));
  dialog.findChild<QPushButton*>("1")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(std::filesystem::exists(daten_ + "inst.ini"));
}

// What "Verbindung prüfen" tells about TLS: a checked certificate connects; a server without
// TLS and a certificate from another CA are named as such, with the server.
TEST_F(ArchivserverDialog, PruefenMitTls) {
  auto& mit = Postgresserver::mitTls();
  auto& ohne = Postgresserver::ohneTls();
  if (!mit.verfuegbar()) GTEST_SKIP() << mit.grund();
  if (!ohne.verfuegbar()) GTEST_SKIP() << ohne.grund();
  app::CDaten_Verzeichnis dialog(programm_, programm_ + "inst.ini");
  dialog.show();
  struct Fall {
    std::string verbindung;
    QString erwartet;
  };
  const std::string geprueft = " sslmode=verify-full sslrootcert=";
  for (const Fall& fall :
       {Fall{mit.netzverbindung(mit.neuerDatenbankname()) + geprueft + mit.stammzertifikat(), "steht"},
        Fall{ohne.netzverbindung(ohne.neuerDatenbankname()) + " sslmode=require", "keine verschlüsselte Verbindung"},
        Fall{mit.netzverbindung(mit.neuerDatenbankname()) + geprueft + mit.fremdesStammzertifikat(), "Zertifikat"}}) {
    const QString ergebnis = pruefe(dialog, fall.verbindung);
    EXPECT_TRUE(ergebnis.contains(fall.erwartet)) << ergebnis.toStdString();
    EXPECT_TRUE(ergebnis.contains(QString::fromStdString(storage::servername(fall.verbindung))))
        << ergebnis.toStdString();
  }
}

}  // namespace
}  // namespace varnelo::test
