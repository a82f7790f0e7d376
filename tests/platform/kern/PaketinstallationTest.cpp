// The package's folders as the label program sees them: the data folder its marker names, the
// installed data refused as a data directory however the path is written, and the user's own
// folders made his alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/desktop/Paketinstallation.h"
#include "tests/support/Dateien.h"
#include "tests/support/Testdateien.h"

using namespace varnelo;
namespace fs = std::filesystem;

namespace {

// A package as it is installed: programs in usr/lib/varnelo, data in usr/share/varnelo.
struct Paketordner : ::testing::Test {
  test::Testordner ordner;
  std::string programme = ordner.ordner("usr/lib/varnelo");
  std::string daten = ordner.ordner("usr/share/varnelo");
  std::optional<std::string> alteUmgebung[2];
  const char* namen[2] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME"};

  void SetUp() override {
    ordner.ordner("usr/share/varnelo/DATA/Kestra");
    test::schreibeDatei(programme + platform::paketKennzeichen, "[Paket]\nName=varnelo\nDaten=../../share/varnelo/\n");
    for (int i = 0; i < 2; ++i)
      if (const char* wert = std::getenv(namen[i])) alteUmgebung[i] = wert;
    ::setenv("XDG_CONFIG_HOME", (ordner.wurzel / "heim/.config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (ordner.wurzel / "heim/.local/share").c_str(), 1);
  }
  void TearDown() override {
    for (int i = 0; i < 2; ++i)
      if (alteUmgebung[i]) ::setenv(namen[i], alteUmgebung[i]->c_str(), 1);
      else ::unsetenv(namen[i]);
  }
  static unsigned rechte(const std::string& pfad) {
    struct stat s {};
    return ::stat(pfad.c_str(), &s) == 0 ? s.st_mode & 07777 : 0;
  }
};

}  // namespace

TEST_F(Paketordner, DieMarkeNenntDenDatenordner) {
  EXPECT_EQ(platform::installierterOrdnerVon(programme), daten);
  EXPECT_EQ(platform::installierteDatenVon(programme), daten + "DATA/");
  // Without the marker the program folder holds its data itself, as every copy of it does.
  fs::remove(programme + platform::paketKennzeichen);
  EXPECT_EQ(platform::installierteDatenVon(programme), programme + "DATA/");
}

TEST_F(Paketordner, DieInstalliertenDatenSindKeinDatenverzeichnis) {
  fs::create_directory_symlink(daten + "DATA", ordner.wurzel / "verweis");
  fs::create_directory_symlink(daten, ordner.wurzel / "usr/share/varnelo-alt");
  const std::string w = ordner.wurzel.string();
  const struct {
    std::string pfad;
    bool abgelehnt;
  } faelle[] = {
      {daten + "DATA", true},
      {daten + "DATA/", true},
      {daten + "DATA//", true},
      {w + "/usr/share/varnelo/../varnelo/DATA", true},
      {w + "/verweis", true},
      {w + "/verweis/", true},
      {w + "/usr/share/varnelo-alt/DATA/", true},
      {daten + "DATA/Kestra", true},
      {daten + "DATA/neu/", true},  // not there yet: made inside the installed data
      {daten, true},                // the medium and help files beside it
      {daten + "Medium/EXE/Data", true},
      {programme, true},
      {w + "/usr/share/varnelo2/DATA", false},
      {w + "/usr/share/DATA", false},
      {w + "/heim/.local/share/Varnelo/DATA/", false},
      {"", false},
  };
  for (const auto& fall : faelle)
    EXPECT_EQ(platform::istInstallierteDatenEinesPakets(fall.pfad, programme), fall.abgelehnt) << fall.pfad;

  // A program folder of its own (dev/run.sh, setup's installations) works in its DATA/.
  fs::remove(programme + platform::paketKennzeichen);
  EXPECT_FALSE(platform::istInstallierteDatenEinesPakets(daten + "DATA", programme));
  EXPECT_FALSE(platform::istInstallierteDatenEinesPakets(programme + "DATA", programme));
}

TEST_F(Paketordner, DieOrdnerDesBenutzersGehoerenIhmAllein) {
  const std::string heim = (ordner.wurzel / "heim").string();
  ASSERT_TRUE(platform::legeBenutzerordnerAn(platform::benutzerDatenVerzeichnis()));
  ASSERT_TRUE(platform::legeBenutzerordnerAn(platform::benutzerKonfigurationsOrdner()));
  EXPECT_EQ(rechte(heim + "/.local/share/Varnelo"), 0700u);
  EXPECT_EQ(rechte(heim + "/.config/Varnelo"), 0700u);
  EXPECT_TRUE(fs::is_directory(heim + "/.local/share/Varnelo/DATA"));
  // Folders an earlier version made with the umask's rights become his alone as well; a data
  // directory the user shares elsewhere through a link keeps its rights.
  ::chmod((heim + "/.config/Varnelo").c_str(), 0755);
  ::chmod((heim + "/.local/share/Varnelo").c_str(), 0775);
  platform::schuetzeBenutzerordner();
  EXPECT_EQ(rechte(heim + "/.config/Varnelo"), 0700u);
  EXPECT_EQ(rechte(heim + "/.local/share/Varnelo"), 0700u);
  const std::string geteilt = ordner.ordner("geteilt");
  ::chmod(geteilt.c_str(), 0775);
  fs::remove_all(heim + "/.config/Varnelo");
  fs::create_directory_symlink(geteilt, heim + "/.config/Varnelo");
  platform::schuetzeBenutzerordner();
  EXPECT_EQ(rechte(geteilt), 0775u);
  // Another data directory is made as asked.
  ASSERT_TRUE(platform::legeBenutzerordnerAn(heim + "/geteilt/DATA/"));
  EXPECT_TRUE(fs::is_directory(heim + "/geteilt/DATA"));
}
