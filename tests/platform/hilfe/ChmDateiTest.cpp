// Reading compiled help files: the files the build produces, and files that are none.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Hilfetexte.h"
#include "platform/hilfe/ChmDatei.h"

namespace varnelo::test {
namespace {

using test::hilfedatei;

// Opens built help files through platform::ChmDatei and checks what can be read from them. An
// object is opened by its constructor or by oeffne, and the tests assert istOffen before they ask
// for names, contents or lists. Objects are looked up by name, with lies giving an empty optional
// and gespeicherterName an empty string when there is no match. The later tests cover input that
// does not open, a failed oeffne on an open object, and moving an open file from one object to
// another.
TEST(ChmDatei, OeffnetBeideHilfedateienMitIhrerStartseite) {
  const struct {
    const char* datei;
    const char* startseite;
  } faelle[] = {{"Varnelo.chm", "Inhalt.htm"}, {"e1.chm", "Erste_Schritte.htm"}};
  for (const auto& fall : faelle) {
    platform::ChmDatei chm(hilfedatei(fall.datei));
    ASSERT_TRUE(chm.istOffen()) << fall.datei;
    EXPECT_EQ(chm.pfad(), hilfedatei(fall.datei));
    EXPECT_EQ(chm.startseite(), QString::fromUtf8(fall.startseite)) << fall.datei;
  }
}

TEST(ChmDatei, LiestSeitenStilUndBildBeimNamen) {
  platform::ChmDatei chm(hilfedatei("Varnelo.chm"));
  ASSERT_TRUE(chm.istOffen());

  const auto stil = chm.lies(QStringLiteral("hilfe.css"));
  ASSERT_TRUE(stil.has_value());
  EXPECT_TRUE(stil->contains("h1 {"));

  const auto bild = chm.lies(QStringLiteral("Justierungsblatt.svg"));
  ASSERT_TRUE(bild.has_value());
  EXPECT_TRUE(bild->contains("<svg"));

  // The same object with and without the leading "/", byte for byte as the source page.
  const auto seite = chm.lies(QStringLiteral("Font.htm"));
  // Asserted first, because two empty optionals would also compare equal in the next check.
  ASSERT_TRUE(seite.has_value());
  EXPECT_EQ(chm.lies(QStringLiteral("/Font.htm")), seite);
  // The macro has to be a string literal from the build, as it is joined with the file name at
  // compile time.
  QFile quelle(QStringLiteral(VARNELO_HILFE_QUELLEN "/Font.htm"));
  ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
  EXPECT_EQ(*seite, quelle.readAll());
}

TEST(ChmDatei, FehlendeObjekteGibtEsNicht) {
  platform::ChmDatei chm(hilfedatei("Varnelo.chm"));
  ASSERT_TRUE(chm.istOffen());
  // The empty name and "/" name no object. "#SYSTEM" is a part of the CHM format itself and must
  // not be handed out like a page. "Font.htm.bak" begins with the name of a real page, so a match
  // on the beginning alone would show up here.
  for (const char* name : {"Fehlt.htm", "", "/", "#SYSTEM", "Font.htm.bak"}) {
    EXPECT_FALSE(chm.hatObjekt(QString::fromUtf8(name))) << name;
    EXPECT_FALSE(chm.lies(QString::fromUtf8(name)).has_value()) << name;
  }
}

// The file matches ASCII letters without regard to case and reports the stored name; an
// umlaut must match exactly (a page linked as "VERGRÖSSERN.htm" is not found).
TEST(ChmDatei, NamenMitGrossKleinUndUmlauten) {
  platform::ChmDatei chm(hilfedatei("Varnelo.chm"));
  ASSERT_TRUE(chm.istOffen());
  const struct {
    const char* gefragt;
    const char* gespeichert;
  } faelle[] = {
      {"font.htm", "Font.htm"},
      {"FONT.HTM", "Font.htm"},
      {"Vergrößern.htm", "Vergrößern.htm"},
      {"vergrößern.htm", "Vergrößern.htm"},
      {"Fenster_überlappend.htm", "Fenster_überlappend.htm"},
      {"VERGRÖSSERN.htm", ""},
      {"Fenster_ÜBERLAPPEND.htm", ""},
  };
  // An empty expected name stands for not found, which gespeicherterName answers with an empty
  // string.
  for (const auto& fall : faelle)
    EXPECT_EQ(chm.gespeicherterName(QString::fromUtf8(fall.gefragt)), QString::fromUtf8(fall.gespeichert))
        << fall.gefragt;
}

TEST(ChmDatei, ListetNurDieDateienDesProjekts) {
  platform::ChmDatei chm(hilfedatei("e1.chm"));
  ASSERT_TRUE(chm.istOffen());
  const QStringList objekte = chm.objekte();
  EXPECT_TRUE(objekte.contains(QStringLiteral("Erste_Schritte.htm")));
  EXPECT_TRUE(objekte.contains(QStringLiteral("hilfe.css")));
  // Names with these beginnings belong to the inner tables of the CHM format, not to the project.
  // Whatever is listed must also be found by hatObjekt, so that list and lookup agree.
  for (const QString& name : objekte) {
    EXPECT_FALSE(name.startsWith(QLatin1Char('#')) || name.startsWith(QLatin1Char('$')) ||
                 name.startsWith(QLatin1String("_#")) || name.startsWith(QLatin1String("::")))
        << name.toStdString();
    EXPECT_TRUE(chm.hatObjekt(name)) << name.toStdString();
  }
  const QStringList seiten = chm.seiten();
  EXPECT_TRUE(seiten.contains(QStringLiteral("Erste_Schritte.htm")));
  // The style sheet is among the objects but not among the pages, since seiten holds only names
  // ending in ".htm".
  EXPECT_FALSE(seiten.contains(QStringLiteral("hilfe.css")));
  for (const QString& seite : seiten) EXPECT_TRUE(seite.endsWith(QLatin1String(".htm"))) << seite.toStdString();
}

TEST(ChmDatei, WasKeineHilfedateiIstOeffnetNicht) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  // The QFile is closed when the lambda returns, so the content is on disk before oeffne reads it.
  const auto schreibe = [&](const char* name, const QByteArray& inhalt) {
    QFile datei(ordner.filePath(QString::fromUtf8(name)));
    EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
    return datei.fileName();
  };
  QFile echt(hilfedatei("Varnelo.chm"));
  ASSERT_TRUE(echt.open(QIODevice::ReadOnly));
  // Enough for the true signature of a help file, but with nothing usable behind it, so a check of
  // the signature alone would let it through.
  const QByteArray kopf = echt.read(64);

  // In turn a missing file, a directory, an empty path, an empty file, a text with the right
  // extension, and the start of a real help file.
  const QString faelle[] = {
      ordner.filePath(QStringLiteral("Fehlt.chm")),
      ordner.path(),
      QString(),
      schreibe("leer.chm", {}),
      schreibe("text.chm", "<html><body>keine Hilfedatei</body></html>"),
      schreibe("kopf.chm", kopf),
  };
  for (const QString& pfad : faelle) {
    platform::ChmDatei chm;
    EXPECT_FALSE(chm.oeffne(pfad)) << pfad.toStdString();
    // After a failed open the queries must still be callable and answer with nothing.
    EXPECT_FALSE(chm.istOffen());
    EXPECT_FALSE(chm.hatObjekt(QStringLiteral("Font.htm")));
    EXPECT_TRUE(chm.objekte().isEmpty());
    EXPECT_TRUE(chm.startseite().isEmpty());
  }
}

TEST(ChmDatei, EinFehlgeschlagenesOeffnenSchliesstDieVorigeDatei) {
  platform::ChmDatei chm(hilfedatei("Varnelo.chm"));
  ASSERT_TRUE(chm.istOffen());
  // The failed call must not leave the earlier file open, or a caller would go on reading pages
  // from a file it no longer asked for. The path is cleared as well.
  EXPECT_FALSE(chm.oeffne(QStringLiteral("/gibt/es/nicht.chm")));
  EXPECT_FALSE(chm.istOffen());
  EXPECT_TRUE(chm.pfad().isEmpty());
}

TEST(ChmDatei, VerschiebenUebergibtDieOffeneDatei) {
  platform::ChmDatei erste(hilfedatei("Varnelo.chm"));
  platform::ChmDatei zweite(std::move(erste));
  // The source has to give up the file, so that only one object owns it and closes it.
  EXPECT_FALSE(erste.istOffen());
  ASSERT_TRUE(zweite.istOffen());
  EXPECT_TRUE(zweite.hatObjekt(QStringLiteral("Font.htm")));

  platform::ChmDatei dritte(hilfedatei("e1.chm"));
  // The target already holds e1.chm; the assignment has to replace it, and the path moves over
  // together with the open file.
  dritte = std::move(zweite);
  EXPECT_EQ(dritte.pfad(), hilfedatei("Varnelo.chm"));
  EXPECT_TRUE(dritte.hatObjekt(QStringLiteral("Font.htm")));
}

}  // namespace
}  // namespace varnelo::test
