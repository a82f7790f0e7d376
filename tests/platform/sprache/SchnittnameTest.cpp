// The style names of fonts as the font dialog shows them.
#include <gtest/gtest.h>

#include "platform/schrift/Schnittname.h"

namespace varnelo::platform {
namespace {

// Translation goes word by word, yet "Semi Bold" has to come out as the single word "Halbfett",
// just like "SemiBold". A word without a German name, such as "W3", passes through unchanged, and
// an empty name stays empty.
TEST(Schnittname, DeutscheNamenWortFuerWort) {
  struct Fall {
    const char* englisch;
    const char* deutsch;
  };
  for (const Fall& f : {Fall{"Regular", "Standard"}, Fall{"Bold", "Fett"}, Fall{"Bold Italic", "Fett Kursiv"},
                        Fall{"Condensed Bold Oblique", "Schmal Fett Schräg"}, Fall{"Book", "Buch"},
                        Fall{"SemiBold", "Halbfett"}, Fall{"Semi Bold", "Halbfett"}, Fall{"ExtraLight", "Extraleicht"},
                        Fall{"Medium Italic", "Mittel Kursiv"}, Fall{"W3", "W3"}, Fall{"", ""}})
    EXPECT_EQ(deutscherSchnittname(QString::fromUtf8(f.englisch)).toStdString(), f.deutsch) << f.englisch;
}

}  // namespace
}  // namespace varnelo::platform
