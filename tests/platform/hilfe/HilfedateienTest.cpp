// The help files as built: every topic the program asks for is there, every page is a real,
// readable page whose links lead somewhere inside its own file, and the pages quote the
// program's messages exactly.
#include <gtest/gtest.h>
#include <QSet>
#include <vector>

#include "Hilfetexte.h"
#include "platform/hilfe/ChmDatei.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo::test {

namespace tn = platform::textnummer;

namespace {

using test::hilfedatei;

// Every topic the program shows from the full help file: the context help of every command,
// the "Hilfe" button of every dialog and the pages named by the application commands.
const char* const programmThemen[] = {
    "Inhalt.htm",
    "Erste_Schritte.htm",
    "Install_jet.htm",
    // context help by command
    "Markenauswahl.htm",
    "Daten_Verzeichnis.htm",
    "CHMHilfe_remote.htm",
    "Weitere_Schilder.htm",
    "NeueFormatvorlage.htm",
    "OpenFormatvorlage.htm",
    "Druckerjustierung.htm",
    "Schild_kopieren.htm",
    "Schild_einfuegen.htm",
    "Grafik_laden_-_Durchsuchen.htm",
    "Grafik_loeschen.htm",
    "Font.htm",
    "AusrichtungLinks.htm",
    "AusrichtungZentriert.htm",
    "AusrichtungRechts.htm",
    "Schild_leeren.htm",
    "Jahrgang.htm",
    "Jahrgang_kurz.htm",
    "Jahrgang_lang.htm",
    "Jahrgang_update.htm",
    "Registerserien.htm",
    "Registerserie_def.htm",
    "Gruppe.htm",
    "TextAusrichtung.htm",
    "Vergrößern.htm",
    "Neu.htm",
    "Speichern.htm",
    "Open.htm",
    "Drucken.htm",
    "Schild270.htm",
    "Erste_Schritte_anzeigen.htm",
    "Feld_kopieren.htm",
    "Feld_einfuegen.htm",
    "Feld_leeren.htm",
    "Seite_schliessen.htm",
    "EditCopy.htm",
    "EditCut.htm",
    "EditPaste.htm",
    "Fenster_symbole.htm",
    "Fenster_überlappend.htm",
    "Fenster_nebeneinander.htm",
    "Info.htm",
    "Beenden.htm",
    "DirektHilfe.htm",
    "ID_VIEW_TOOLBAR.htm",
    "ID_VIEW_STATUS_BAR.htm",
    "Rueckgaengig.htm",
    "Schilder_aus_Liste.htm",
    // "Hilfe" buttons of the dialogs not reached by a command of their own
    "Drucken_anzahl.htm",
    "Schildtype.htm",
    "Gruppe_auswahl.htm",
    "Textsuche.htm",
    "Liste_bearbeiten.htm",
    "Text_eingabe.htm",
    "NeueRegisterserie.htm",
    "Register_change.htm",
};

// The pages that make up e1.chm, no more and no fewer. Varnelo.chm has to hold the same pages with
// the same bytes, so a new first-steps page must go into both files and into this list.
const char* const ersteSchritte[] = {
    "Erste_Schritte.htm",
    "Erste_Schritte_1_Marke.htm",
    "Erste_Schritte_2_Schild.htm",
    "Erste_Schritte_3_Beschriften.htm",
    "Erste_Schritte_4_Justieren.htm",
    "Erste_Schritte_5_Drucken.htm",
};

TEST(Hilfedateien, JedesThemaDesProgrammsHatSeineSeite) {
  platform::ChmDatei chm(hilfedatei("Varnelo.chm"));
  ASSERT_TRUE(chm.istOffen());
  for (const char* thema : programmThemen) {
    // The names are UTF-8 in the source and some carry umlauts, which lookup matches exactly; a
    // wrong conversion here would make "Vergrößern.htm" look missing.
    const QString name = QString::fromUtf8(thema);
    // Stored exactly under the name the program uses, not only by a case-blind match.
    EXPECT_EQ(chm.gespeicherterName(name), name) << thema;
  }
  // These pages are only asked for by presence; their contents are compared between the two files
  // in the next test.
  for (const char* thema : ersteSchritte) EXPECT_TRUE(chm.hatObjekt(QString::fromUtf8(thema))) << thema;
}

TEST(Hilfedateien, DieErstenSchritteStehenInEigenerDatei) {
  platform::ChmDatei e1(hilfedatei("e1.chm"));
  ASSERT_TRUE(e1.istOffen());
  QStringList erwartet;
  for (const char* thema : ersteSchritte) erwartet << QString::fromUtf8(thema);
  QStringList seiten = e1.seiten();
  // The order in which the help file lists its pages does not matter, so both lists are sorted.
  // Comparing them whole then fails for a missing page as well as for an extra one.
  seiten.sort();
  erwartet.sort();
  EXPECT_EQ(seiten, erwartet);

  // The same page in both files: the first-steps page shown at start-up is the one of the
  // full help.
  platform::ChmDatei alle(hilfedatei("Varnelo.chm"));
  // lies returns optionals, so a page that exists in only one of the files counts as a difference,
  // just like a changed byte.
  for (const char* thema : ersteSchritte)
    EXPECT_EQ(e1.lies(QString::fromUtf8(thema)), alle.lies(QString::fromUtf8(thema))) << thema;
}

// A page of office help: UTF-8, a title, a heading and some paragraphs of real text, and only
// links to objects that its own help file holds.
TEST(Hilfedateien, JedeSeiteIstEchtUndIhreVerweiseFuehrenInDieDatei) {
  // Both files are walked because links are judged by the file they stand in. A link from a
  // first-steps page to "Drucken.htm" would be fine in Varnelo.chm but lead nowhere in e1.chm.
  for (const char* datei : {"Varnelo.chm", "e1.chm"}) {
    platform::ChmDatei chm(hilfedatei(datei));
    ASSERT_TRUE(chm.istOffen()) << datei;
    const QStringList seiten = chm.seiten();
    // Without this an empty list would skip the loop and the test would pass without having looked
    // at a page.
    ASSERT_FALSE(seiten.isEmpty());
    for (const QString& seite : seiten) {
      // Adds the help file and page to the message of each failure in this round, as most checks
      // below do not name them.
      SCOPED_TRACE(std::string(datei) + " " + seite.toStdString());
      const auto html = chm.lies(seite);
      // Has to be an ASSERT, since the lines below dereference the optional. It ends the test, so
      // the pages after this one are not checked in that run.
      ASSERT_TRUE(html.has_value());
      EXPECT_TRUE(test::istGueltigesUtf8(*html));
      EXPECT_FALSE(test::titelVon(*html).isEmpty());
      EXPECT_TRUE(html->contains("<h1>"));
      EXPECT_TRUE(html->contains("href=\"hilfe.css\""));
      // Runs of spaces and line breaks shrink to one space, so the indentation of the page source
      // does not help it reach the 150 characters.
      const QString text = test::sichtbarerText(*html).simplified();
      EXPECT_GE(text.size(), 150) << text.toStdString();
      // Comparing with the link itself is stricter than hatObjekt. A link to "font.htm" would find
      // the page, but the stored name is "Font.htm" and the check fails; a target that is not
      // there gives an empty name and fails too.
      for (const QString& ziel : test::verweiseVon(*html))
        EXPECT_EQ(chm.gespeicherterName(ziel), ziel) << "link to " << ziel.toStdString();
    }
  }
}

TEST(Hilfedateien, DasInhaltsverzeichnisFuehrtZuJederSeite) {
  platform::ChmDatei chm(hilfedatei("Varnelo.chm"));
  ASSERT_TRUE(chm.istOffen());
  const auto inhalt = chm.lies(QStringLiteral("Inhalt.htm"));
  ASSERT_TRUE(inhalt.has_value());
  const QStringList verweise = test::verweiseVon(*inhalt);
  // A set, because the same page may be linked more than once and is looked up once for each page
  // of the file.
  const QSet<QString> verlinkt(verweise.begin(), verweise.end());
  for (const QString& seite : chm.seiten()) {
    // The table of contents does not need a link to itself.
    if (seite == QLatin1String("Inhalt.htm")) continue;
    EXPECT_TRUE(verlinkt.contains(seite)) << seite.toStdString() << " is not in the table of contents";
  }
}

// The pages explain the feature they are named after, in the words the program uses.
TEST(Hilfedateien, SeitenErklaerenIhrThema) {
  // One row for each phrase, so a page with several phrases appears several times. When a label in
  // the program changes, the page and its row here have to change with it.
  const struct {
    const char* seite;
    const char* worte;
  } faelle[] = {
      {"Font.htm", "Schriftart"},
      {"Font.htm", "Standard Schriftart definieren"},
      {"Vergrößern.htm", "doppelt so groß"},
      {"Druckerjustierung.htm", "Seitenabstand"},
      {"Druckerjustierung.htm", "Justierungsblatt drucken"},
      {"Druckerjustierung.htm", "Kontrollblatt drucken"},
      {"Drucken_anzahl.htm", "Druckstart"},
      {"Install_jet.htm", "SQLCipher"},
      {"Install_jet.htm", "Daten-Verzeichnis"},
      {"Install_jet.htm", "Kennwort"},
      {"Registerserien.htm", "Aa - Bn"},
      {"Jahrgang_update.htm", "Jahreszahl + 1"},
      {"Textsuche.htm", "vom Anfang des Feld"},
      {"CHMHilfe_remote.htm", "CHM-Dateien übernehmen"},
      {"Daten_Verzeichnis.htm", "Einstellung später vornehmen"},
      {"Erste_Schritte.htm", "Erste Schritte anzeigen"},
  };
  platform::ChmDatei chm(hilfedatei("Varnelo.chm"));
  ASSERT_TRUE(chm.istOffen());
  for (const auto& fall : faelle) {
    const auto html = chm.lies(QString::fromUtf8(fall.seite));
    // A missing page stops the test here, before the empty optional is dereferenced.
    ASSERT_TRUE(html.has_value()) << fall.seite;
    // Looks in the text taken from the page, not in its HTML source, so the phrase has to be among
    // what the reader sees.
    EXPECT_TRUE(test::sichtbarerText(*html).contains(QString::fromUtf8(fall.worte)))
        << fall.seite << " lacks " << fall.worte;
  }
}

// Each page quotes the messages of its feature exactly as the program shows them.
TEST(Hilfedateien, SeitenZitierenDieMeldungenWoertlich) {
  // The rows hold string numbers, not wording. The wording is fetched from the program's string
  // table while the test runs, so editing a message there makes each page listed for it fail until
  // the page quotes the new text. A message that a page newly explains has to be added here by
  // hand.
  const struct {
    const char* seite;
    std::vector<int> meldungen;
  } faelle[] = {
      {"Markenauswahl.htm", {tn::MarkeWaehlen}},
      {"Neu.htm", {tn::FormatWaehlen, tn::FormatvorlageWaehlen}},
      {"Open.htm", {tn::MindestensEinenEintragMarkieren, tn::EintragInListeMarkieren}},
      {"Schildtype.htm", {tn::FormatWaehlen}},
      {"Gruppe_auswahl.htm", {tn::TextMarkieren}},
      {"Textsuche.htm", {tn::TextEingeben}},
      {"Speichern.htm", {tn::DemodatenSpeichern}},
      {"Seite_schliessen.htm", {tn::SchilderSpeichern, tn::DemodatenSpeichern}},
      {"Beenden.htm", {tn::SchilderSpeichern}},
      {"Daten_Verzeichnis.htm", {tn::EingabeFehlt, tn::DatenKopieren}},
      {"CHMHilfe_remote.htm", {tn::EingabeFehlt, tn::DateienNichtKopiert}},
      {"Drucken.htm", {tn::MindestensEinenEintragMarkieren}},
      {"Drucken_anzahl.htm", {tn::ZuVieleAufkleber, tn::WeiterenBogenEinlegen, tn::KeinDrucker}},
      {"Druckerjustierung.htm", {tn::JustierungBrauchtSchild, tn::NurA4, tn::FormatNichtEinstellbar, tn::KeinDrucker}},
      {"Jahrgang.htm", {tn::EingabefeldWaehlen}},
      {"Jahrgang_kurz.htm", {tn::JahreszahlfeldMarkieren}},
      {"Jahrgang_lang.htm", {tn::JahreszahlfeldMarkieren}},
      {"Jahrgang_update.htm", {tn::MindestensEinenEintragMarkieren}},
      {"Registerserien.htm", {tn::EingabefeldWaehlen, tn::EintragMarkieren}},
      {"Registerserie_def.htm", {tn::EintragMarkieren, tn::RegisterserieNichtGeloescht}},
      {"NeueRegisterserie.htm", {tn::TextEingeben, tn::AndererName}},
      {"Gruppe.htm", {tn::EingabefeldWaehlen}},
      {"Liste_bearbeiten.htm", {tn::TextMarkieren, tn::EintragMarkieren, tn::NichtGespeichert}},
      {"Text_eingabe.htm", {tn::TextEingeben}},
      {"NeueFormatvorlage.htm", {tn::FormatWaehlen, tn::NameAngeben, tn::AndererName}},
      {"OpenFormatvorlage.htm", {tn::EintragInListeMarkieren}},
      {"Grafik_laden_-_Durchsuchen.htm", {tn::EingabefeldWaehlen}},
      {"Grafik_loeschen.htm", {tn::EingabefeldWaehlen, tn::NichtFuerDiesenFeldtyp}},
      {"EditCut.htm", {tn::EingabefeldWaehlen, tn::NichtFuerDiesenFeldtyp}},
      {"EditCopy.htm", {tn::EingabefeldWaehlen, tn::NichtFuerDiesenFeldtyp}},
      {"EditPaste.htm", {tn::EingabefeldWaehlen, tn::NichtFuerDiesenFeldtyp}},
      {"Schild_kopieren.htm", {tn::SchildMarkieren}},
      {"Schild_einfuegen.htm", {tn::ZuerstSchildKopieren, tn::AnderesSchildMarkieren, tn::SchildMarkieren}},
      {"Schild_leeren.htm", {tn::SchildMarkieren}},
      {"Feld_kopieren.htm", {tn::FeldMarkieren}},
      {"Feld_einfuegen.htm", {tn::ZuerstFeldKopieren, tn::AnderesSchildMarkieren, tn::FeldMarkieren}},
      {"Feld_leeren.htm", {tn::FeldMarkieren}},
      {"Schild270.htm", {tn::NurImQuerformat, tn::EingabefeldWaehlen}},
  };
  platform::ChmDatei chm(hilfedatei("Varnelo.chm"));
  ASSERT_TRUE(chm.istOffen());
  for (const auto& fall : faelle) {
    const auto html = chm.lies(QString::fromUtf8(fall.seite));
    ASSERT_TRUE(html.has_value()) << fall.seite;
    // Taken once for each page, since all the messages of a row are looked for in the same text;
    // their order on the page does not matter.
    const QString text = test::sichtbarerText(*html);
    for (int nummer : fall.meldungen) {
      // Checked before the text is fetched, so a number that has no string is reported as such and
      // not as a page that lacks a quotation.
      ASSERT_TRUE(platform::hatZeichenkette(nummer)) << "string " << nummer;
      const QString meldung = platform::zeichenkette(nummer);
      // The marks are the German opening and closing quotation marks, low and high. With them on
      // both sides the message has to stand complete and alone between the marks: a page that
      // quotes only its first half, or adds a word before the closing mark, does not pass. The
      // comparison is exact, so line breaks and spaces count as well.
      EXPECT_TRUE(text.contains(QStringLiteral("\u201E") + meldung + QStringLiteral("\u201C")))
          << fall.seite << " does not quote string " << nummer << ": " << meldung.toStdString();
    }
  }
}

}  // namespace
}  // namespace varnelo::test
