/*
 * Checks lower-casing of UTF-8 text and the comparison that ignores case.
 */
#include <gtest/gtest.h>

#include "platform/kern/Textvergleich.h"

using namespace varnelo;

TEST(Kleinschreibung, AsciiUmlauteUndUngueltigeBytes) {
  EXPECT_EQ(varnelo::platform::kleinschreibung("ÄRZTE Müller ÖL ÜBER"), "ärzte müller öl über");
  EXPECT_EQ(varnelo::platform::kleinschreibung("STRASSE ẞ"), "strasse ß");
  EXPECT_EQ(varnelo::platform::kleinschreibung("O'NEILL *?%"), "o'neill *?%");
  // C4 opens a two-byte character but X cannot continue it, so X is lowered on its own.
  EXPECT_EQ(varnelo::platform::kleinschreibung("\xC4X"), "\xC4x") << "a byte that is no UTF-8 stays as it is";
  EXPECT_TRUE(varnelo::platform::gleichOhneGrossKlein(varnelo::platform::kleinschreibung("MÜLLER"), "müller"));
}
