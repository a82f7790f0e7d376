// A program whose server module is missing (this test program holds no server code and its run
// path leads to no module): a data directory that names a server gets the German message that
// names the module's file from every archive operation, never the files and never a crash; one
// kept in its files works as before.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/nachladen/Nachladen.h"
#include "storage/Archivablage.h"
#include "storage/Datenbankfehler.h"
#include "storage/Servermodul.h"

namespace varnelo::storage {
namespace {

TEST(ServermodulFehlt, JedeServeroperationNenntDasModulDieDateienBleiben) {
  std::vector<std::string> gemeldet;
  platform::setzeNachlademelder([&](const std::string& text) { gemeldet.push_back(text); });
  const std::filesystem::path daten = std::filesystem::path(::testing::TempDir()) / "servermodul_fehlt";
  std::filesystem::create_directories(daten / "Probe");
  const std::string archiv = (daten / "Probe" / "D_T3.mdb").string();

  setzeArchivserver(daten.string(), "");
  EXPECT_EQ(&archivablage(archiv), &dateiablage());
  EXPECT_TRUE(gemeldet.empty()) << "a data directory in its files loads no module";
  EXPECT_FALSE(servermodul::geladen());

  setzeArchivserver(daten.string(), "host=/nirgends dbname=varnelo");
  ASSERT_NE(&archivablage(archiv), &dateiablage()) << "the labels must not go into the files";
  auto nenntModul = [](const std::string& text) {
    return text.find(platform::serverablageBibliothek) != std::string::npos;
  };
  const auto operationen = std::vector<std::function<void()>>{
      [&] { archivablage(archiv).archivVorhanden(archiv); },
      [&] { archivablage(archiv).archivAnlegen(archiv, 3); },
      [&] { archivablage(archiv).leseArchivzeilen(archiv, 3); },
      [&] { archivablage(archiv).loescheGespeicherteZeile(archiv, 0); },
      [&] { servermodul::pruefeArchivserver("host=/nirgends dbname=varnelo"); },
      [&] { servermodul::archivAufServer(daten.string(), "host=/nirgends dbname=varnelo"); },
  };
  for (std::size_t i = 0; i < operationen.size(); ++i) {
    SCOPED_TRACE(i);
    try {
      operationen[i]();
      ADD_FAILURE() << "no error";
    } catch (const Datenbankfehler& f) {
      EXPECT_TRUE(nenntModul(f.what())) << f.what();
    }
  }
  EXPECT_FALSE(std::filesystem::exists(archiv));
  // Said once, with the loader's reason; the calls that only tidy up stay quiet.
  ASSERT_EQ(gemeldet.size(), 1u);
  EXPECT_TRUE(nenntModul(gemeldet[0])) << gemeldet[0];
  EXPECT_FALSE(servermodul::nenntPasswort("host=/nirgends password=geheim"));
  EXPECT_TRUE(nenntModul(servermodul::passwortmeldung()));
  servermodul::schliesseRuhendeVerbindungen(std::chrono::seconds(0));
  servermodul::trenneServer();
  EXPECT_EQ(gemeldet.size(), 1u);
  setzeArchivserver("", "");
}

}  // namespace
}  // namespace varnelo::storage
