// The help window, driven as a user drives it: a topic by name, clicks on links, the
// navigation buttons, and owners that come and go.
#include <gtest/gtest.h>
#include <QAction>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <memory>

#include "Hilfetexte.h"
#include "platform/hilfe/ChmDatei.h"
#include "platform/hilfe/Hilfefenster.h"

namespace varnelo::test {
namespace {

using test::hilfedatei;

// Opens topics through the static Hilfefenster::zeigeThema and then examines the one window that
// instanz() returns. The window outlives single calls, so its page, file, history and owner carry
// over from one request to the next within a test, and TearDown removes it before the following
// test. Expected titles are read straight from the help file, links are followed by real mouse
// clicks, and pictures are recognised by counting red pixels in the drawn page.
class HilfefensterTest : public ::testing::Test {
 protected:
  // Without this the next test would begin with the page and history of the last one. Deleting a
  // null pointer does nothing, so a test that left no window is fine.
  void TearDown() override { delete platform::Hilfefenster::instanz(); }

  static platform::Hilfefenster& fenster() {
    platform::Hilfefenster* f = platform::Hilfefenster::instanz();
    // Throwing makes the running test fail with a message, where a null reference would crash the
    // whole run.
    if (!f) throw std::runtime_error("no help window");
    return *f;
  }

  // Reads the title past the window, so the expected value does not depend on the code under test.
  // A missing page counts as an empty one.
  static QString seitentitel(const char* datei, const char* seite) {
    platform::ChmDatei chm(hilfedatei(datei));
    return test::titelVon(chm.lies(QString::fromUtf8(seite)).value_or(QByteArray()));
  }

  // Bright red pixels of the whole page drawn at a reading width.
  static int roteBildpunkte(QTextDocument& dokument) {
    // The width has to be set first: it fixes the line breaks, and only then does size() give the
    // height of the whole page.
    dokument.setTextWidth(800);
    QImage bild(dokument.size().toSize(), QImage::Format_RGB32);
    if (bild.isNull()) return 0;
    bild.fill(Qt::white);
    {
      // The inner block ends the painter before the pixels are read.
      QPainter maler(&bild);
      dokument.drawContents(&maler);
    }
    int rot = 0;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) {
        const QColor c = bild.pixelColor(x, y);
        // The limits leave out the dark blue of the headings (#1f4e79, red 31) and the white
        // ground, whose green and blue are 255.
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++rot;
      }
    return rot;
  }

  // Clicks the link to `ziel` on the page shown, where a reader would click it.
  static bool klickeVerweis(const QString& ziel) {
    QTextBrowser* anzeige = fenster().browser();
    for (QTextBlock block = anzeige->document()->begin(); block.isValid(); block = block.next()) {
      for (auto stueck = block.begin(); !stueck.atEnd(); ++stueck) {
        const QTextFragment teil = stueck.fragment();
        // Compares with the address as the page writes it, so a relative link has to be given in
        // its relative form. The first match is the one clicked.
        if (teil.charFormat().anchorHref() != ziel) continue;
        QTextCursor cursor(anzeige->document());
        // The middle of the link text, so that the click does not fall on its edge: a link of 10
        // characters at position 40 is hit at 45.
        cursor.setPosition(teil.position() + teil.length() / 2);
        anzeige->setTextCursor(cursor);
        // Scrolls before the point is worked out. cursorRect counts from the visible area, so for
        // a link further down the click would otherwise land outside the viewport.
        anzeige->ensureCursorVisible();
        const QPoint punkt = anzeige->cursorRect(cursor).center();
        QTest::mouseClick(anzeige->viewport(), Qt::LeftButton, {}, punkt);
        // Says only that the click was sent; callers check the page shown to learn whether it was
        // followed.
        return true;
      }
    }
    return false;
  }
};

TEST_F(HilfefensterTest, ZeigtEinThemaBeimNamenMitTitelUndStil) {
  ASSERT_TRUE(platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QStringLiteral("Font.htm"), nullptr));
  platform::Hilfefenster& f = fenster();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.aktuelleDatei(), hilfedatei("Varnelo.chm"));
  EXPECT_EQ(f.aktuelleSeite(), QStringLiteral("Font.htm"));
  EXPECT_EQ(f.windowTitle(), seitentitel("Varnelo.chm", "Font.htm"));
  EXPECT_TRUE(f.browser()->toPlainText().contains(QStringLiteral("Standard Schriftart definieren")));

  // The heading takes its colour from the style sheet inside the help file.
  const QTextBlock ueberschrift = f.browser()->document()->begin();
  EXPECT_EQ(ueberschrift.text(), seitentitel("Varnelo.chm", "Font.htm"));
  EXPECT_EQ(ueberschrift.charFormat().foreground().color(), QColor(QStringLiteral("#1f4e79")));
}

TEST_F(HilfefensterTest, EscapeSchliesstDasFensterUndLaesstDenBesitzer) {
  QWidget besitzer;
  besitzer.show();
  ASSERT_TRUE(platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QStringLiteral("Font.htm"), &besitzer));
  platform::Hilfefenster& f = fenster();
  f.activateWindow();
  // The window must be active before it can be expected to take key presses.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  // The key goes to the browser inside the window, where the focus is while reading, so Escape has
  // to work from there too.
  QTest::keyClick(f.browser(), Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(besitzer.isVisible());
}

TEST_F(HilfefensterTest, NimmtDenNamenSoAuchInAndererSchreibweise) {
  // Other case, a leading "/" and a jump mark after "#" all have to lead to the same page,
  // reported under its stored name.
  const char* const formen[] = {"Font.htm", "font.htm", "/Font.htm", "Font.htm#abschnitt"};
  for (const char* form : formen) {
    ASSERT_TRUE(platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QString::fromUtf8(form), nullptr))
        << form;
    EXPECT_EQ(fenster().aktuelleSeite(), QStringLiteral("Font.htm")) << form;
  }
}

TEST_F(HilfefensterTest, ZeigtDieBilderDerSeiteAusDerHilfedatei) {
  ASSERT_TRUE(
      platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QStringLiteral("Druckerjustierung.htm"), nullptr));
  // Only the calibration picture draws in bright red (its measuring arrows).
  EXPECT_GT(roteBildpunkte(*fenster().browser()->document()), 50);
}

// A page in a sub-folder names its style sheet, picture and links relative to that folder.
TEST_F(HilfefensterTest, RelativeVerweiseGeltenVomOrdnerDerSeite) {
  ASSERT_TRUE(platform::Hilfefenster::zeigeThema(test::probedatei(), QStringLiteral("unter/Bild.htm"), nullptr));
  platform::Hilfefenster& f = fenster();
  EXPECT_EQ(f.aktuelleSeite(), QStringLiteral("unter/Bild.htm"));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Seite im Unterordner"));
  EXPECT_EQ(f.browser()->document()->begin().charFormat().foreground().color(), QColor(QStringLiteral("#00aa00")));
  // More than 600 bright red pixels are needed, which the green heading cannot supply; the picture
  // has to be found from the sub-folder as well.
  EXPECT_GT(roteBildpunkte(*f.browser()->document()), 40 * 30 / 2);

  ASSERT_TRUE(klickeVerweis(QStringLiteral("../Erste_Schritte.htm")));
  EXPECT_EQ(f.aktuelleSeite(), QStringLiteral("Erste_Schritte.htm"));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Probeseite"));
}

TEST_F(HilfefensterTest, FolgtVerweisenUndBlaettertZurueckUndVor) {
  ASSERT_TRUE(platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QStringLiteral("Inhalt.htm"), nullptr));
  platform::Hilfefenster& f = fenster();
  EXPECT_FALSE(f.zurueckAktion()->isEnabled());

  // Two of the names carry umlauts, which have to survive the way from the link through its URL to
  // the stored name.
  const char* const ziele[] = {"Neu.htm", "Vergrößern.htm", "Fenster_überlappend.htm"};
  for (const char* ziel : ziele) {
    ASSERT_TRUE(platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QStringLiteral("Inhalt.htm"), nullptr));
    ASSERT_TRUE(klickeVerweis(QString::fromUtf8(ziel))) << ziel;
    EXPECT_EQ(f.aktuelleSeite(), QString::fromUtf8(ziel));
    EXPECT_EQ(f.windowTitle(), seitentitel("Varnelo.chm", ziel));
    EXPECT_TRUE(f.browser()->toPlainText().startsWith(seitentitel("Varnelo.chm", ziel)));
  }

  ASSERT_TRUE(f.zurueckAktion()->isEnabled());
  // The last round showed Inhalt.htm and then Fenster_überlappend.htm, so one step back gives the
  // table of contents and one step forward the page again. That is the newest entry, hence no
  // further step forward.
  f.zurueckAktion()->trigger();
  EXPECT_EQ(f.aktuelleSeite(), QStringLiteral("Inhalt.htm"));
  EXPECT_EQ(f.windowTitle(), seitentitel("Varnelo.chm", "Inhalt.htm"));
  ASSERT_TRUE(f.vorwaertsAktion()->isEnabled());
  f.vorwaertsAktion()->trigger();
  EXPECT_EQ(f.aktuelleSeite(), QStringLiteral("Fenster_überlappend.htm"));
  EXPECT_FALSE(f.vorwaertsAktion()->isEnabled());

  f.inhaltAktion()->trigger();
  EXPECT_EQ(f.aktuelleSeite(), QStringLiteral("Inhalt.htm"));
}

TEST_F(HilfefensterTest, EinFensterFuerAlleThemenAuchAusDerAnderenDatei) {
  ASSERT_TRUE(
      platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QStringLiteral("Erste_Schritte.htm"), nullptr));
  platform::Hilfefenster* erstes = platform::Hilfefenster::instanz();
  ASSERT_TRUE(platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QStringLiteral("Drucken.htm"), nullptr));
  EXPECT_EQ(platform::Hilfefenster::instanz(), erstes);
  // A second topic from the same file joins the history, so there is a way back.
  EXPECT_TRUE(erstes->zurueckAktion()->isEnabled());

  // The same page name in the first-steps file: the window now reads that file, and its
  // history of the other file is gone.
  ASSERT_TRUE(platform::Hilfefenster::zeigeThema(hilfedatei("e1.chm"), QStringLiteral("Erste_Schritte.htm"), nullptr));
  EXPECT_EQ(platform::Hilfefenster::instanz(), erstes);
  EXPECT_EQ(erstes->aktuelleDatei(), hilfedatei("e1.chm"));
  EXPECT_EQ(erstes->aktuelleSeite(), QStringLiteral("Erste_Schritte.htm"));
  EXPECT_FALSE(erstes->zurueckAktion()->isEnabled());
  ASSERT_TRUE(klickeVerweis(QStringLiteral("Erste_Schritte_1_Marke.htm")));
  EXPECT_EQ(erstes->aktuelleSeite(), QStringLiteral("Erste_Schritte_1_Marke.htm"));
  // The contents action goes to the start page of the file now open, which for e1.chm is its first
  // page and not Inhalt.htm.
  erstes->inhaltAktion()->trigger();
  EXPECT_EQ(erstes->aktuelleSeite(), QStringLiteral("Erste_Schritte.htm"));

  ASSERT_TRUE(
      platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QStringLiteral("Erste_Schritte.htm"), nullptr));
  // The page name is the same as before but the file has changed back, so the same action must now
  // lead to Inhalt.htm.
  erstes->inhaltAktion()->trigger();
  EXPECT_EQ(erstes->aktuelleSeite(), QStringLiteral("Inhalt.htm"));
}

TEST_F(HilfefensterTest, DerGleicheSeitennameInEinerAnderenDateiIstEineAndereSeite) {
  ASSERT_TRUE(
      platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QStringLiteral("Erste_Schritte.htm"), nullptr));
  ASSERT_TRUE(platform::Hilfefenster::zeigeThema(test::probedatei(), QStringLiteral("Erste_Schritte.htm"), nullptr));
  // The page must be read again from the new file, although its name equals that of the page
  // already shown.
  EXPECT_EQ(fenster().windowTitle(), QStringLiteral("Probeseite"));
  EXPECT_TRUE(fenster().browser()->toPlainText().contains(QStringLiteral("denselben Namen")));
  // Going back would need a page of the file that was left, so the history starts afresh.
  EXPECT_FALSE(fenster().zurueckAktion()->isEnabled());
}

TEST_F(HilfefensterTest, FehlendeDateiOderFehlendesThemaZeigtNichts) {
  EXPECT_FALSE(platform::Hilfefenster::zeigeThema(QStringLiteral("/gibt/es/nicht/Varnelo.chm"),
                                                  QStringLiteral("Font.htm"), nullptr));
  EXPECT_FALSE(platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QStringLiteral("Fehlt.htm"), nullptr));
  EXPECT_FALSE(platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QString(), nullptr));
  // A missing file, a missing page and an empty name must all be refused before a window is
  // created, or the user would face an empty one.
  EXPECT_EQ(platform::Hilfefenster::instanz(), nullptr);

  ASSERT_TRUE(platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QStringLiteral("Neu.htm"), nullptr));
  // The first-steps file holds no page on fonts; the window keeps what it shows.
  EXPECT_FALSE(platform::Hilfefenster::zeigeThema(hilfedatei("e1.chm"), QStringLiteral("Font.htm"), nullptr));
  // With a window open, a failed request must leave both its file and its page alone, whether the
  // page or the whole file is missing.
  EXPECT_FALSE(platform::Hilfefenster::zeigeThema(hilfedatei("nix.chm"), QStringLiteral("Font.htm"), nullptr));
  EXPECT_EQ(fenster().aktuelleDatei(), hilfedatei("Varnelo.chm"));
  EXPECT_EQ(fenster().aktuelleSeite(), QStringLiteral("Neu.htm"));
}

TEST_F(HilfefensterTest, EinVerweisAufEineFehlendeSeiteSagtDas) {
  ASSERT_TRUE(platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QStringLiteral("Neu.htm"), nullptr));
  // Goes to the browser directly, because zeigeThema refuses a missing page and would leave the
  // old one in view.
  fenster().browser()->setSource(QUrl(QStringLiteral("chm:/Fehlt.htm")));
  EXPECT_EQ(fenster().windowTitle(), QStringLiteral("Seite nicht gefunden"));
  EXPECT_TRUE(fenster().browser()->toPlainText().contains(QStringLiteral("Fehlt.htm")));
  // The notice takes its own place in the history, so one step back returns to the page before it.
  fenster().zurueckAktion()->trigger();
  EXPECT_EQ(fenster().aktuelleSeite(), QStringLiteral("Neu.htm"));
}

// A dialog asks for help: the help window belongs to the dialog's window (so that it takes
// input while the dialog runs), goes with it, and comes back for the next request.
TEST_F(HilfefensterTest, GehoertDemFensterDesBesitzers) {
  // Held by a unique_ptr so that the test can destroy the dialog at a chosen moment further down.
  auto dialog = std::make_unique<QWidget>();
  auto* knopf = new QPushButton(QStringLiteral("&Hilfe"), dialog.get());
  dialog->show();
  // The button is passed, not the dialog; the owner has to be the window that contains it, as the
  // parent check below shows.
  ASSERT_TRUE(platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QStringLiteral("Neu.htm"), knopf));
  // A QPointer turns null when the window is destroyed. A plain pointer could not be asked about
  // that after the dialog is gone.
  QPointer<platform::Hilfefenster> f = platform::Hilfefenster::instanz();
  EXPECT_EQ(f->parentWidget(), dialog.get());
  EXPECT_TRUE(f->isWindow());
  EXPECT_TRUE(f->isVisible());

  // Help asked for from inside the help window keeps its owner.
  ASSERT_TRUE(platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QStringLiteral("Font.htm"), f->browser()));
  EXPECT_EQ(f->parentWidget(), dialog.get());

  // Another owner takes the same window over.
  QWidget hauptfenster;
  hauptfenster.show();
  ASSERT_TRUE(platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QStringLiteral("Open.htm"), &hauptfenster));
  EXPECT_EQ(platform::Hilfefenster::instanz(), f.data());
  EXPECT_EQ(f->parentWidget(), &hauptfenster);
  // Qt hides a widget when it gets a new parent and may turn it into a plain child, so the window
  // has to be shown again and still be a window of its own.
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(f->isWindow());

  // Hands the window back to the dialog, so that destroying the dialog takes the help window with
  // it.
  ASSERT_TRUE(platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QStringLiteral("Open.htm"), knopf));
  dialog.reset();
  EXPECT_TRUE(f.isNull());
  EXPECT_EQ(platform::Hilfefenster::instanz(), nullptr);

  // A new window has to be created here. It belongs to hauptfenster, a local variable, and goes
  // with it at the end of the test, so TearDown then finds none.
  ASSERT_TRUE(
      platform::Hilfefenster::zeigeThema(hilfedatei("Varnelo.chm"), QStringLiteral("Drucken.htm"), &hauptfenster));
  EXPECT_EQ(fenster().aktuelleSeite(), QStringLiteral("Drucken.htm"));
}

}  // namespace
}  // namespace varnelo::test
