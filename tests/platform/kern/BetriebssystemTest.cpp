// The operating-system name of the calibration sheet, read from os-release files.
#include <gtest/gtest.h>

#include "platform/desktop/Betriebssystem.h"
#include "tests/support/Dateien.h"

namespace varnelo::test {
namespace {

// Each case overwrites the same temporary file, whose path is passed in.
TEST(Betriebssystem, NameAusOsRelease) {
  const std::filesystem::path datei = std::filesystem::temp_directory_path() / "varnelo-os-release-test";
  struct Fall {
    const char* inhalt;
    const char* name;
  };
  // PRETTY_NAME is taken as it stands; without it NAME and VERSION are joined by a space. Either
  // kind of quote is removed, \" inside a value becomes a plain quote, and an empty file gives
  // "Linux".
  for (const Fall& f : {Fall{"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
                             "Debian GNU/Linux 12 (bookworm)"},
                        Fall{"# ohne PRETTY_NAME\nNAME='Fedora Linux'\nVERSION=\"40 (Workstation)\"\n",
                             "Fedora Linux 40 (Workstation)"},
                        Fall{"PRETTY_NAME=\"Ein \\\"Test\\\"\"\n", "Ein \"Test\""}, Fall{"", "Linux"}}) {
    test::schreibeDatei(datei, f.inhalt);
    EXPECT_EQ(platform::betriebssystemName(datei.string()), f.name) << f.inhalt;
  }
  std::filesystem::remove(datei);
}

}  // namespace
}  // namespace varnelo::test
