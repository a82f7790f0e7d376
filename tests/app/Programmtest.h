/*
 * Gives program tests a fixture that holds a program folder, a message recorder and an application
 * not yet started, so a test can write settings first and then call starten(). A derived fixture
 * does both steps itself, for tests that need a running window with the demo document open.
 * Settings are read back from the file, with "<fehlt>" marking a missing key.
 */
#pragma once
// The label program started on a fresh installed program folder, every message recorded.
#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <string>

#include "CKelvoApp.h"
#include "CMainFrame.h"
#include "platform/hilfe/Hilfefenster.h"
#include "platform/kern/Ini.h"
#include "tests/support/Dialogwaechter.h"
#include "tests/support/Meldungsrekorder.h"
#include "tests/support/Programmordner.h"

namespace varnelo::test {

class Start : public ::testing::Test {
 protected:
  void SetUp() override {
    delete platform::Hilfefenster::instanz();  // a help window left by an earlier test
  }
  std::string lies(const char* abschnitt, const char* schluessel, const std::string& datei = {}) {
    return platform::iniLesen(abschnitt, schluessel, "<fehlt>", platform::iniPuffer,
                              datei.empty() ? ordner.einstellungen() : datei);
  }
  void setze(const char* abschnitt, const char* schluessel, const char* wert) {
    ordner.setzeEinstellung(abschnitt, schluessel, wert);
  }
  int dokumente() { return app.hauptfenster()->offeneFenster().size(); }
  QString gezeigteHilfe() {
    auto* fenster = platform::Hilfefenster::instanz();
    return fenster ? std::filesystem::path(fenster->aktuelleDatei().toStdString()).filename().string().c_str() +
                         QStringLiteral(":") + fenster->aktuelleSeite()
                   : QString();
  }

  // The folder stands before app so that it exists when app is constructed and is destroyed after
  // it.
  test::Programmordner ordner;
  test::Meldungsrekorder meldungen;
  app::CKelvoApp app;
};

class Befehle : public Start {
 protected:
  void SetUp() override {
    Start::SetUp();
    // Both settings have to be written before starten(), which reads them; they keep the data
    // directory dialog and the first-steps help away.
    ordner.setzeDatenPfad();
    setze("Start", "ErsteSchritte", "0");
    ASSERT_TRUE(app.starten());
  }
  app::CMainFrame& f() { return *app.hauptfenster(); }
};

}  // namespace varnelo::test
