// Expanding copy: real SZDD files made by the Debian "mscompress" tool, plain files and a
// compressed file cut short.
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>

#include "setup/kern/Erweitern.h"
#include "tests/support/Testdateien.h"

namespace fs = std::filesystem;
using namespace varnelo;
using varnelo::test::leseDatei;
using varnelo::test::schreibeDatei;

namespace {

// The lines repeat after 97, which lets the compressor shrink the text, and the umlauts put bytes
// above 127 into it.
std::string probeText() {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "Zeile " + std::to_string(i % 97) + " Rückenschild Ä Ö Ü ß\n";
  return text;
}

// Compresses datei with mscompress; returns the compressed file ("<datei>_").
std::string komprimiere(const std::string& datei) {
  // EXPECT_EQ instead of ASSERT_EQ, because the latter can stand only in functions returning void.
  // If mscompress is not installed, execute returns a negative value and the check fails.
  EXPECT_EQ(QProcess::execute(QStringLiteral("mscompress"), {QString::fromStdString(datei)}), 0);
  return datei + "_";
}

}  // namespace

TEST(Erweitern, SzddDateiWirdEntpacktGeschrieben) {
  test::Testordner tmp;
  const std::string original = tmp.ordner("quelle") + "Probe.txt";
  schreibeDatei(original, probeText());
  const std::string gepackt = komprimiere(original);
  // Both checks make sure that the input really is compressed, so that a plain copy could not pass
  // the test.
  ASSERT_EQ(leseDatei(gepackt).substr(0, 4), "SZDD");
  ASSERT_LT(fs::file_size(gepackt), fs::file_size(original));

  const std::string ziel = tmp.ordner("ziel") + "Probe.txt";
  // The target exists already and has to be replaced.
  schreibeDatei(ziel, "alter Inhalt, viel länger als nichts");
  EXPECT_TRUE(setup::erweiterndKopieren(gepackt, ziel));
  EXPECT_EQ(leseDatei(ziel), probeText());
}

TEST(Erweitern, AndereDateiWirdByteGenauKopiertUndBleibtAusfuehrbar) {
  test::Testordner tmp;
  std::string binaer;
  // As 31 is odd, i * 31 % 256 runs through all 256 byte values, zero included, so a copy that
  // treats the data as text would show.
  for (int i = 0; i < 70000; ++i) binaer += static_cast<char>(i * 31 % 256);
  const std::string quelle = tmp.ordner("q") + "programm";
  schreibeDatei(quelle, binaer);
  fs::permissions(quelle, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  const std::string ziel = tmp.ordner("z") + "programm";
  EXPECT_TRUE(setup::erweiterndKopieren(quelle, ziel));
  EXPECT_EQ(leseDatei(ziel), binaer);
  EXPECT_NE(fs::status(ziel).permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST(Erweitern, AbgeschnitteneSzddDateiWirdSoWeitSieReichtGeschrieben) {
  test::Testordner tmp;
  const std::string original = tmp.ordner("quelle") + "Probe.txt";
  schreibeDatei(original, probeText());
  const std::string gepackt = komprimiere(original);
  // The header still promises the full length; the data end after half of it.
  const std::string inhalt = leseDatei(gepackt);
  schreibeDatei(gepackt, inhalt.substr(0, inhalt.size() / 2));

  const std::string ziel = tmp.ordner("ziel") + "Probe.txt";
  // The result is false, yet what could be unpacked stays in the target and has to be an exact
  // beginning of the original.
  EXPECT_FALSE(setup::erweiterndKopieren(gepackt, ziel));
  const std::string geschrieben = leseDatei(ziel);
  EXPECT_LE(geschrieben.size(), probeText().size());
  EXPECT_EQ(geschrieben, probeText().substr(0, geschrieben.size()));
}

TEST(Erweitern, FehlendeQuelleMeldetNurFalsch) {
  test::Testordner tmp;
  // A missing source gives false, not an exception.
  EXPECT_FALSE(setup::erweiterndKopieren(tmp.ordner("q") + "fehlt", tmp.ordner("z") + "fehlt"));
}
