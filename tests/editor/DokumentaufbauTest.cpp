// Building a document from the open request on real format, archive and template databases.
#include <sys/stat.h>

#include <QImage>
#include <memory>

#include "Testdaten.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "editor/model/Gespeichertesschild.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "schildtyp/model/Gelesenerschildtyp.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"

namespace varnelo::test {
namespace {

// Builds a CKelvoDoc from real database files and checks what arrives in its labels. A test first
// writes the format database, and archive or template rows if it needs them. It then fills the
// shared request through neu() and calls baue(), which lets the document read that request. The
// request belongs to the application and not to the fixture, so it must be filled before baue(),
// and its changes afterwards can be checked through the same reference.
class Dokumentaufbau : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    format_ = pfad("Format.mdb");
  }
  // The request of "Neues Schild": every position -1.
  editor::Oeffnungsauftrag& neu(const std::string& format) {
    // A reference into the application-wide request, not a copy: positions or a mode set through
    // it after neu() returns are what aufbauen() sees.
    editor::Oeffnungsauftrag& a = editor::anwendung().auftrag;
    // Clears what an earlier document left behind. Tests that build several documents in a loop
    // call neu() on each pass for this reason.
    a.zuruecksetzen();
    a.formatDatei = format;
    a.anzahl = 0;
    a.modus = editor::Oeffnungsmodus::Normal;
    return a;
  }
  // aufbauen() takes no argument and works from the shared request, so neu() has to come first.
  // Building also changes the request: a template path is emptied and the mode goes back to
  // Normal.
  std::unique_ptr<editor::CKelvoDoc> baue() {
    auto dokument = std::make_unique<editor::CKelvoDoc>();
    dokument->aufbauen();
    return dokument;
  }
  // Position -1 appends a new row, and a position from 0 up writes into that existing row. A label
  // with several fields is therefore stored as field 0 at -1, then its other fields at the row
  // number this gave.
  void speichere(const std::string& datei, int feld, int position, const std::string& text,
                 storage::Feldattribute a = {}, const std::string& schrift = {}) {
    storage::archivablage(datei).schreibeGespeichertesFeld(datei, feld, position, text, a, schrift);
  }
  std::string format_;
};

TEST_F(Dokumentaufbau, NeuesSchildGibtLeereSchilderMitVorgaben) {
  // Ten labels with three fields and one logo each, the numbers that the checks below count.
  schildtyp::erstelleFormatdatenbank(bogen(format_, 10, 3, 1));
  neu(format_);
  auto d = baue();

  EXPECT_TRUE(meldungen_.fehlerTexte.isEmpty());
  ASSERT_EQ(d->aufkleberAnzahl(), 10);
  EXPECT_EQ(d->bogen().aufkleberAnzahl, 10);
  EXPECT_EQ(d->bogen().breite, 210);
  EXPECT_EQ(d->bogen().hoehe, 297);
  EXPECT_EQ(d->bogen().felderJeAufkleber, 3);
  EXPECT_EQ(d->bogen().formatDatei, format_);
  // The archive lies beside the format database, with D_ put before the file name.
  EXPECT_EQ(d->bogen().archivDatei, pfad("D_Format.mdb"));
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const editor::AufkleberEintrag& a = d->Aufkleber[i];
    EXPECT_EQ(a.Nummer, i);
    EXPECT_EQ(a.AufkleberAnzahl, 10);
    EXPECT_EQ(a.ArchivNummer, -1);
    EXPECT_EQ(a.IstVorlage, 0);
    EXPECT_EQ(a.X, 7);  // 7.5 cut to whole millimetres
    // Labels stand 26 mm apart from a top edge of 10 mm, so the last one, i = 9, starts at 10 + 9
    // * 26 = 244.
    EXPECT_EQ(a.Y, 10 + i * 26);
    EXPECT_EQ(a.W, 60);
    EXPECT_EQ(a.EckeW, 3);
    EXPECT_EQ(a.EckeH, 3);
    EXPECT_EQ(a.FormatName, "Testbogen 10");
    EXPECT_EQ(a.FormatDatei, format_);
    ASSERT_EQ(a.FeldAnzahl, 3);
    for (int j = 0; j < 3; ++j) {
      const editor::FeldEintrag& f = a.Felder[j];
      EXPECT_EQ(f.Nummer, j);
      EXPECT_EQ(f.Y, 2 + 6 * j);
      EXPECT_EQ(f.W, 50);
      EXPECT_TRUE(f.Text.empty());
      EXPECT_EQ(f.Typ, editor::FeldTyp::Text);
      EXPECT_EQ(f.Schrift, editor::anwendung().vorgaben.schrift);
      EXPECT_EQ(f.Farbe, 255);
      EXPECT_EQ(f.Ausrichtung, 1);
    }
    ASSERT_EQ(a.LogoAnzahl, 1);
    EXPECT_EQ(a.Logos[0].Name, "1680");
    EXPECT_EQ(a.Logos[0].Sichtbar, 1);
  }
  EXPECT_EQ(d->Aufkleber[10].AufkleberAnzahl, 0) << "records beyond the sheet stay unused";
}

TEST_F(Dokumentaufbau, InhalteAusDemArchiv) {
  schildtyp::erstelleFormatdatenbank(bogen(format_, 4, 3));
  const std::string archiv = editor::archivPfad(format_);
  legeArchivAn(archiv, 3);
  // The first append makes row 0. It gets no attributes and no font string, so the label built
  // from it has to fall back on the defaults.
  speichere(archiv, 0, -1, "erste Zeile");
  const std::string bild = pfad("bild.png");
  // Width and height differ, so a build that swapped them would fail the size checks.
  QImage png(40, 10, QImage::Format_RGB32);
  png.fill(Qt::red);
  ASSERT_TRUE(png.save(QString::fromStdString(bild)));
  // Appended as row 1. The attributes begin with type, short year and alignment, and the fifth is
  // the rotation: here text, alignment 2, rotation 1. The font string gives name, colour, height,
  // weight and italic, with strikeout in seventh place: Arial, 16711680, -20, 700, 1 and 1.
  speichere(archiv, 0, -1, "Ordner\r\nAkten", {0, 0, 2, "", 1}, "Arial;16711680;-20;700;1;0;1;0; ");
  speichere(archiv, 1, 1, "2007", {2, 1, 0, "", 0}, "Arial;0;-16;400;0;0;0;0; ");
  speichere(archiv, 2, 1, bild, {1, 0, 2, "", 0}, "");

  editor::Oeffnungsauftrag& auftrag = neu(format_);
  // The index is the label on the sheet and the value is the archive row. Label 0 takes row 1 and
  // label 2 takes row 0, while label 1 keeps the -1 from neu() and stays empty.
  auftrag.positionen[0] = 1;
  auftrag.positionen[2] = 0;
  // Counts the places up to the last one used, so the empty label 1 in the middle is included.
  auftrag.anzahl = 3;
  auto d = baue();

  const editor::AufkleberEintrag& a = d->Aufkleber[0];
  EXPECT_EQ(a.ArchivNummer, 1);
  EXPECT_EQ(a.Felder[0].Text, "Ordner\r\nAkten");
  EXPECT_EQ(a.Felder[0].Ausrichtung, 2);
  EXPECT_EQ(a.Felder[0].Drehung, 1);
  EXPECT_EQ(a.Felder[0].Schrift.name, "Arial");
  EXPECT_EQ(a.Felder[0].Schrift.hoehe, -20);
  EXPECT_EQ(a.Felder[0].Schrift.gewicht, 700);
  EXPECT_EQ(a.Felder[0].Schrift.kursiv, 1);
  EXPECT_EQ(a.Felder[0].Schrift.durchgestrichen, 1);
  EXPECT_EQ(a.Felder[0].Farbe, 16711680);
  EXPECT_EQ(a.Felder[1].Typ, editor::FeldTyp::Jahreszahl);
  EXPECT_EQ(a.Felder[1].JahrKurz, 1);
  EXPECT_EQ(a.Felder[1].Text, "2007");
  EXPECT_EQ(a.Felder[2].Typ, editor::FeldTyp::Bild);
  EXPECT_EQ(a.Felder[2].Text, bild);
  // The row holds just the path of the picture. Size and pixels come from the file, which is
  // loaded while the document is built.
  EXPECT_EQ(a.Felder[2].BildBreite, 40);
  EXPECT_EQ(a.Felder[2].BildHoehe, 10);
  EXPECT_FALSE(a.Felder[2].BildDaten.isNull());

  EXPECT_EQ(d->Aufkleber[1].ArchivNummer, -1);
  EXPECT_FALSE(d->Aufkleber[1].hatInhalt());

  // Row 0 holds only field 1; fields 2 and 3 were never written and keep their defaults.
  const editor::AufkleberEintrag& c = d->Aufkleber[2];
  EXPECT_EQ(c.ArchivNummer, 0);
  EXPECT_EQ(c.Felder[0].Text, "erste Zeile");
  EXPECT_EQ(c.Felder[1].Typ, editor::FeldTyp::Text);
  EXPECT_EQ(c.Felder[1].Ausrichtung, 1);
  EXPECT_EQ(c.Felder[0].Schrift, editor::anwendung().vorgaben.schrift);
  EXPECT_TRUE(meldungen_.fehlerTexte.isEmpty());
}

// The batch print reads every row in one run, the document reads a row by its position: both
// must give the same label, or a printed sheet differs from the one on the screen.
TEST_F(Dokumentaufbau, LaufUeberAlleZeilenGibtDieSchilderDesAufbaus) {
  schildtyp::erstelleFormatdatenbank(bogen(format_, 5, 3));
  const std::string archiv = pfad("D_Format.mdb");
  legeArchivAn(archiv, 3);
  speichere(archiv, 0, -1, "Ordner\r\nAkten", {0, 0, 2, "", 1}, "Arial;16711680;-20;700;1;0;1;0; ");
  speichere(archiv, 1, 0, "2007", {2, 1, 0, "", 0}, "Arial;0;-16;400;0;0;0;0; ");
  speichere(archiv, 2, 0, "4711", {0, 0, 1, "", 0, "QR:M"}, "");
  // Starts row 1. The three calls before it filled fields 0 to 2 of row 0.
  speichere(archiv, 0, -1, "ohne Attribute", {}, "");  // an empty attribute list keeps the defaults
  // The font text does not have the parts a font string needs. The comparison below demands that
  // both ways of reading end with the same font and colour, whatever these are.
  speichere(archiv, 1, 1, "Aa - Bn", {3, 0, 0, "Registerserien,12-teilig", 0}, "kaputt");
  // Type 9 belongs to no known kind of field. Such a field is read as plain text, which the last
  // check of this test confirms.
  speichere(archiv, 0, -1, "fremde Art", {9, 0, 2, "", 0}, "");

  editor::Oeffnungsauftrag& auftrag = neu(format_);
  // Label i takes row i, so the run over the archive can be compared with the labels by simply
  // counting up.
  for (int i = 0; i < 3; ++i) auftrag.positionen[i] = i;
  auftrag.anzahl = 3;
  auto d = baue();

  // The empty label needs the sheet type read from the format database, which must therefore exist
  // by now. It carries the defaults that a row without its own values keeps.
  const editor::AufkleberEintrag leer =
      editor::leeresSchild(*schildtyp::gelesenerSchildtyp(format_), format_, 0, editor::anwendung().vorgaben);
  int zeilen = 0;
  storage::archivablage(archiv).durchlaufeArchivzeilen(archiv, leer.FeldAnzahl, [&](storage::GespeicherteZeile&& z) {
    SCOPED_TRACE(z.position);
    // Starts from a fresh copy for each row. With one label reused, row 1 could keep the font or
    // code of row 0 and the comparison would mix up two rows.
    editor::AufkleberEintrag a = leer;
    // The row is moved into the label, so its texts must not be read from z after this call.
    editor::schildAusZeile(a, std::move(z));
    const editor::AufkleberEintrag& b = d->Aufkleber[zeilen++];
    EXPECT_EQ(a.ArchivNummer, b.ArchivNummer);
    for (int j = 0; j < 3; ++j) {
      SCOPED_TRACE(j);
      const editor::FeldEintrag &f = a.Felder[j], &g = b.Felder[j];
      EXPECT_EQ(f.Text, g.Text);
      EXPECT_EQ(f.Typ, g.Typ);
      EXPECT_EQ(f.Code, g.Code);
      EXPECT_EQ(f.Serie, g.Serie);
      EXPECT_EQ(f.Ausrichtung, g.Ausrichtung);
      EXPECT_EQ(f.Drehung, g.Drehung);
      EXPECT_EQ(f.JahrKurz, g.JahrKurz);
      EXPECT_EQ(f.Schrift, g.Schrift);
      EXPECT_EQ(f.Farbe, g.Farbe);
    }
    return true;
  });
  // The comparisons sit inside the callback, so a run that delivered no rows would pass them all.
  // This count rules that out.
  EXPECT_EQ(zeilen, 3);
  // Equal labels could also both be wrong. These three checks against fixed values show that code,
  // series type and fallback type were really read.
  EXPECT_EQ(d->Aufkleber[0].Felder[2].Code, "QR:M");
  EXPECT_EQ(d->Aufkleber[1].Felder[1].Typ, editor::FeldTyp::Registerserie);
  EXPECT_EQ(d->Aufkleber[2].Felder[0].Typ, editor::FeldTyp::Text);
}

// A missing archive is no error. The labels still come from the format database and the requested
// row is simply left out, unlike an unreadable format database, which gives no labels and one
// message.
TEST_F(Dokumentaufbau, UnlesbarerArchivsatzBleibtLeerOhneMeldung) {
  schildtyp::erstelleFormatdatenbank(bogen(format_, 2, 2));
  editor::Oeffnungsauftrag& auftrag = neu(format_);  // there is no D_ file at all
  auftrag.positionen[0] = 0;
  auftrag.anzahl = 1;
  auto d = baue();
  EXPECT_EQ(d->aufkleberAnzahl(), 2);
  EXPECT_FALSE(d->Aufkleber[0].hatInhalt());
  EXPECT_TRUE(meldungen_.fehlerTexte.isEmpty());
}

TEST_F(Dokumentaufbau, VorlageFuelltAlleSchilderAlsNeueSchilder) {
  schildtyp::erstelleFormatdatenbank(bogen(format_, 10, 2));
  const std::string vorlagen = editor::vorlagenPfad(format_);
  legeArchivAn(vorlagen, 2);
  // With another template stored first, a build that took the first row instead of row t would not
  // find the expected texts.
  legeVorlageAn(vorlagen, "andere");
  const int t = legeVorlageAn(vorlagen, "Jahresordner");
  speichere(vorlagen, 0, t, "Buchhaltung", {0, 0, 1, "", 0}, "Arial;0;-18;700;0;0;0;0; ");
  speichere(vorlagen, 1, t, "2024", {2, 0, 0, "", 0}, "Arial;0;-16;400;0;0;0;0; ");

  editor::Oeffnungsauftrag& auftrag = neu(format_);
  auftrag.vorlagenPfad = vorlagen;
  // For a template the first position names the row within the template database, not a row of the
  // archive.
  auftrag.positionen[0] = t;
  auftrag.anzahl = 1;  // fewer than the sheet's labels: every label is filled anyway
  auto d = baue();

  ASSERT_EQ(d->aufkleberAnzahl(), 10);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d->Aufkleber[i].Felder[0].Text, "Buchhaltung");
    EXPECT_EQ(d->Aufkleber[i].Felder[0].Schrift.hoehe, -18);
    EXPECT_EQ(d->Aufkleber[i].Felder[1].Typ, editor::FeldTyp::Jahreszahl);
    EXPECT_EQ(d->Aufkleber[i].ArchivNummer, -1);
    EXPECT_EQ(d->Aufkleber[i].IstVorlage, 0);
  }
  EXPECT_EQ(d->bogen().archivDatei, editor::archivPfad(format_)) << "stored into the archive, not the template";
  // The template path is used up by the build. Left in place, it would still be there for the next
  // document built from the same request.
  EXPECT_TRUE(auftrag.vorlagenPfad.empty());
}

// A template whose only field is a picture still gives new labels: otherwise storing would
// overwrite the archive row that has the template's position.
TEST_F(Dokumentaufbau, VorlageMitNurEinemBildGibtNeueSchilder) {
  schildtyp::erstelleFormatdatenbank(bogen(format_, 3, 1));
  const std::string vorlagen = editor::vorlagenPfad(format_);
  legeArchivAn(vorlagen, 1);
  legeVorlageAn(vorlagen, "a");
  const int t = legeVorlageAn(vorlagen, "Logo");
  // A type 1 field whose file does not exist: the field must stay a picture although there is
  // nothing to load.
  speichere(vorlagen, 0, t, pfad("fehlt.bmp"), {1, 0, 0, "", 0}, "");
  editor::Oeffnungsauftrag& auftrag = neu(format_);
  auftrag.vorlagenPfad = vorlagen;
  // The count stays at the 0 that neu() set, and still all three labels are filled from the
  // template.
  auftrag.positionen[0] = t;
  auto d = baue();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(d->Aufkleber[i].ArchivNummer, -1);
    EXPECT_EQ(d->Aufkleber[i].Felder[0].Typ, editor::FeldTyp::Bild);
    EXPECT_TRUE(d->Aufkleber[i].Felder[0].BildDaten.isNull()) << "missing file: empty frame";
  }
}

TEST_F(Dokumentaufbau, VorlagendokumenteHabenEinSchild) {
  schildtyp::erstelleFormatdatenbank(bogen(format_, 12, 2));
  const std::string vorlagen = editor::vorlagenPfad(format_);
  legeArchivAn(vorlagen, 2);
  const int t = legeVorlageAn(vorlagen, "Neu");
  speichere(vorlagen, 0, t, "Inhalt", {0, 0, 2, "", 0}, "Arial;0;-16;400;0;0;0;0; ");

  for (editor::Oeffnungsmodus modus : {editor::Oeffnungsmodus::NeueVorlage, editor::Oeffnungsmodus::VorlageOeffnen}) {
    SCOPED_TRACE(static_cast<int>(modus));
    // Here the template database itself is opened as the format file. The build has to find the
    // format database that belongs to it, which the check of formatDatei confirms.
    editor::Oeffnungsauftrag& auftrag = neu(vorlagen);
    auftrag.modus = modus;
    auftrag.positionen[0] = t;
    auftrag.anzahl = 1;
    auto d = baue();
    // The sheet has 12 labels, but a template is edited as a single one.
    ASSERT_EQ(d->aufkleberAnzahl(), 1);
    EXPECT_EQ(d->Aufkleber[0].IstVorlage, 1);
    // The label keeps its template row, in contrast to labels merely filled from a template, which
    // get -1.
    EXPECT_EQ(d->Aufkleber[0].ArchivNummer, t);
    EXPECT_EQ(d->Aufkleber[0].Felder[0].Text, "Inhalt");
    EXPECT_EQ(d->bogen().formatDatei, format_);
    EXPECT_EQ(d->bogen().archivDatei, vorlagen);
    // The mode applies to one document. It is back to Normal after the build, so the second pass
    // has to set it again.
    EXPECT_EQ(auftrag.modus, editor::Oeffnungsmodus::Normal);
  }
}

// The sheet asks for 120 labels, 60 fields and 12 logos, more than the fixed records hold. The
// surplus is dropped without a message: the last label has number 98 and the last field 54,
// counted from 0, so 99 labels and 55 fields remain.
TEST_F(Dokumentaufbau, ZeilenJenseitsDerGrenzenWerdenIgnoriert) {
  schildtyp::erstelleFormatdatenbank(bogen(format_, 120, 60, 12));
  // The request counts 120 places too, so the build must stop at the limit and not at the
  // requested count.
  neu(format_).anzahl = 120;
  auto d = baue();
  EXPECT_TRUE(meldungen_.fehlerTexte.isEmpty());
  ASSERT_EQ(d->aufkleberAnzahl(), editor::maxAufkleber);
  const editor::AufkleberEintrag& letztes = d->Aufkleber[editor::maxAufkleber - 1];
  EXPECT_EQ(letztes.Nummer, 98);
  EXPECT_EQ(letztes.FeldAnzahl, editor::maxFelder);
  EXPECT_EQ(letztes.LogoAnzahl, editor::maxLogos);
  EXPECT_EQ(letztes.Felder[editor::maxFelder - 1].Nummer, 54);
  EXPECT_EQ(d->bogen().felderJeAufkleber, editor::maxFelder);
}

TEST_F(Dokumentaufbau, UnlesbareFormatdatenbankGibtLeeresDokumentUndMeldung) {
  const std::string kaputt = pfad("Kaputt.mdb");
  FILE* datei = fopen(kaputt.c_str(), "w");
  fputs("Dies ist keine Datenbank.", datei);
  fclose(datei);
  for (const std::string& format : {pfad("Fehlt.mdb"), kaputt}) {
    SCOPED_TRACE(format);
    // Messages add up over the passes, and the check below expects exactly one for each file.
    meldungen_.fehlerTexte.clear();
    editor::Oeffnungsauftrag& auftrag = neu(format);
    // Set so that the last check can show the path being emptied even when the build fails.
    auftrag.vorlagenPfad = pfad("V_Kaputt.mdb");
    auto d = baue();
    EXPECT_EQ(d->aufkleberAnzahl(), 0);
    EXPECT_EQ(d->bogen().hoehe, 0);
    EXPECT_EQ(d->bogen().breite, 0);
    // ASSERT leaves the test here if the list is empty, before the next line reads its first
    // entry.
    ASSERT_EQ(meldungen_.fehlerTexte.size(), 1);
    EXPECT_FALSE(meldungen_.fehlerTexte[0].isEmpty());
    EXPECT_TRUE(auftrag.vorlagenPfad.empty());
  }
}

// Adds a demo sheet whose archive row 0 holds the text "Demo". What the tests vary is whether
// kestra() runs before baue(), because the type it creates decides which archive the document will
// store into.
class Demodokument : public Dokumentaufbau {
 protected:
  void SetUp() override {
    Dokumentaufbau::SetUp();
    legeDemobogenAn(verzeichnis_, "Demo", {0, 0, 0, "", 0}, "Arial;0;-16;400;0;0;0;0; ");
  }
  void kestra() { legeKestratypAn(verzeichnis_); }
  // Asks for row 0 of the demo archive in label 0, the same request for both tests.
  editor::Oeffnungsauftrag& demo() {
    editor::Oeffnungsauftrag& auftrag = neu(pfad("Demostart.mdb"));
    auftrag.positionen[0] = 0;
    auftrag.anzahl = 1;
    return auftrag;
  }
};

TEST_F(Demodokument, SpeichertInDasArchivDesKestraTyps) {
  kestra();
  editor::Oeffnungsauftrag& auftrag = demo();
  auto d = baue();
  EXPECT_EQ(d->Aufkleber[0].Felder[0].Text, "Demo");
  EXPECT_EQ(d->Aufkleber[0].FormatDatei, pfad("Demostart.mdb")) << "the labels still say demo";
  EXPECT_EQ(d->bogen().formatDatei, pfad("Kestra/K 1680.mdb"));
  EXPECT_EQ(d->bogen().archivDatei, pfad("Kestra/D_K 1680.mdb"));
  // The request is redirected along with the document, and its position is cleared because the old
  // row number belongs to the demo archive.
  EXPECT_EQ(auftrag.formatDatei, pfad("Kestra/K 1680.mdb"));
  EXPECT_EQ(auftrag.positionen[0], -1);
  // Position 0 of the demo archive is not position 0 of the Kestra archive.
  EXPECT_EQ(d->Aufkleber[0].ArchivNummer, -1);
}

TEST_F(Demodokument, OhneKestraTypBleibtEsBeimDemoArchiv) {
  demo();
  auto d = baue();
  EXPECT_EQ(d->Aufkleber[0].Felder[0].Text, "Demo");
  // Without a redirect the row number stays valid, since the document still stores into the
  // archive it was read from.
  EXPECT_EQ(d->Aufkleber[0].ArchivNummer, 0);
  EXPECT_EQ(d->bogen().archivDatei, pfad("D_Demostart.mdb"));
  EXPECT_TRUE(meldungen_.fehlerTexte.isEmpty());
}

}  // namespace
}  // namespace varnelo::test
