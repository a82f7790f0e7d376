// The calibration store "drgb.lib" byte by byte: count, new entries first, scrambled names
// and tags, 32-bit float offsets, and files that promise more than they hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include <bit>
#include <cstdint>
#include <cstring>

#include "printing/model/Justierungsspeicher.h"
#include "printing/model/Massstabsspeicher.h"
#include "tests/support/Muster.h"
#include "tests/support/Testdateien.h"

namespace varnelo::test {
namespace {

using test::leseDatei;
using test::schreibeDatei;

// Reads one text field of an entry as plain text. The file is a two-byte count followed by entries
// of 95 bytes, so the tag of entry 1 starts at 2 + 95 + 65 = 162. Each stored byte was raised by
// verschiebung plus its index within the field. That index restarts at 0 for every field, so von
// must be where a field begins, and the file must hold all groesse bytes.
std::string klartext(const std::string& datei, int eintrag, int von, int groesse) {
  const std::string roh = leseDatei(datei).substr(2 + eintrag * 95 + von, groesse);
  std::string text;
  for (int i = 0; i < groesse; ++i) {
    // The subtraction runs in int and can go below zero; the outer cast wraps it back to 0..255,
    // undoing a wrap made when the byte was stored.
    const auto b =
        static_cast<std::uint8_t>(static_cast<std::uint8_t>(roh[i]) - printing::Justierungsspeicher::verschiebung - i);
    text += static_cast<char>(b);
  }
  return text;
}

// The two offsets of an entry are not scrambled: plain 32-bit floats, low byte first, at 79
// (seitenabstand) and 83 (hoehenabstand). Building the bits by shifts keeps the result independent
// of the machine's byte order.
float gleitzahl(const std::string& datei, int eintrag, int von) {
  const std::string roh = leseDatei(datei).substr(2 + eintrag * 95 + von, 4);
  std::uint32_t bits = 0;
  // Without the inner cast a byte from 0x80 up could be sign-extended and set all the higher bits.
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(roh[i])) << (8 * i);
  return std::bit_cast<float>(bits);
}

// The count is stored low byte first, so the bytes 02 00 mean 2. The file must have at least two
// bytes.
int anzahl(const std::string& datei) {
  const std::string roh = leseDatei(datei);
  return static_cast<std::uint8_t>(roh[0]) | static_cast<std::uint8_t>(roh[1]) << 8;
}

// klartext returns a field at its full width, zeros included, so the expected text needs the same
// length: "laser" becomes 5 letters and 60 zeros.
std::string aufgefuellt(std::string text, int groesse) {
  text.resize(groesse, '\0');
  return text;
}

TEST(Justierungsspeicher, NeueDruckerKommenNachVorneNachjustierenBehaeltReihenfolge) {
  test::Testordner ordner;
  const std::string datei = printing::Justierungsspeicher::datei(ordner.ordner("DATA"), "pc1");
  EXPECT_EQ(datei, ordner.ordner("DATA") + "pc1/drgb.lib");
  // speichere does not create missing folders; it returns false for them.
  std::filesystem::create_directories(ordner.wurzel / "DATA/pc1");

  printing::Justierungsspeicher s;
  s.laden(datei);  // no file: an empty store
  EXPECT_TRUE(s.eintraege().empty());
  ASSERT_TRUE(s.speichere(datei, "laser", {platform::Millimeter(4.5), platform::Millimeter(12)}));
  EXPECT_EQ(leseDatei(datei).size(), 2u + 95u);
  EXPECT_EQ(anzahl(datei), 1);
  EXPECT_EQ(klartext(datei, 0, 0, 65), aufgefuellt("laser", 65));
  EXPECT_EQ(klartext(datei, 0, 65, 14), aufgefuellt("VERRGB0.lib", 14));
  EXPECT_FLOAT_EQ(gleitzahl(datei, 0, 79), 4.5f);
  EXPECT_FLOAT_EQ(gleitzahl(datei, 0, 83), 12.0f);
  // The last eight bytes of an entry, 87 to 94, are zero in the file itself, without the
  // scrambling of the text fields.
  EXPECT_EQ(leseDatei(datei).substr(2 + 87, 8), std::string(8, '\0'));

  // Reading the file back first makes the next save build on what was really written, not on what
  // the object still holds.
  s.laden(datei);
  ASSERT_TRUE(s.speichere(
      datei, "Laser", {platform::Millimeter(1.5), platform::Millimeter(2.0)}));  // other letter case: another printer
  EXPECT_EQ(anzahl(datei), 2);
  EXPECT_EQ(klartext(datei, 0, 0, 65), aufgefuellt("Laser", 65));
  EXPECT_EQ(klartext(datei, 0, 65, 14), aufgefuellt("VERRGB1.lib", 14));
  EXPECT_EQ(klartext(datei, 1, 0, 65), aufgefuellt("laser", 65));

  s.laden(datei);
  // A known name is overwritten where it stands: the count stays 2, "laser" stays second, and it
  // keeps the tag VERRGB0.lib from its first save.
  ASSERT_TRUE(s.speichere(datei, "laser", {platform::Millimeter(-0.5), platform::Millimeter(3.2)}));
  EXPECT_EQ(anzahl(datei), 2);
  EXPECT_EQ(klartext(datei, 0, 0, 65), aufgefuellt("Laser", 65));
  EXPECT_EQ(klartext(datei, 1, 65, 14), aufgefuellt("VERRGB0.lib", 14));
  EXPECT_FLOAT_EQ(gleitzahl(datei, 1, 79), -0.5f);
  EXPECT_FLOAT_EQ(gleitzahl(datei, 1, 83), 3.2f);
  EXPECT_FLOAT_EQ(gleitzahl(datei, 0, 79), 1.5f);

  // 3.2 has no exact float, so the value read back differs slightly from the double; hence the
  // tolerance.
  const printing::Justierung j = printing::ladeJustierung(datei, "laser");
  EXPECT_NEAR(j.seitenabstand.wert(), -0.5, 1e-6);
  EXPECT_NEAR(j.hoehenabstand.wert(), 3.2, 1e-6);
  EXPECT_EQ(printing::ladeJustierung(datei, "LASER").seitenabstand.wert(), 0) << "exact comparison";
}

TEST(Justierungsspeicher, KurzeDateiLiefertWasSieEnthaelt) {
  test::Testordner ordner;
  const std::string datei = ordner.ordner("pc") + "drgb.lib";
  printing::Justierungsspeicher s;
  ASSERT_TRUE(s.speichere(datei, "a", {platform::Millimeter(1), platform::Millimeter(1)}));
  s.laden(datei);
  ASSERT_TRUE(s.speichere(datei, "b", {platform::Millimeter(2), platform::Millimeter(2)}));
  std::string roh = leseDatei(datei);
  // Only the low byte is changed; the high byte is already 0 for a count of 2, so the file now
  // claims exactly 7.
  roh[0] = 7;               // promises seven entries
  roh.resize(2 + 95 + 40);  // holds one and a piece
  schreibeDatei(datei, roh);
  s.laden(datei);
  ASSERT_EQ(s.eintraege().size(), 1u);
  EXPECT_EQ(s.eintraege()[0].name, "b");
  // Both files are too short for the two-byte count. Loading them must also drop the entry "b"
  // left from the load before.
  for (const std::string& kaputt : {std::string(), std::string(1, '\x05')}) {
    schreibeDatei(datei, kaputt);
    s.laden(datei);
    EXPECT_TRUE(s.eintraege().empty());
  }
}

// A name of 65 bytes fills its field with no closing zero, so reading must stop at the field's
// width. suche compares the name as given and does not shorten it, which is why the 70-byte name
// misses the entry.
TEST(Justierungsspeicher, LangeNamenWerdenAuf65ByteGekuerzt) {
  test::Testordner ordner;
  const std::string datei = ordner.ordner("pc") + "drgb.lib";
  const std::string lang = std::string(70, 'x');
  printing::Justierungsspeicher s;
  ASSERT_TRUE(s.speichere(datei, lang, {platform::Millimeter(3), platform::Millimeter(4)}));
  s.laden(datei);
  ASSERT_EQ(s.eintraege().size(), 1u);
  EXPECT_EQ(s.eintraege()[0].name, std::string(65, 'x'));
  EXPECT_EQ(s.suche(lang).seitenabstand.wert(), 0) << "the full name is not found again";
  EXPECT_EQ(s.suche(std::string(65, 'x')).seitenabstand.wert(), 3);
  // An umlaut across the 65th byte is left out whole.
  EXPECT_EQ(printing::Justierungsspeicher::gekuerzterName(std::string(64, 'x') + "ä"), std::string(64, 'x'));
}

// One impossible value voids the pair: with nan and 2 both offsets come back as 0. Being finite is
// not enough, since 1e30 and -500 are refused too, while 99.9 and -99.9 still count.
TEST(Justierungsspeicher, UnmoeglicheAbstaendeGeltenAlsNichtJustiert) {
  test::Testordner ordner;
  const std::string datei = ordner.ordner("pc") + "drgb.lib";
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double unendlich = std::numeric_limits<double>::infinity();
  struct Fall {
    double seite, hoehe;
    bool gilt;
  };
  for (const Fall& f : {Fall{nan, 2, false}, Fall{2, unendlich, false}, Fall{-unendlich, 0, false},
                        Fall{1e30, 1, false}, Fall{1, -500, false}, Fall{99.9, -99.9, true}, Fall{4.5, 12, true}}) {
    printing::Justierungsspeicher s;
    // Saving reports success even for offsets that the lookup then ignores.
    ASSERT_TRUE(s.speichere(datei, "laser", {platform::Millimeter(f.seite), platform::Millimeter(f.hoehe)}));
    // No laden in between: the object keeps the "laser" entry it has just saved, so this save
    // writes both printers.
    ASSERT_TRUE(s.speichere(datei, "tinte", {platform::Millimeter(1.5), platform::Millimeter(2.5)}));
    const std::string vorher = leseDatei(datei);
    const printing::Justierung j = printing::ladeJustierung(datei, "laser");
    // The tolerance is wider here because floats are coarser near 100: 99.9 is stored as about
    // 99.9000015.
    EXPECT_NEAR(j.seitenabstand.wert(), f.gilt ? f.seite : 0, 1e-4) << f.seite << " " << f.hoehe;
    EXPECT_NEAR(j.hoehenabstand.wert(), f.gilt ? f.hoehe : 0, 1e-4) << f.seite << " " << f.hoehe;
    EXPECT_NEAR(printing::ladeJustierung(datei, "tinte").hoehenabstand.wert(), 2.5, 1e-6)
        << "the other printer keeps its own";
    EXPECT_EQ(leseDatei(datei), vorher) << "looking up changes nothing in the file";
    std::filesystem::remove(datei);
  }
}

TEST(Justierungsspeicher, NichtSchreibbarLaesstAllesWieEsWar) {
  test::Testordner ordner;
  printing::Justierungsspeicher s;
  EXPECT_FALSE(
      s.speichere(ordner.ordner("pc") + "fehlt/drgb.lib", "a", {platform::Millimeter(1), platform::Millimeter(1)}));
  // A failed save must not leave the new entry in memory either.
  EXPECT_TRUE(s.eintraege().empty());
}

// "drgbskal.ini" beside "drgb.lib", as a user or an older program may leave it: every value
// that is no plain percentage from 90 to 110 counts as 100 %, each axis on its own.
TEST(Massstabsspeicher, WerteAusDerDateiUndWasAlsHundertGilt) {
  test::Testordner ordner;
  const std::string store = ordner.ordner("pc") + "drgb.lib";
  const std::string ini = printing::Massstabsspeicher::datei(store);
  EXPECT_EQ(ini, ordner.ordner("pc") + "drgbskal.ini");
  EXPECT_EQ(printing::ladeJustierung(store, "laser").massstabX, 1.0) << "no file: 100 %";
  struct Fall {
    const char* wert;
    double prozent;
  };
  // The limits 90 and 110 themselves count, and blanks around a number are ignored. A value
  // outside is not moved to the nearest limit: 89.9 gives 100, not 90.
  for (const Fall& f :
       {Fall{"99.6", 99.6}, Fall{"100.4", 100.4}, Fall{" 101.25 ", 101.25}, Fall{"90", 90}, Fall{"110.0", 110},
        Fall{"89.9", 100}, Fall{"110.1", 100}, Fall{"-99.5", 100}, Fall{"99,6", 100}, Fall{"99.6%", 100},
        Fall{"abc", 100}, Fall{"", 100}, Fall{"nan", 100}, Fall{"1e2", 100}, Fall{"0", 100}}) {
    SCOPED_TRACE(f.wert);
    // "tinte" comes first with a valid X and no Y, so a lookup that ignored the sections would
    // take 97.0 for "laser".
    schreibeDatei(ini, std::string("[tinte]\nX=97.0\n[laser]\nX=") + f.wert + "\nY=100.8\n");
    const printing::Justierung j = printing::ladeJustierung(store, "laser");
    EXPECT_NEAR(j.massstabX, f.prozent / 100, 1e-12);
    EXPECT_NEAR(j.massstabY, 1.008, 1e-12) << "the other axis is read on its own";
    EXPECT_EQ(printing::ladeJustierung(store, "tinte").massstabY, 1.0) << "a missing key is 100 %";
    EXPECT_EQ(printing::ladeJustierung(store, "fehlt").massstabX, 1.0) << "a missing section is 100 %";
  }
}

// Storing a scale writes both keys with a decimal point under the printer's name as
// "drgb.lib" keeps it (cut to 65 bytes), keeps other printers' sections, and leaves
// "drgb.lib" untouched; read back it gives the same scale.
TEST(Massstabsspeicher, SchreibenUndWiederLesen) {
  test::Testordner ordner;
  const std::string store = ordner.ordner("pc") + "drgb.lib";
  const std::string ini = printing::Massstabsspeicher::datei(store);
  printing::Justierungsspeicher s;
  ASSERT_TRUE(s.speichere(store, "laser", {platform::Millimeter(4.5), platform::Millimeter(12)}));
  // The bytes are kept to compare with after the three scale writes.
  const std::string lib = leseDatei(store);
  const std::string lang(70, 'd');
  ASSERT_TRUE(printing::Massstabsspeicher::schreibe(ini, "laser", {99.5, 100.4}));
  ASSERT_TRUE(printing::Massstabsspeicher::schreibe(ini, lang, {101, 98.75}));
  // The second write for "laser" must replace 99.5, with another printer's section written in
  // between.
  ASSERT_TRUE(printing::Massstabsspeicher::schreibe(ini, "laser", {99.6, 100.4}));
  const std::string text = leseDatei(ini);
  // (?s) lets the dot cross line ends. The blank required after 100\.4 rules out further digits.
  EXPECT_TRUE(passtGanz(text, R"((?s).*\[laser\]\s*X\s*=\s*99\.6\s*Y\s*=\s*100\.4\s.*)")) << text;
  const std::string gekuerzt = R"((?s).*\[)" + std::string(65, 'd') + R"(\]\s*X\s*=\s*101\.0\s*Y\s*=\s*98\.8\s.*)";
  EXPECT_TRUE(passtGanz(text, gekuerzt.c_str())) << text;
  EXPECT_EQ(leseDatei(store), lib) << "drgb.lib keeps its bytes";
  // One lookup joins both files: the offsets come from "drgb.lib", the scales from the ini file as
  // factors, so 99.6 becomes 0.996.
  const printing::Justierung j = printing::ladeJustierung(store, "laser");
  EXPECT_NEAR(j.seitenabstand.wert(), 4.5, 1e-6);
  EXPECT_NEAR(j.massstabX, 0.996, 1e-12);
  EXPECT_NEAR(j.massstabY, 1.004, 1e-12);
  // Unlike suche, the scale lookup finds the 70-byte name, although its section carries only 65
  // bytes.
  EXPECT_NEAR(printing::ladeJustierung(store, lang).massstabY, 0.988, 1e-12) << "98.75 is written with one decimal";
  EXPECT_FALSE(printing::Massstabsspeicher::schreibe(ordner.ordner("pc") + "fehlt/drgbskal.ini", "laser", {99, 99}));
}

}  // namespace
}  // namespace varnelo::test
