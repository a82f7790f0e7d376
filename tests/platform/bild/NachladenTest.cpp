// A module that cannot be loaded (the package only recommends the libraries of the picture
// decoder and the CUPS query): the run goes on without it and says once, in German, what the
// user goes without and why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/nachladen/Nachladen.h"

namespace varnelo::test {
namespace {

TEST(Nachladen, FehlendesModulWirdEinmalAufDeutschGenannt) {
  std::vector<std::string> gemeldet;
  platform::setzeNachlademelder([&](const std::string& text) { gemeldet.push_back(text); });
  EXPECT_EQ(platform::nachgeladen("libvarnelo_gibtesnicht.so", "varnelo_etwas"), nullptr);
  EXPECT_EQ(platform::nachgeladen("libvarnelo_gibtesnicht.so", "varnelo_etwas"), nullptr);
  ASSERT_EQ(gemeldet.size(), 1u);
  EXPECT_NE(gemeldet[0].find("Ein Teil des Programms fehlt"), std::string::npos) << gemeldet[0];
  EXPECT_NE(gemeldet[0].find("libvarnelo_gibtesnicht.so"), std::string::npos) << gemeldet[0];

  // The two modules name what goes missing and the package that brings their library.
  const std::string bilder =
      platform::nachlademeldung(platform::bilddecoderBibliothek, "libGraphicsMagick-Q16.so.3: not found");
  EXPECT_NE(bilder.find("Bilder"), std::string::npos);
  EXPECT_NE(bilder.find("libgraphicsmagick++-q16-12"), std::string::npos);
  EXPECT_NE(bilder.find("libGraphicsMagick-Q16.so.3"), std::string::npos);
  EXPECT_NE(platform::nachlademeldung(platform::cupsBibliothek, "").find("libcups2"), std::string::npos);

  // The real decoder loads, and says nothing.
  EXPECT_NE(platform::nachgeladen(platform::bilddecoderBibliothek, "varnelo_bild_dekodieren"), nullptr);
  EXPECT_EQ(gemeldet.size(), 1u);
  platform::setzeNachlademelder([](const std::string&) {});
}

}  // namespace
}  // namespace varnelo::test
