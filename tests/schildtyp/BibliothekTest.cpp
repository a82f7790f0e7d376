// The label-sheet library read from small files in its XML form, searched, and written back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "schildtyp/bibliothek/Bibliotheksdatei.h"
#include "schildtyp/bibliothek/Bibliothekstyp.h"
#include "schildtyp/bibliothek/Etikettenbibliothek.h"
#include "schildtyp/bibliothek/Laengenangabe.h"
#include "tests/schildtyp/Probeboegen.h"

namespace varnelo::schildtyp {
namespace {

using test::bibliotheksdatei;

// WriteOnly truncates, so a second call on the same path replaces the content. The file closes
// when f goes out of scope, so the text is on disk before a test reads it back. A failed ASSERT
// leaves this helper but not the calling test, which then runs on without the file.
void schreibe(const QString& pfad, const QString& inhalt) {
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(inhalt.toUtf8());
}

// Compares grids pair by pair in the given order, so the order of grids within a sheet is part of
// the expectation. Counts must match exactly, while origins and pitches may differ by genau
// millimetres.
void erwarteRaster(const std::vector<Bibliotheksraster>& ist, const std::vector<Bibliotheksraster>& soll,
                   double genau) {
  // Must come before the loop: with fewer expected grids than read ones, soll[i] would run past
  // its end.
  ASSERT_EQ(ist.size(), soll.size());
  for (size_t i = 0; i < ist.size(); ++i) {
    SCOPED_TRACE("Layout " + std::to_string(i + 1));
    EXPECT_EQ(ist[i].nx, soll[i].nx);
    EXPECT_EQ(ist[i].ny, soll[i].ny);
    EXPECT_NEAR(ist[i].x0, soll[i].x0, genau);
    EXPECT_NEAR(ist[i].y0, soll[i].y0, genau);
    EXPECT_NEAR(ist[i].dx, soll[i].dx, genau);
    EXPECT_NEAR(ist[i].dy, soll[i].dy, genau);
  }
}

TEST(Laengenangabe, JedeEinheitWirdZuMillimetern) {
  // A number without a unit counts as points, so "72" is 72/72 inch = 25.4 mm, and 6pc is 6 x 12 =
  // 72 points. Spaces around the number and the unit are accepted. The nullopt rows are an empty
  // text, a unit without a number, a decimal comma, an unknown unit, a value too large for a
  // double, and digits after the unit.
  struct Fall {
    const char* angabe;
    std::optional<double> mm;
  } faelle[] = {
      {"12.5mm", 12.5},
      {"2.54cm", 25.4},
      {"1in", 25.4},
      {"72pt", 25.4},
      {"6pc", 25.4},
      {"72", 25.4},
      {" 3 mm ", 3.0},
      {".5in", 12.7},
      {"1e1mm", 10.0},
      {"-2mm", -2.0},
      {"", std::nullopt},
      {"mm", std::nullopt},
      {"12,5mm", std::nullopt},
      {"3 furlong", std::nullopt},
      {"1e999mm", std::nullopt},
      {"3mm4", std::nullopt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.angabe);
    const std::optional<double> mm = millimeterAus(QString::fromLatin1(f.angabe));
    // Stops the test when one side has a value and the other has none, so the dereference of f.mm
    // below is reached only when both hold a number.
    ASSERT_EQ(mm.has_value(), f.mm.has_value());
    if (mm) {
      EXPECT_NEAR(*mm, *f.mm, 1e-9);
    }
  }
}

TEST(Etikettenbibliothek, BoegenWerdenInMillimeternGelesen) {
  for (const test::Probebogen& f : test::probeboegen()) {
    SCOPED_TRACE(f.name);
    // A fresh folder for each sheet, removed at the end of the round, so that a part found below
    // can only come from the file just written.
    QTemporaryDir ordner;
    schreibe(ordner.filePath(QStringLiteral("probe-templates.xml")), test::bibliotheksdatei(f.vorlagen));
    const Etikettenbibliothek bibliothek = leseEtikettenbibliothek(ordner.path());
    EXPECT_TRUE(bibliothek.fehler.isEmpty()) << bibliothek.fehler.join('\n').toStdString();
    // Searches by part number alone, without a brand. The null check that follows has to be an
    // ASSERT because e is dereferenced from then on.
    const Bibliothekseintrag* e = findeTeil(bibliothek, QString::fromUtf8(f.teil));
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->brauchbar()) << e->unbrauchbar.toStdString();
    EXPECT_EQ(e->teil, QString::fromUtf8(f.teil));
    EXPECT_EQ(bezeichnungAus(*e), QString::fromUtf8(f.bezeichnung));
    EXPECT_NEAR(e->papierBreite, f.papierBreite, 1e-6);
    EXPECT_NEAR(e->papierHoehe, f.papierHoehe, 1e-6);
    EXPECT_NEAR(e->breite, f.breite, 1e-6);
    EXPECT_NEAR(e->hoehe, f.hoehe, 1e-6);
    EXPECT_NEAR(e->ecke, f.ecke, 1e-6);
    std::vector<Bibliotheksraster> raster;
    // Repacks the expected grid into the library's own type so that erwarteRaster can compare the
    // two. The aggregate is filled by position: counts, origin, then pitches.
    for (const test::Proberaster& r : f.raster) raster.push_back({r.nx, r.ny, r.x0, r.y0, r.dx, r.dy});
    erwarteRaster(e->raster, raster, 1e-6);
  }
}

// A part can borrow its geometry through an Alias inside a sheet or through equiv. Part 4762
// stands before its target 4761, which in turn points to 4760, so resolving must depend neither on
// the order in the file nor stop after one step.
TEST(Etikettenbibliothek, GleichwertigerTeilBehaeltNummerUndBeschreibung) {
  QTemporaryDir ordner;
  schreibe(ordner.filePath(QStringLiteral("z-templates.xml")), bibliotheksdatei(QStringLiteral(R"(
      <Template brand="Zweckform" part="4760" size="A4" description="Ordnerrücken kurz">
        <Label-rectangle id="0" width="192mm" height="38mm"><Layout nx="1" ny="7" x0="9mm" y0="15.5mm" dx="0" dy="38mm"/></Label-rectangle>
        <Alias brand="Herma" part="5095"/>
      </Template>
      <Template brand="Zweckform" part="4762" equiv="4761"/>
      <Template brand="Zweckform" part="4761" equiv="4760" description="farbig"/>
      <Template brand="Zweckform" part="4770" equiv="4771"/>
      <Template brand="Zweckform" part="4771" equiv="4770"/>)")));
  const Etikettenbibliothek bibliothek = leseEtikettenbibliothek(ordner.path());
  // A part's own description wins, as "farbig" does for 4761. Part 4762 has none and gets the text
  // of 4760, where the chain ends, not the "farbig" of the part in between. The two parts that
  // point at each other are still found, with an empty description and marked unusable.
  struct Fall {
    const char* marke;
    const char* teil;
    const char* beschreibung;
    bool brauchbar;
  } faelle[] = {
      {"Herma", "5095", "Ordnerrücken kurz", true},
      {"Zweckform", "4761", "farbig", true},
      {"Zweckform", "4762", "Ordnerrücken kurz", true},  // over 4761 to 4760
      {"Zweckform", "4770", "", false},                  // a loop has no geometry
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.teil);
    const Bibliothekseintrag* e = findeTeil(bibliothek, QString::fromUtf8(f.teil), QString::fromUtf8(f.marke));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->marke, QString::fromUtf8(f.marke));
    EXPECT_EQ(e->beschreibung, QString::fromUtf8(f.beschreibung));
    EXPECT_EQ(e->brauchbar(), f.brauchbar) << e->unbrauchbar.toStdString();
    if (f.brauchbar) {
      EXPECT_DOUBLE_EQ(e->breite, 192);
      // One column of seven rows gives 1 x 7 = 7 labels, the count borrowed from 4760 along with
      // the width.
      EXPECT_EQ(e->anzahl(), 7);
    }
  }
}

TEST(Etikettenbibliothek, AndereFormenSindMitGrundUnbrauchbar) {
  // Every row uses the same brand and part, so one lookup of "T" serves the whole table. grund is
  // an excerpt the stored reason must contain, not its full wording. Roll paper appears twice
  // because either the label element or the paper size can reveal it.
  struct Fall {
    const char* vorlage;
    const char* grund;
  } faelle[] = {
      {R"(<Template brand="M" part="T" size="A4"><Label-round id="0" radius="20mm"><Layout nx="4" ny="6" x0="5mm" y0="5mm" dx="50mm" dy="48mm"/></Label-round></Template>)",
       "Runde Etiketten"},
      {R"(<Template brand="M" part="T" size="A4"><Label-ellipse id="0" width="40mm" height="20mm"><Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/></Label-ellipse></Template>)",
       "Ovale Etiketten"},
      {R"(<Template brand="M" part="T" size="A4"><Label-cd id="0" radius="58.5mm" hole="20.5mm"><Layout nx="1" ny="2" x0="46mm" y0="20mm" dx="0" dy="140mm"/></Label-cd></Template>)",
       "CD-Etiketten"},
      {R"(<Template brand="M" part="T" size="Other" width="62mm" height="100mm"><Label-continuous id="0" width="62mm"/></Template>)",
       "Rollenetiketten"},
      {R"(<Template brand="M" part="T" size="roll" width="62mm"><Label-rectangle id="0" width="62mm" height="29mm"><Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/></Label-rectangle></Template>)",
       "Rollenetiketten"},
      {R"(<Template brand="M" part="T" size="A4"><Label-path id="0" d="M 0 0 L 10 0 L 5 8 Z"/></Template>)",
       "Umrissform"},
      {R"(<Template brand="M" part="T" size="Tabloid"><Label-rectangle id="0" width="10mm" height="10mm"><Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/></Label-rectangle></Template>)",
       "Papierformat \"Tabloid\""},
      {R"(<Template brand="M" part="T" size="A4"><Label-rectangle id="0" width="breit" height="10mm"><Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/></Label-rectangle></Template>)",
       "\"breit\" (width) ist keine Länge"},
      {R"(<Template brand="M" part="T" size="A4"><Label-rectangle id="0" height="10mm"><Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/></Label-rectangle></Template>)",
       "fehlt das Maß width"},
      {R"(<Template brand="M" part="T" size="A4"><Label-rectangle id="0" width="10mm" height="10mm"><Layout nx="0" ny="3" x0="0" y0="0" dx="0" dy="0"/></Label-rectangle></Template>)",
       "\"0\" (nx)"},
      {R"(<Template brand="M" part="T" size="A4"><Label-rectangle id="0" width="10mm" height="10mm"/></Template>)",
       "kein Layout"},
      {R"(<Template brand="M" part="T" size="A4"><Label-rectangle id="0" width="0mm" height="10mm"><Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/></Label-rectangle></Template>)",
       "keine Breite"},
      {R"(<Template brand="M" part="T" equiv="9999"/>)", "Teil 9999"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.vorlage);
    QTemporaryDir ordner;
    schreibe(ordner.filePath(QStringLiteral("m-templates.xml")), bibliotheksdatei(f.vorlage));
    const Etikettenbibliothek bibliothek = leseEtikettenbibliothek(ordner.path());
    // A sheet that cannot be used is no error of its file: the reason belongs to the entry, while
    // fehler stays empty.
    EXPECT_TRUE(bibliothek.fehler.isEmpty());
    const Bibliothekseintrag* e = findeTeil(bibliothek, QStringLiteral("T"));
    ASSERT_NE(e, nullptr);  // listed all the same, with its reason
    EXPECT_FALSE(e->brauchbar());
    EXPECT_TRUE(e->unbrauchbar.contains(QString::fromUtf8(f.grund))) << e->unbrauchbar.toStdString();
  }
}

TEST(Etikettenbibliothek, BeschaedigteDateiWirdGenanntDieAnderenGelesen) {
  QTemporaryDir ordner;
  // The two-argument arg() fills brand and part in one pass, so one text yields distinct valid
  // sheets for several files.
  const QString gut = QStringLiteral(
      R"(<Template brand="%1" part="%2" size="A4"><Label-rectangle id="0" width="50mm" height="20mm"><Layout nx="2" ny="3" x0="10mm" y0="10mm" dx="60mm" dy="25mm"/></Label-rectangle></Template>)");
  schreibe(ordner.filePath(QStringLiteral("a-templates.xml")), bibliotheksdatei(gut.arg("Avery", "A1")));
  // Broken after a good sheet: none of the file's sheets is offered.
  schreibe(
      ordner.filePath(QStringLiteral("b-templates.xml")),
      bibliotheksdatei(gut.arg("Bemis", "B1"))
          .replace(QStringLiteral("</Glabels-templates>"), QStringLiteral("<Template brand=\"Bemis\" part=\"B2\"")));
  // Well-formed XML with a foreign root element. It passes the parser and has to be turned down by
  // its root, which is why the message is later expected to name Glabels-templates.
  schreibe(ordner.filePath(QStringLiteral("c-templates.xml")), QStringLiteral("<html><body>404</body></html>"));
  schreibe(ordner.filePath(QStringLiteral("d-templates.xml")), bibliotheksdatei(gut.arg("Dymo", "D1")));
  // Only the library's own files are read.
  schreibe(ordner.filePath(QStringLiteral("e-notizen.xml")), QStringLiteral("<kaputt"));

  const Etikettenbibliothek bibliothek = leseEtikettenbibliothek(ordner.path());
  QStringList teile;
  for (const Bibliothekseintrag& e : bibliothek.eintraege) teile << e.teil;
  // The order counts too: the entries follow the file names, a before d. B1 is missing although it
  // stood complete before the break in its file.
  EXPECT_EQ(teile, QStringList({"A1", "D1"}));
  // Two errors, not three: e-notizen.xml is broken as well, but its name lacks the
  // "-templates.xml" ending, so it is never opened as a library. The ASSERT also guards the two
  // index accesses below.
  ASSERT_EQ(bibliothek.fehler.size(), 2);
  EXPECT_TRUE(bibliothek.fehler[0].contains(ordner.filePath(QStringLiteral("b-templates.xml"))));
  // The line number counts the lines that bibliotheksdatei puts around the sheet, so changing the
  // line breaks of that helper shifts it.
  EXPECT_TRUE(bibliothek.fehler[0].contains(QStringLiteral("beschädigt (Zeile 5")))
      << bibliothek.fehler[0].toStdString();
  EXPECT_TRUE(bibliothek.fehler[1].contains(ordner.filePath(QStringLiteral("c-templates.xml"))));
  EXPECT_TRUE(bibliothek.fehler[1].contains(QStringLiteral("Glabels-templates")));

  // A missing folder is reported by its own flag, which stays false for a folder that exists but
  // holds damaged files.
  EXPECT_TRUE(leseEtikettenbibliothek(ordner.filePath(QStringLiteral("fehlt"))).ordnerFehlt);
  EXPECT_FALSE(bibliothek.ordnerFehlt);
}

TEST(Etikettenbibliothek, SucheNachMarkeUndArtikelnummer) {
  QTemporaryDir ordner;
  schreibe(ordner.filePath(QStringLiteral("s-templates.xml")), bibliotheksdatei(QStringLiteral(R"(
      <Template brand="Zweckform" part="3475" size="A4" description="passt zu 4760-Ordnern"><Label-rectangle id="0" width="70mm" height="36mm"><Layout nx="3" ny="8" x0="0" y0="4.5mm" dx="70mm" dy="36mm"/></Label-rectangle></Template>
      <Template brand="Herma" part="4760" size="A4" description="Ordnerrücken"><Label-rectangle id="0" width="192mm" height="38mm"><Layout nx="1" ny="7" x0="9mm" y0="15.5mm" dx="0" dy="38mm"/></Label-rectangle></Template>
      <Template brand="Zweckform" part="L4760-25" size="A4" description="Ordnerrücken"><Label-rectangle id="0" width="192mm" height="38mm"><Layout nx="1" ny="7" x0="9mm" y0="15.5mm" dx="0" dy="38mm"/></Label-rectangle></Template>
      <Template brand="Avery Zweckform" part="6120" size="A4" description="Rund"><Label-round id="0" radius="20mm"/></Template>)")));
  const Etikettenbibliothek bibliothek = leseEtikettenbibliothek(ordner.path());
  // Every word of the query must match, in any order and regardless of case, in brand, part or
  // description. For "4760" the exact part number comes first, then the part containing it, then
  // the sheet that only mentions it in its description. The file lists 3475 first, so plain file
  // order would fail. Runs of spaces and tabs separate words like a single space.
  struct Fall {
    const char* suche;
    QStringList treffer;
  } faelle[] = {
      {"Zweckform 4760", {"Zweckform L4760-25", "Zweckform 3475"}},
      {"zweckform l4760", {"Zweckform L4760-25"}},
      {"4760", {"Herma 4760", "Zweckform L4760-25", "Zweckform 3475"}},
      {"  avery \t zweckform ", {"Avery Zweckform 6120"}},
      {"ordnerrücken herma", {"Herma 4760"}},
      {"Zweckform 9999", {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.suche);
    QStringList ist;
    for (const Bibliothekseintrag* e : sucheEintraege(bibliothek, QString::fromUtf8(f.suche)))
      ist << e->marke + ' ' + e->teil;
    EXPECT_EQ(ist, f.treffer);
  }
  // An empty query filters nothing and returns the full library.
  EXPECT_EQ(sucheEintraege(bibliothek, {}).size(), bibliothek.eintraege.size());
}

// Builds an entry without reading a file. The quotation marks in the description have to be
// escaped in an XML attribute, so a round trip through the writer tests that as well.
Bibliothekseintrag bogen(const QString& teil, double papierBreite, double papierHoehe,
                         std::vector<Bibliotheksraster> raster) {
  Bibliothekseintrag e;
  e.marke = QStringLiteral("Varnelo");
  e.teil = teil;
  e.beschreibung = QStringLiteral("Rücken \"breit\"");
  e.papierBreite = papierBreite;
  e.papierHoehe = papierHoehe;
  e.breite = 61.5;
  e.hoehe = 38.1;
  e.ecke = 2;
  e.raster = std::move(raster);
  return e;
}

TEST(Bibliotheksdatei, GeschriebenUndWiederGelesenGleichDerBogen) {
  // The part name carries & and <, which would break the XML if written raw. Two grids of
  // different size check that both survive and keep their order.
  const Bibliothekseintrag zwei = bogen(QStringLiteral("Zwei Raster & <Sonderzeichen>"), 210, 297,
                                        {{2, 1, 10, 10, 100, 0}, {3, 4, 7.25, 60.125, 66, 38.1}});
  Bibliothekseintrag eigen = zwei;
  eigen.teil = QStringLiteral("eigen");
  // 100 x 150.5 mm is no standard paper size, so the writer has to keep the measures themselves.
  // The third sheet, 215.9 x 279.4 mm, is US Letter.
  eigen.papierBreite = 100;
  eigen.papierHoehe = 150.5;
  eigen.raster = {{1, 5, 9.0001, 3, 0, 28.3}};
  Bibliothekseintrag letter = zwei;
  letter.teil = QStringLiteral("letter");
  letter.papierBreite = 215.9;
  letter.papierHoehe = 279.4;
  for (const Bibliothekseintrag& soll : {zwei, eigen, letter}) {
    SCOPED_TRACE(soll.teil.toStdString());
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("export-templates.xml"));
    QString fehler;
    // The second write replaces the first, as a library file may be replaced.
    ASSERT_TRUE(schreibeBibliotheksdatei(pfad, zwei, fehler)) << fehler.toStdString();
    ASSERT_TRUE(schreibeBibliotheksdatei(pfad, soll, fehler)) << fehler.toStdString();
    const Etikettenbibliothek gelesen = leseBibliotheksdateien({pfad});
    ASSERT_TRUE(gelesen.fehler.isEmpty());
    // Had the second write appended to the first, two sheets would be read here. The ASSERT also
    // protects front(), which is undefined on an empty vector.
    ASSERT_EQ(gelesen.eintraege.size(), 1u);
    const Bibliothekseintrag& ist = gelesen.eintraege.front();
    EXPECT_TRUE(ist.brauchbar()) << ist.unbrauchbar.toStdString();
    EXPECT_EQ(ist.marke, soll.marke);
    EXPECT_EQ(ist.teil, soll.teil);
    EXPECT_EQ(ist.beschreibung, soll.beschreibung);
    EXPECT_NEAR(ist.papierBreite, soll.papierBreite, 1e-4);
    EXPECT_NEAR(ist.papierHoehe, soll.papierHoehe, 1e-4);
    EXPECT_NEAR(ist.breite, soll.breite, 1e-4);
    EXPECT_NEAR(ist.hoehe, soll.hoehe, 1e-4);
    EXPECT_NEAR(ist.ecke, soll.ecke, 1e-4);
    erwarteRaster(ist.raster, soll.raster, 1e-4);
  }
}

// The targets are an existing folder, a file in a folder that does not exist, and an existing file
// that is not a label library. Unlike a library file, which may be replaced, the last one must be
// refused.
TEST(Bibliotheksdatei, FehlschlagHinterlaesstNichts) {
  QTemporaryDir ordner;
  const Bibliothekseintrag e = bogen(QStringLiteral("T"), 210, 297, {{1, 1, 0, 0, 0, 0}});
  QDir(ordner.path()).mkdir(QStringLiteral("ordner"));
  // A mistyped name that hits another file keeps that file.
  const QString liste = ordner.filePath(QStringLiteral("Marken.mdb"));
  schreibe(liste, QStringLiteral("SQLite format 3"));
  for (const QString& pfad :
       {ordner.filePath(QStringLiteral("ordner")), ordner.filePath(QStringLiteral("fehlt/x.xml")), liste}) {
    SCOPED_TRACE(pfad.toStdString());
    QString fehler;
    EXPECT_FALSE(schreibeBibliotheksdatei(pfad, e, fehler));
    EXPECT_TRUE(fehler.contains(pfad)) << fehler.toStdString();
  }
  // The listing shows that no partial or temporary file stays behind beside the target, and the
  // check after it that none was left inside the folder.
  EXPECT_EQ(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
            QStringList({"Marken.mdb", "ordner"}));
  EXPECT_TRUE(QDir(ordner.filePath(QStringLiteral("ordner"))).isEmpty());
  QFile f(liste);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("SQLite format 3"));
}

TEST(Bibliothekstyp, LagenDesSchildtypsWerdenZuRasternUndZurueck) {
  using platform::Millimeter;
  // Makes an A4 type with one label per position, 20 mm high and 50 mm wide unless stated
  // otherwise.
  auto typ = [](std::vector<std::pair<double, double>> lagen, double breite = 50) {
    Schildtyp t;
    t.breite = Millimeter(210);
    t.hoehe = Millimeter(297);
    for (auto [x, y] : lagen) t.aufkleber.push_back({Millimeter(x), Millimeter(y), Millimeter(breite), Millimeter(20)});
    return t;
  };
  std::vector<std::pair<double, double>> gitter, versetzt;
  for (int j = 0; j < 7; ++j)
    for (int i = 0; i < 3; ++i) gitter.emplace_back(7.2 + i * 66.0, 15.1 + j * 38.1);
  // Even rows start at x = 5, odd ones at x = 60, with 25 mm between rows. No single grid fits
  // that, so two are expected: rows 0, 2 and 4 at y = 10, 60, 110 form 2 x 3 with pitch 50, and
  // rows 1 and 3 at y = 35, 85 form 2 x 2 with the same pitch.
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 2; ++i) versetzt.emplace_back((j % 2 ? 60.0 : 5.0) + i * 100.0, 10.0 + j * 25.0);
  struct Fall {
    const char* name;
    Schildtyp typ;
    std::vector<Bibliotheksraster> raster;  // expected grids; empty: only the positions are checked
  } faelle[] = {
      {"Gitter", typ(gitter), {{3, 7, 7.2, 15.1, 66.0, 38.1}}},
      {"versetzt", typ(versetzt), {{2, 3, 5, 10, 100, 50}, {2, 2, 60, 35, 100, 50}}},
      {"einzeln", typ({{80, 200}}), {{1, 1, 80, 200, 0, 0}}},
      {"unregelmäßig", typ({{10, 10}, {70, 12}, {13, 80}, {140, 80.5}}), {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    QString fehler;
    const std::optional<Bibliothekseintrag> e =
        bibliothekseintragAus(f.typ, QStringLiteral("Varnelo"), QStringLiteral("Probe"), fehler);
    ASSERT_TRUE(e) << fehler.toStdString();
    EXPECT_DOUBLE_EQ(e->breite, 50);
    if (!f.raster.empty()) erwarteRaster(e->raster, f.raster, 1e-9);
    // Laid out again, the grids give the type's positions in its reading order.
    const std::optional<Schildtyp> zurueck = schildtypAus(*e, 1, fehler);
    ASSERT_TRUE(zurueck) << fehler.toStdString();
    std::vector<std::pair<double, double>> soll, ist;
    // The pairs hold y before x, so sorting gives rows from top to bottom and, within a row, left
    // to right. Only soll is sorted. ist stays as schildtypAus returned it, so its order is tested
    // too: for "versetzt" the rows of both grids must come out interleaved, not one grid after the
    // other.
    for (const auto& a : f.typ.aufkleber) soll.emplace_back(a.y.wert(), a.x.wert());
    for (const auto& a : zurueck->aufkleber) ist.emplace_back(a.y.wert(), a.x.wert());
    std::sort(soll.begin(), soll.end());
    ASSERT_EQ(ist.size(), soll.size());
    for (size_t k = 0; k < ist.size(); ++k) {
      EXPECT_NEAR(ist[k].first, soll[k].first, 1e-9);
      EXPECT_NEAR(ist[k].second, soll[k].second, 1e-9);
    }
  }
  Schildtyp gemischt = typ({{10, 10}, {70, 10}});
  // A library entry has one width and one height for its whole sheet, so a 50 mm and a 40 mm label
  // side by side cannot be expressed and must be refused with a message.
  gemischt.aufkleber[1].w = Millimeter(40);
  QString fehler;
  EXPECT_FALSE(bibliothekseintragAus(gemischt, QStringLiteral("Varnelo"), {}, fehler));
  EXPECT_TRUE(fehler.contains(QStringLiteral("nicht alle gleich groß"))) << fehler.toStdString();
}

TEST(Bibliothekstyp, FelderLiegenUebereinanderImSchild) {
  Bibliothekseintrag e = bogen(QStringLiteral("T"), 210, 297, {{1, 7, 9, 15.5, 0, 38}});
  e.breite = 192;
  e.hoehe = 38;
  // 55 fields share a label 38 mm high, which leaves less than 0.7 mm for each. Heights must still
  // be positive there, so fixed margins or gaps that suit three fields could fail.
  for (int felder : {1, 3, 55}) {
    SCOPED_TRACE(felder);
    QString fehler;
    const std::optional<Schildtyp> typ = schildtypAus(e, felder, fehler);
    ASSERT_TRUE(typ) << fehler.toStdString();
    ASSERT_EQ(typ->felder.size(), static_cast<size_t>(felder));
    EXPECT_TRUE(pruefeSchildtyp(*typ).empty());
    // Bottom edge of the previous field, measured from the top of the label. It starts at 0, so
    // the first field may not begin above the label, and after the loop it holds the end of the
    // last field.
    double unten = 0;
    for (const Feld& b : typ->felder) {
      EXPECT_GT(b.h.wert(), 0);
      EXPECT_GE(b.y.wert(), unten - 1e-9);  // below the one before, never over it
      // Equal margins left and right: x + w + x must give the label width, so a field starting at
      // 2 mm would have to be 188 mm wide on this 192 mm label.
      EXPECT_NEAR(b.x.wert() * 2 + b.w.wert(), e.breite, 1e-9);
      unten = b.y.wert() + b.h.wert();
    }
    EXPECT_LE(unten, e.hoehe + 1e-9);
  }
}

}  // namespace
}  // namespace varnelo::schildtyp
