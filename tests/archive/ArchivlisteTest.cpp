// Filling the archive list from real archives: order, columns, every filter condition, the
// year condition; the description line, header sorting and the batches per sheet.
#include "Archivdaten.h"
#include "archive/model/Archivliste.h"
#include "archive/model/Listenmodell.h"
#include "archive/model/Stapel.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "storage/Datenbankfehler.h"

#include <fstream>

namespace varnelo::test {
namespace {

using archive::Filtermodus;
using archive::Filterzustand;
using archive::Listenart;
using archive::Listenzeile;

// Type value of a year field; it differs from the default that speichere writes only in its first
// number.
const std::string jahr = "2;0;0;;0; ";

class Archivliste : public Archivmarke {
 protected:
  // Takes catalogue and brand folder from the application state that SetUp pointed at this test's
  // folder, so the list sees just the types the test has created.
  std::vector<Listenzeile> liste(const Filterzustand& filter, Listenart art = Listenart::Oeffnen) {
    return archive::fuelleListe({editor::anwendung().katalogDatei(), editor::anwendung().markenOrdner()}, filter, art);
  }
  // Reduces each row to its first field. A row without fields gives an empty string instead of
  // being skipped, so a comparison also checks the number of rows.
  static std::vector<std::string> ersteTexte(const std::vector<Listenzeile>& zeilen) {
    std::vector<std::string> t;
    for (const auto& z : zeilen) t.push_back(z.texte.empty() ? "" : z.texte[0]);
    return t;
  }
  // The flags mean, in this order: letter case counts, the text must be the whole field, the field
  // must begin with the text.
  Filterzustand suche(const std::string& text, bool grossKlein, bool ganz, bool anfang) {
    Filterzustand f;
    f.modus = Filtermodus::Textsuche;
    f.suche = {text, grossKlein, ganz, anfang};
    return f;
  }
};

TEST_F(Archivliste, AlleSchilderInTypfolgeMitZeilenumbruchAlsLeerzeichen) {
  const std::string a = legeTypAn("A.mdb", "Typ A", 4, 2);
  const std::string b = legeTypAn("B.mdb", "Typ B", 4, 2);
  // B is filled before A, so the expected order a0, a1, b0 can only come from the catalogue, not
  // from the time of writing.
  speichere(b, {{{"b0", "x"}}});
  speichere(a, {{{"a0", "Zeile 1\r\nZeile 2"}}, {{"a1"}}});
  const auto zeilen = liste({});
  ASSERT_EQ(zeilen.size(), 3u);
  EXPECT_EQ(ersteTexte(zeilen), (std::vector<std::string>{"a0", "a1", "b0"}));
  // Carriage return and line feed are replaced one by one, hence two spaces.
  EXPECT_EQ(zeilen[0].texte[1], "Zeile 1  Zeile 2");
  // Positions are zero-based and count within one archive: a1 is 1, and b0 starts again at 0.
  EXPECT_EQ(zeilen[1].position, 1);
  EXPECT_EQ(zeilen[1].formatDatei, a);
  EXPECT_EQ(zeilen[2].typName, "Typ B");
  EXPECT_EQ(zeilen[2].position, 0);
}

// More types than are read at once: the rows still come in catalogue order (not by name, not
// by who finished first), each type's records in table order.
TEST_F(Archivliste, VieleTypenKommenInKatalogfolge) {
  std::vector<std::string> erwartet;
  for (int t = 13; t >= 0; --t) {
    const std::string name = "T" + std::to_string(t);
    const std::string format = legeTypAn(name + ".mdb", "Typ " + std::to_string(t), 4, 1);
    // Later types have fewer records, so they are done first.
    std::vector<GespeichertesSchild> schilder;
    // The record counts run 4, 3, 2, 1 for T13 to T10 and then twice 5 down to 1, 40 rows in all.
    // The expected texts are collected in the same loop, so they follow catalogue order and,
    // within a type, table order.
    for (int i = 0; i < t % 5 + 1; ++i) {
      schilder.push_back({{name + "/" + std::to_string(i)}});
      erwartet.push_back(name + "/" + std::to_string(i));
    }
    speichere(format, schilder);
  }
  const auto zeilen = liste({});
  EXPECT_EQ(ersteTexte(zeilen), erwartet);
}

// Two broken archives: the list fails with the first of them in catalogue order.
TEST_F(Archivliste, DefektesArchivMeldetDenErstenInKatalogfolge) {
  std::vector<std::string> archive;
  for (int t = 0; t < 12; ++t) {
    const std::string format = legeTypAn("T" + std::to_string(t) + ".mdb", "Typ " + std::to_string(t), 4, 1);
    speichere(format, {{{"x"}}});
    // The archive lies beside the format database under the same name with D_ in front.
    archive.push_back(ordner() + "D_T" + std::to_string(t) + ".mdb");
  }
  // T9 is broken before T4, but the types were catalogued counting up, so the error has to name
  // T4. Truncating leaves a file that exists and is no database, which is a different case from a
  // missing archive.
  for (int t : {9, 4}) {
    std::ofstream kaputt(archive[static_cast<std::size_t>(t)], std::ios::binary | std::ios::trunc);
    kaputt << "kein SQLite";
  }
  try {
    liste({});
    FAIL() << "the list was filled from a broken archive";
  } catch (const storage::Datenbankfehler& f) {
    EXPECT_NE(std::string(f.what()).find(archive[4]), std::string::npos) << f.what();
  }
}

TEST_F(Archivliste, HoechstensNeunFelderWerdenGezeigtUndDurchsucht) {
  const std::string a = legeTypAn("A.mdb", "Typ A", 2, 12);
  std::vector<std::string> texte;
  for (int i = 1; i <= 12; ++i) texte.push_back("f" + std::to_string(i));
  speichere(a, {{texte}});
  const auto alle = liste({});
  ASSERT_EQ(alle.size(), 1u);
  EXPECT_EQ(alle[0].texte.size(), 9u);
  EXPECT_EQ(alle[0].texte[8], "f9");
  // The search covers the same nine fields as the display: f9 is the last one found, while f10 is
  // stored in the archive and still gives no row.
  EXPECT_TRUE(liste(suche("f9", false, true, true)).size() == 1);
  EXPECT_TRUE(liste(suche("f10", false, true, true)).empty());
}

TEST_F(Archivliste, OhneBedingungZaehltDieSpaltenDesArchivs) {
  // The archive carries fewer field columns than the labels have fields.
  const std::string a = legeTypAn("A.mdb", "Typ A", 2, 4, 2);
  speichere(a, {{{"eins", "zwei"}}});
  const auto zeilen = liste({});
  ASSERT_EQ(zeilen.size(), 1u);
  // The width comes from the two field columns of the archive, not from the four fields in the
  // format database.
  EXPECT_EQ(zeilen[0].texte.size(), 2u);
}

TEST_F(Archivliste, EinSchildtyp) {
  legeTypAn("A.mdb", "Typ A", 2, 1);
  const std::string b = legeTypAn("B.mdb", "Typ B", 2, 1);
  speichere(ordner() + "A.mdb", {{{"a"}}});
  speichere(b, {{{"b"}}});
  Filterzustand f;
  f.modus = Filtermodus::Schildtyp;
  f.schildtyp = "Typ B";
  EXPECT_EQ(ersteTexte(liste(f)), (std::vector<std::string>{"b"}));
  // A type name that is not in the catalogue gives an empty list, neither an error nor the
  // unfiltered one.
  f.schildtyp = "Unbekannt";
  EXPECT_TRUE(liste(f).empty());
}

TEST_F(Archivliste, GruppeAlsTeiltextOhneGrossKlein) {
  const std::string a = legeTypAn("A.mdb", "Typ A", 2, 1);
  // The groups of a label are one string with a semicolon after each name. The second label is
  // found although the match is neither at the start of that string nor a complete group name; a
  // label with no group is left out.
  speichere(a, {{{"einkauf"}, {}, "Einkauf;"},
                {{"einkauf-nord"}, {}, "Lager;EINKAUF Nord;"},
                {{"lager"}, {}, "Lager;"},
                {{"ohne"}, {}, ""}});
  Filterzustand f;
  f.modus = Filtermodus::Gruppe;
  f.gruppe = "einkauf";
  EXPECT_EQ(ersteTexte(liste(f)), (std::vector<std::string>{"einkauf", "einkauf-nord"}));
}

// One search with its three flags and the first texts of the rows it must find, in archive order.
// The first text identifies the row even when the hit is in the second field, as with "Mahnung".
struct Suchfall {
  const char* text;
  bool grossKlein, ganz, anfang;
  std::vector<std::string> treffer;
};

TEST_F(Archivliste, TextsucheInAllenArten) {
  const std::string a = legeTypAn("A.mdb", "Typ A", 2, 2);
  speichere(a, {{{"Rechnungen 2024", ""}},
                {{"rechnungen", ""}},
                {{"Alte Rechnungen", ""}},
                {{"Mahnung", "RECHNUNGEN"}},
                {{"O'Neill *", ""}},
                {{"Rechnungen", "RECHNUNGEN Archiv"}}});
  // With "whole field" set, the "from the start" flag makes no difference: the second and third
  // case find the same rows. The last two cases show that wildcards are taken literally. No field
  // begins with a star and none contains a percent sign, so both lists are empty, whereas a
  // wildcard would match every row.
  const std::vector<Suchfall> faelle = {
      {"rechnungen", false, false, true, {"Rechnungen 2024", "rechnungen", "Mahnung", "Rechnungen"}},
      {"rechnungen", false, true, true, {"rechnungen", "Mahnung", "Rechnungen"}},
      {"RECHNUNGEN", false, true, false, {"rechnungen", "Mahnung", "Rechnungen"}},
      {"rechnungen",
       false,
       false,
       false,
       {"Rechnungen 2024", "rechnungen", "Alte Rechnungen", "Mahnung", "Rechnungen"}},
      // A record whose other field holds the text in other letter case only is dropped.
      {"Rechnungen", true, false, false, {"Rechnungen 2024", "Alte Rechnungen"}},
      {"'Neill *", false, false, false, {"O'Neill *"}},
      {"*", false, false, true, {}},
      {"%", false, false, false, {}},
  };
  // EXPECT lets the remaining cases run after a failure, and the printed flags tell which one
  // failed.
  for (const Suchfall& fall : faelle)
    EXPECT_EQ(ersteTexte(liste(suche(fall.text, fall.grossKlein, fall.ganz, fall.anfang))), fall.treffer)
        << fall.text << " grossKlein=" << fall.grossKlein << " ganz=" << fall.ganz << " anfang=" << fall.anfang;
}

// SQLite's own LIKE folds only ASCII letters, so finding "ÄRZTE" with "ärzte" needs case folding
// that goes beyond it.
TEST_F(Archivliste, UmlauteOhneGrossKlein) {
  const std::string a = legeTypAn("A.mdb", "Typ A", 2, 1);
  speichere(a, {{{"ÄRZTE Müller"}}, {{"Ärzte"}}});
  EXPECT_EQ(ersteTexte(liste(suche("ärzte", false, false, true))), (std::vector<std::string>{"ÄRZTE Müller", "Ärzte"}));
}

TEST_F(Archivliste, JahrgangslisteNurMitJahresfeld) {
  // Three fields per label but four field columns in the archive, which leaves room for a year
  // type in column 4 that belongs to no field of the label.
  const std::string a = legeTypAn("A.mdb", "Typ A", 2, 3, 4);
  speichere(a, {{{"mit Jahr", "2005"}, {"0;0;0;;0; ", jahr}},
                {{"ohne Jahr", "x"}},
                // A year field beyond the label's fields does not count.
                {{"zu weit", "", "", "2005"}, {"", "", "", jahr}}});
  // The year condition depends on the kind of list: the default kind shows all three labels,
  // Jahrgang only the one with a year type in field 2.
  EXPECT_EQ(liste({}).size(), 3u);
  EXPECT_EQ(ersteTexte(liste({}, Listenart::Jahrgang)), (std::vector<std::string>{"mit Jahr"}));
}

// Typ A has an archive row but no label rows in its format database, Typ B has lost its archive
// file. Neither makes the list fail, unlike an archive file with unreadable content.
TEST_F(Archivliste, TypOhneAufkleberzeilenUndFehlendesArchivListenNichts) {
  const std::string a = legeTypAn("A.mdb", "Typ A", 0, 1);
  speichere(a, {{{"x"}}});
  const std::string b = legeTypAn("B.mdb", "Typ B", 2, 1);
  std::filesystem::remove(ordner() + "D_B.mdb");
  EXPECT_TRUE(liste(suche("x", false, false, false)).empty());
  EXPECT_EQ(liste({}).size(), 1u) << "without a condition the archive's columns count";
}

// One filter object passes through all modes and keeps the values set earlier, so each text also
// shows that only the value of the current mode is used.
TEST(Filterbeschreibung, JeModusSeinText) {
  Filterzustand f;
  EXPECT_EQ(f.beschreibung(), platform::zeichenkette(3001));
  f.modus = Filtermodus::Schildtyp;
  f.schildtyp = "Breit";
  EXPECT_EQ(f.beschreibung(), QStringLiteral("Schildtyp: Breit"));
  f.modus = Filtermodus::Gruppe;
  f.gruppe = "Lager";
  EXPECT_EQ(f.beschreibung(), QStringLiteral("Gruppe: Lager"));
  f.modus = Filtermodus::Textsuche;
  f.suche.text = "2024";
  EXPECT_EQ(f.beschreibung(), QStringLiteral("Textsuche: 2024"));
}

// The position serves as the identity of a row: after sorting, the sequence of positions tells
// which row went where.
Listenzeile zeile(int position, const std::string& typ, const std::string& text) {
  return {position, "/d/" + typ, typ, {text}};
}

std::vector<int> positionen(const archive::Listenmodell& m) {
  std::vector<int> p;
  for (const auto& z : m.zeilen()) p.push_back(z.position);
  return p;
}

// Position and file column refuse to sort and leave the order alone. The others ignore letter
// case: by type A, b, c gives 1, 0, 2, by text apfel, Birne, Zebra gives 1, 2, 0. The second sort
// by type runs descending although a text column was sorted in between, so the direction is
// remembered per column.
TEST(Listensortierung, JedeSpalteHatIhreRichtung) {
  archive::Listenmodell m;
  m.setzeZeilen({zeile(0, "b", "Zebra"), zeile(1, "A", "apfel"), zeile(2, "c", "Birne")});
  EXPECT_FALSE(m.sortiere(archive::spaltePosition));
  EXPECT_FALSE(m.sortiere(archive::spalteDatei));
  EXPECT_EQ(positionen(m), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(m.sortiere(archive::spalteFormat));
  EXPECT_EQ(positionen(m), (std::vector<int>{1, 0, 2}));
  EXPECT_TRUE(m.sortiere(3));
  EXPECT_EQ(positionen(m), (std::vector<int>{1, 2, 0})) << "a text column starts ascending";
  EXPECT_TRUE(m.sortiere(archive::spalteFormat));
  EXPECT_EQ(positionen(m), (std::vector<int>{2, 0, 1})) << "second click on the type column";
  EXPECT_EQ(m.data(m.index(0, archive::spaltePosition)).toString(), QStringLiteral("2"));
  // Column 3 is the first text column, and text columns are numbered from 1 in the header.
  EXPECT_EQ(m.headerData(3, Qt::Horizontal).toString(), QStringLiteral("1"));
  EXPECT_EQ(m.headerData(archive::spalteFormat, Qt::Horizontal).toString(), QStringLiteral("Format"));
}

TEST(Listensortierung, AbNeuntausendneunhundertneunundneunzigZeilenNicht) {
  archive::Listenmodell m;
  std::vector<Listenzeile> zeilen;
  // The texts count down from 9999, so an ascending sort would visibly move the first row;
  // position 0 still in front proves that nothing was sorted.
  for (int i = 0; i < archive::maxSortierzeilen; ++i) zeilen.push_back(zeile(i, "t", std::to_string(9999 - i)));
  m.setzeZeilen(zeilen);
  EXPECT_FALSE(m.sortiere(3));
  EXPECT_EQ(m.zeilen().front().position, 0);
  // Removes the row with text "1" and brings the list one below the limit of 9999. The smallest
  // text left is "10", which belongs to row 9999 - 10 = 9989.
  zeilen.pop_back();
  m.setzeZeilen(zeilen);
  EXPECT_TRUE(m.sortiere(3));
  EXPECT_EQ(m.zeilen().front().position, 9989) << "texts compare as text: \"10\" comes first";
}

std::vector<archive::Markierung> markiert(const std::vector<std::pair<std::string, int>>& zeilen) {
  std::vector<archive::Markierung> m;
  for (const auto& [typ, p] : zeilen) m.push_back({p, "/d/" + typ, typ});
  return m;
}

std::vector<std::vector<int>> stapelPositionen(const std::vector<archive::Stapel>& stapel) {
  std::vector<std::vector<int>> s;
  for (const auto& st : stapel) s.push_back(st.positionen);
  return s;
}

// Answers the sheet lookup of bildeStapel from memory. The number of labels decides how many
// positions fit into a batch: one for "/d/eins", ten for any other path. The paths carry the
// prefix that markiert puts in front of the type.
std::shared_ptr<const schildtyp::Schildtyp> bogenMit(const std::string& datei) {
  auto b = std::make_shared<schildtyp::Schildtyp>();
  b->aufkleber.resize(datei == "/d/eins" ? 1 : 10);
  b->name = "Bogen " + datei;
  return b;
}

TEST(Stapel, EinBogenJeDokumentUndJeTypwechsel) {
  std::vector<std::pair<std::string, int>> fuenfundzwanzig;
  for (int i = 0; i < 25; ++i) fuenfundzwanzig.emplace_back("zehn", i);
  // 25 marked labels at ten per sheet give the positions 0 to 9, 10 to 19 and 20 to 24.
  const auto stapel = archive::bildeStapel(markiert(fuenfundzwanzig), bogenMit);
  ASSERT_EQ(stapel.size(), 3u);
  EXPECT_EQ(stapel[0].positionen.size(), 10u);
  EXPECT_EQ(stapel[1].positionen.front(), 10);
  EXPECT_EQ(stapel[2].positionen.size(), 5u);
  EXPECT_EQ(stapel[2].bogenName, "Bogen /d/zehn");

  // A change of type closes the batch even if the sheet has room, and a type that comes back
  // starts a new one. The order of the marks is kept, so position 0 is not joined with 1 and 2.
  EXPECT_EQ(stapelPositionen(
                archive::bildeStapel(markiert({{"zehn", 0}, {"andere", 4}, {"zehn", 1}, {"zehn", 2}}), bogenMit)),
            (std::vector<std::vector<int>>{{0}, {4}, {1, 2}}));
  EXPECT_EQ(stapelPositionen(archive::bildeStapel(markiert({{"eins", 3}, {"eins", 5}}), bogenMit)),
            (std::vector<std::vector<int>>{{3}, {5}}));
}

TEST(Stapel, AuftragTraegtDiePositionenAlsGespeicherteSchilder) {
  editor::Oeffnungsauftrag auftrag;
  // Template path and mode are set beforehand to show that fuelleAuftrag clears what an earlier
  // order left behind.
  auftrag.vorlagenPfad = "/alt/V_x.mdb";
  auftrag.modus = editor::Oeffnungsmodus::VorlageOeffnen;
  archive::fuelleAuftrag(auftrag, {"/d/zehn", "Bogen", {4, 7}});
  EXPECT_EQ(auftrag.formatDatei, "/d/zehn");
  EXPECT_EQ(auftrag.anzahl, 2);
  EXPECT_EQ(auftrag.positionen[1], 7);
  // Entries after the last stored label hold -1, so the order does not point at an archive row
  // there.
  EXPECT_EQ(auftrag.positionen[2], -1);
  EXPECT_TRUE(auftrag.vorlagenPfad.empty());
  EXPECT_EQ(auftrag.modus, editor::Oeffnungsmodus::Normal);
}

}  // namespace
}  // namespace varnelo::test
