// The built-in register series of register.mdb.
#include <gtest/gtest.h>

#include "Namensfolge.h"
#include "Sqlcipher.h"

namespace varnelo::daten::test {
namespace {

const Datenbankinhalt& registerDb() { return inhalt(datenOrdner() + "register.mdb"); }

// One expected row of Registernamen; name is also the name of the table that holds the registers
// of the series.
struct Serie {
  std::string name, bezeichnung;
  int anzahl;
};

// The order matters twice: the rows of Registernamen are compared by position, and the first
// twelve entries are taken as the alphabetical series, so the two number series must stay last.
const std::vector<Serie> serien = {
    {"Registerserien_2_teilig", "Registerserien,2-teilig", 2},
    {"Registerserien_4_teilig", "Registerserien,4-teilig", 4},
    {"Registerserien_6_teilig", "Registerserien,6-teilig", 6},
    {"Registerserien_8_teilig", "Registerserien,8-teilig", 8},
    {"Registerserien_12_teilig", "Registerserien,12-teilig", 12},
    {"Registerserien_24_teilig", "Registerserien,24-teilig", 24},
    {"Registerserien_36_teilig", "Registerserien,36-teilig", 36},
    {"Registerserien_50_teilig", "Registerserien,50-teilig", 50},
    {"Registerserien_75_teilig", "Registerserien,75-teilig", 75},
    {"Registerserien_100_teilig", "Registerserien,100-teilig", 100},
    {"Registerserien_150_teilig", "Registerserien,150-teilig", 150},
    {"Registerserien_200_teilig", "Registerserien,200-teilig", 200},
    {"Registerserien_1_25", "Registerserien,1-25", 25},
    {"Registerserien_26_50", "Registerserien,26-50", 25},
};

// Registers as "Von ; Bis" (or Von alone), the form in which the series are given.
std::vector<std::string> eintraege(const std::string& tabelle) {
  // The reference stays valid because the content it points into is kept for the whole run.
  const Tabelle& t = registerDb().tabelle(tabelle);
  std::vector<std::string> aus;
  for (int i = 0; i < t.anzahl(); ++i)
    aus.push_back(t.wert(i, "Bis").empty() ? t.wert(i, "Von") : t.wert(i, "Von") + " ; " + t.wert(i, "Bis"));
  return aus;
}

TEST(Registerserien, VierzehnSerienInListenreihenfolge) {
  const Tabelle& namen = registerDb().tabelle("Registernamen");
  EXPECT_EQ(namen.spalten, (std::vector<std::string>{"Name", "Bezeichnung", "Anzahl"}));
  // Fatal, because the loop below indexes serien by the row number of the table.
  ASSERT_EQ(namen.anzahl(), static_cast<int>(serien.size()));
  for (int i = 0; i < namen.anzahl(); ++i) {
    SCOPED_TRACE(serien[i].name);
    EXPECT_EQ(namen.wert(i, "Name"), serien[i].name);
    EXPECT_EQ(namen.wert(i, "Bezeichnung"), serien[i].bezeichnung);
    EXPECT_EQ(namen.wert(i, "Anzahl"), std::to_string(serien[i].anzahl));
    const Tabelle& t = registerDb().tabelle(serien[i].name);
    EXPECT_EQ(t.spalten, (std::vector<std::string>{"Von", "Bis"}));
    EXPECT_EQ(t.anzahl(), serien[i].anzahl);
  }
}

// Compares the coarse series in their exact stored spelling, so A and Aa count as different here
// although both name the place Aaa as a Von.
TEST(Registerserien, VorgegebeneSerienZeichenGenau) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> vorgaben = {
      {"Registerserien_2_teilig", {"A ; Kz", "L ; Z"}},
      {"Registerserien_4_teilig", {"Aa ; Fz", "Ga ; Kz", "La ; Sz", "Scha ; Z"}},
      {"Registerserien_6_teilig", {"Aa ; Dz", "Ea ; Gz", "Haa ; Kz", "La ; Qu", "Ra ; Schz", "Sta ; Zz"}},
      {"Registerserien_8_teilig",
       {"Aa ; Bz", "Ca ; Ez", "Fa ; Hz", "I ; Kz ", "La ; Nz", "Oa ; Sz", "Scha ; Stz", "Ta ; Zz"}},
      {"Registerserien_12_teilig",
       {"Aa ; Bn", "Boa ; Dz", "Ea ; Fz", "Ga ; Hd", "Hea ; Jz", "Kaa ; Kz", "Laa ; Mn", "Mo ; Qu", "Ra ; Sz",
        "Schaa ; Schz", "Sta ; Vz", "Waa ; Zz"}},
  };
  for (const auto& [tabelle, erwartet] : vorgaben) EXPECT_EQ(eintraege(tabelle), erwartet) << tabelle;
  // The trailing blank belongs to Bis.
  EXPECT_EQ(registerDb().tabelle("Registerserien_8_teilig").wert(3, "Von"), "I");
  EXPECT_EQ(registerDb().tabelle("Registerserien_8_teilig").wert(3, "Bis"), "Kz ");
}

TEST(Registerserien, ZahlenserienHabenNurVon) {
  // Both series have 25 rows and differ only in the first number: row 24 of the second must hold
  // 26 + 24 = 50.
  for (auto [tabelle, erste] : {std::pair{"Registerserien_1_25", 1}, std::pair{"Registerserien_26_50", 26}}) {
    const Tabelle& t = registerDb().tabelle(tabelle);
    ASSERT_EQ(t.anzahl(), 25) << tabelle;
    for (int i = 0; i < 25; ++i) {
      EXPECT_EQ(t.wert(i, "Von"), std::to_string(erste + i)) << tabelle;
      EXPECT_EQ(t.wert(i, "Bis"), "") << tabelle;
    }
  }
}

// The first two and the last two registers of each finer series, in stored spelling.
const std::vector<std::tuple<std::string, std::vector<std::string>, std::vector<std::string>>> feinere = {
    {"Registerserien_24_teilig", {"Aa ; Bd", "Bea ; Bn"}, {"Waa ; Wh", "Wia ; Zz"}},
    {"Registerserien_36_teilig", {"Aa ; Az", "Baa ; Beg"}, {"Wek ; Wn", "Woa ; Zz"}},
    {"Registerserien_50_teilig", {"Aa ; Ar", "As ; Bat"}, {"Wia ; Wok", "Wol ; Zz"}},
    {"Registerserien_75_teilig", {"Aa ; Alz", "Am ; Az"}, {"Woa ; Wz", "X ; Zz"}},
    {"Registerserien_100_teilig", {"Aa ; Aj", "Ak ; Aq"}, {"Wu ; Zez", "Zf ; Zz"}},
    {"Registerserien_150_teilig", {"Aa ; Ag", "Ah ; Alz"}, {"Za ; Zh", "Zi ; Zz"}},
    {"Registerserien_200_teilig", {"Aa ; Adz", "Ae ; Alk"}, {"Zi ; Zk", "Zl ; Zz"}},
};

TEST(Registerserien, FeinereSerienBeginnenUndEndenWieVorgegeben) {
  for (const auto& [tabelle, anfang, ende] : feinere) {
    auto e = eintraege(tabelle);
    // With at least four registers, the iterators two from either end stay in range and the two
    // pairs share no register.
    ASSERT_GE(e.size(), 4u) << tabelle;
    EXPECT_EQ(std::vector<std::string>(e.begin(), e.begin() + 2), anfang) << tabelle;
    EXPECT_EQ(std::vector<std::string>(e.end() - 2, e.end()), ende) << tabelle;
  }
}

struct Bereich {
  Stelle anfang, ende;
};

// The registers of an alphabetical series as ranges of the name order; fails on a bound that
// is no place of the order.
std::vector<Bereich> bereiche(const std::string& tabelle) {
  const Tabelle& t = registerDb().tabelle(tabelle);
  std::vector<Bereich> aus;
  for (int i = 0; i < t.anzahl(); ++i) {
    // Von is padded with a and Bis with z, so "Aa ; Bd" becomes the range from Aaa to Bdz.
    auto a = anfangVon(t.wert(i, "Von")), e = endeVon(t.wert(i, "Bis"));
    // EXPECT rather than ASSERT, which returns without a value and so does not compile in a
    // function that returns a vector.
    EXPECT_TRUE(a && e) << tabelle << ": " << t.wert(i, "Von") << " - " << t.wert(i, "Bis");
    // A register with a bad bound is left out, which makes the result shorter than the table.
    if (a && e) aus.push_back({*a, *e});
  }
  return aus;
}

// Gaps between registers are allowed here: in the six-part series one register ends at Quz and the
// next starts at Raa.
TEST(Registerserien, AlphabetischeSerienSindGeordnetOhneUeberschneidung) {
  for (int s = 0; s < 12; ++s) {
    const std::string& tabelle = serien[s].name;
    auto b = bereiche(tabelle);
    // Stops if bereiche has dropped a register; front and back also need a vector that is not
    // empty.
    ASSERT_EQ(static_cast<int>(b.size()), serien[s].anzahl) << tabelle;
    // A and Aa are both padded to Aaa, just as Z and Zz both end at Zzz, so either spelling
    // passes.
    EXPECT_EQ(b.front().anfang, erste()) << tabelle;
    EXPECT_EQ(b.back().ende, letzte()) << tabelle;
    for (std::size_t i = 0; i < b.size(); ++i) {
      EXPECT_LE(b[i].anfang, b[i].ende) << tabelle << " register " << i;
      if (i > 0) {
        // Places compare by group first and by the two letters second, so Schaa is greater than
        // Szz, although plain text order would put it before.
        EXPECT_GT(b[i].anfang, b[i - 1].ende) << tabelle << " register " << i;
      }
    }
  }
}

// The finer series leave no name without a tab: each register starts right after the last.
TEST(Registerserien, FeinereSerienLassenKeinenNamenAus) {
  for (const auto& [tabelle, anfang, ende] : feinere) {
    auto b = bereiche(tabelle);
    const Tabelle& t = registerDb().tabelle(tabelle);
    for (std::size_t i = 1; i < b.size(); ++i) {
      // In the 24-part series the first Bis, Bd, ends at Bdz; its successor is Bea, exactly where
      // the second register starts.
      auto danach = nachfolger(b[i - 1].ende);
      // Only Zzz has no successor, so this fails if a register other than the last already ends
      // there.
      ASSERT_TRUE(danach.has_value());
      EXPECT_EQ(alsText(*danach), alsText(b[i].anfang))
          << tabelle << ": " << t.wert(static_cast<int>(i) - 1, "Bis") << " / " << t.wert(static_cast<int>(i), "Von");
    }
    // The parser drops trailing blanks, so the range checks alone would accept a bound such as "Kz
    // "; the stored text itself is checked here.
    for (int i = 0; i < t.anzahl(); ++i) {
      for (const char* spalte : {"Von", "Bis"}) {
        const std::string& w = t.wert(i, spalte);
        EXPECT_TRUE(!w.empty() && w.front() != ' ' && w.back() != ' ') << tabelle << " \"" << w << "\"";
      }
    }
  }
}

}  // namespace
}  // namespace varnelo::daten::test
