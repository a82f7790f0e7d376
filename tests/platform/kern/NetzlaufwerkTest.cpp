/*
 * Checks how network paths are turned into local ones and recognised. A path of the form
 * \\server\share\rest leads to the share's own folder if the server is this computer, and
 * otherwise to a mount below the network root. That root comes from an environment variable, which
 * the fixture sets for each test and restores afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/desktop/Netzlaufwerk.h"

using namespace varnelo;

namespace {

// The network root of one test, put back afterwards.
struct Netzwerkwurzel : ::testing::Test {
  // Stays empty if the variable was not set, so that TearDown removes it instead of setting an
  // empty text.
  std::optional<std::string> alt;
  void SetUp() override {
    if (const char* wert = std::getenv("VARNELO_NETZWERKWURZEL")) alt = wert;
    ::setenv("VARNELO_NETZWERKWURZEL", "/netz", 1);
  }
  void TearDown() override {
    if (alt) ::setenv("VARNELO_NETZWERKWURZEL", alt->c_str(), 1);
    else ::unsetenv("VARNELO_NETZWERKWURZEL");
  }
};

}  // namespace

TEST_F(Netzwerkwurzel, NetzpfadeWerdenZuOrdnernDiesesRechners) {
  const std::vector<varnelo::platform::Freigabe> freigaben = {
      {"Daten", "/srv/Daten/"}, {"Ganz", "/"}, {"Zeichen", "C:\\x"}};
  const std::optional<std::string> rechner = "buero1";
  struct Fall {
    const char* pfad;
    // Without a value the own name is unknown, and even buero1 is treated as another computer.
    std::optional<std::string> computer;
    const char* ergebnis;
  } faelle[] = {
      // Other computers: their mount below the network root.
      {"\\\\dateiserver\\Daten\\Etiketten\\2024", rechner, "/netz/dateiserver/Daten/Etiketten/2024"},
      {"\\\\dateiserver\\Daten\\", rechner, "/netz/dateiserver/Daten"},
      {"\\\\dateiserver\\", rechner, "/netz/dateiserver/"},
      {"\\\\dateiserver/Daten/x", rechner, "/netz/dateiserver/Daten/x"},
      // This computer (any case): the share's own folder.
      {"\\\\BUERO1\\daten\\Etiketten", rechner, "/srv/Daten/Etiketten"},
      {"\\\\buero1\\Daten", rechner, "/srv/Daten"},
      {"\\\\buero1\\Ganz\\home\\u", rechner, "/home/u"},
      {"\\\\buero1\\Ganz", rechner, "/"},
      // This computer without such a share, or a share without a POSIX folder: the mount form.
      {"\\\\buero1\\Fremd\\x", rechner, "/netz/buero1/Fremd/x"},
      {"\\\\buero1\\Zeichen", rechner, "/netz/buero1/Zeichen"},
      {"\\\\buero1\\Daten\\x", std::nullopt, "/netz/buero1/Daten/x"},
      // Anything else stays as it is.
      {"/srv/Daten/x", rechner, "/srv/Daten/x"},
      {"\\einfach", rechner, "\\einfach"},
      {"", rechner, ""},
  };
  for (const Fall& fall : faelle)
    EXPECT_EQ(alsOrtspfad(fall.pfad, fall.computer, freigaben), fall.ergebnis) << fall.pfad;
}

TEST_F(Netzwerkwurzel, NetzpfadeErkennen) {
  // The variable was set without a final slash; the root always comes back with one.
  EXPECT_EQ(platform::netzwerkWurzel(), "/netz/");
  EXPECT_TRUE(varnelo::platform::istNetzpfad("\\\\server\\frei"));
  EXPECT_TRUE(varnelo::platform::istNetzpfad("/netz/server/frei"));
  // The root alone names no server.
  EXPECT_FALSE(varnelo::platform::istNetzpfad("/netz/"));
  // Comparing with the slash included keeps /netzwerk from passing as /netz.
  EXPECT_FALSE(varnelo::platform::istNetzpfad("/netzwerk/server"));
  EXPECT_FALSE(varnelo::platform::istNetzpfad("/srv/Daten"));
  ::unsetenv("VARNELO_NETZWERKWURZEL");
  // The changed variable takes effect at once, so the root must not be remembered from the first
  // call.
  EXPECT_EQ(platform::netzwerkWurzel(), "/mnt/");
}
