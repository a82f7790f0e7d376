// Labels from a list: real list files in every form an office keeps them, read into rows;
// damaged files refused whole; rows taken into documents and stored with the real store; the
// command line's import as a whole process, read back from the archive.
#include <sys/stat.h>

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <functional>

#include "Listendateien.h"
#include "Testdaten.h"
#include "app/zustand/Programmzustand.h"
#include "editor/liste/Listengrenzen.h"
#include "editor/liste/Listenimport.h"
#include "editor/liste/Listenstrom.h"
#include "editor/liste/Tabelle.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "platform/kern/Ini.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "platform/texte/Zeichentabelle.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "tests/support/Dateien.h"
#include "tests/support/Programmlauf.h"

namespace varnelo::test {

namespace tn = platform::textnummer;

namespace {

// The literals in this source are UTF-8, so they are decoded explicitly; the result is UTF-16 text
// that can be compared directly with the cells the reader returns.
QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// One list file and the rows it must give. The writer receives the full path inside the test's
// data folder, so the table can be built before any file exists.
struct Lesefall {
  const char* name;
  const char* datei;
  std::function<void(const std::string&)> schreiben;
  Zeilen erwartet;
};

// The returned writer keeps its own decoded copy of the text and encodes it only when it is
// called, so the same literal style serves each encoding and nothing points into a temporary.
std::function<void(const std::string&)> text(const char* utf8, Kodierung k) {
  return [t = q(utf8), k](const std::string& d) { schreibeTextliste(d, t, k); };
}

class Listen : public Datenordner {};

TEST_F(Listen, JedeFormDerListeGibtIhreZeilen) {
  // Raw rows appended to the generated sheet for what plain cells do not show. The first row
  // stands for two rows of two cells, each "x", two spaces, "y", tab, "z". In the second the
  // annotation text must not appear, "Fett" and "er Text" join into one text, the line break
  // becomes a newline, and the covered cell still takes a column, so "Ende" lands in the third.
  const std::string odsZusatz =
      "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell table:number-columns-repeated=\"2\">"
      "<text:p>x<text:s text:c=\"2\"/>y<text:tab/>z</text:p></table:table-cell></table:table-row>"
      "<table:table-row><table:table-cell><office:annotation><text:p>Notiz</text:p></office:annotation>"
      "<text:p><text:span>Fett</text:span>er Text<text:line-break/>neu</text:p></table:table-cell>"
      "<table:covered-table-cell/><table:table-cell><text:p>Ende</text:p></table:table-cell></table:table-row>";
  // The gaps matter here. B1 is absent, so C1 must still land in the third column; row 2 is absent
  // and must come out as an empty row. D3 carries both a formula and its stored result, and the
  // result "Groß" is what the list shall show, not "A3".
  const std::string xlsxBlatt =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
      "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"s\"><v>1</v></c></row>"
      "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>Groß</t></is></c><c r=\"B3\"><v>42.5</v></c>"
      "<c r=\"D3\" t=\"str\"><f>A3</f><v>Groß</v></c></row></sheetData></worksheet>";
  // Entry 0 is split into two formatted runs that join to "Müller " with the trailing space kept;
  // the phonetic text in rPh is not part of it. Entry 1 is plain, and the sheet refers to both by
  // index.
  const std::string xlsxTexte =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
      "<si><r><rPr><b/></rPr><t>Mül</t></r><r><t xml:space=\"preserve\">ler </t></r><rPh><t>ミュ</t></rPh></si>"
      "<si><t>Straße</t></si></sst>";

  // Some expected rows are easy to misread. In the case with empty lines, the blank line and the
  // line holding only ";" leave a single empty row between A and B, and the blank line at the end
  // leaves none. A CR LF inside quotes becomes one newline in the cell. The UTF-16 BE text has no
  // final line break, and its last row must still arrive. A single quote encloses a cell in
  // "'Meier; Anna'", yet in "'s-Gravenhage" and "'t Hooft" it is part of the text.
  const std::vector<Lesefall> faelle = {
      {"UTF-8 mit ;",
       "a.csv",
       text("Name;Vorname\nMüller;Jürgen\nStraße;Groß\n", Kodierung::Utf8),
       {{q("Name"), q("Vorname")}, {q("Müller"), q("Jürgen")}, {q("Straße"), q("Groß")}}},
      {"UTF-8 mit BOM und ,",
       "b.csv",
       text("Name,Ort\r\nÄrger,Köln\r\n", Kodierung::Utf8Bom),
       {{q("Name"), q("Ort")}, {q("Ärger"), q("Köln")}}},
      {"UTF-16 LE mit Tab",
       "c.tsv",
       text("Name\tOrt\nÖzil\tGießen\n", Kodierung::Utf16LeBom),
       {{q("Name"), q("Ort")}, {q("Özil"), q("Gießen")}}},
      {"UTF-16 BE mit ;",
       "d.csv",
       text("Maß;Fuß\nÜbel;süß", Kodierung::Utf16BeBom),
       {{q("Maß"), q("Fuß")}, {q("Übel"), q("süß")}}},
      {"Windows-1252 mit ;",
       "e.csv",
       text("Müller;Maß;5 €\r\nWeiß;Öl;„Zitat“\r\n", Kodierung::Windows1252),
       {{q("Müller"), q("Maß"), q("5 €")}, {q("Weiß"), q("Öl"), q("„Zitat“")}}},
      {"Anführung mit Trenner, Anführung und Zeilenumbruch",
       "f.csv",
       text("Name,Notiz\n\"Meier, Anna\",\"Sie sagt \"\"Hallo\"\"\"\n\"Zeile eins\r\nZeile zwei\",x\n",
            Kodierung::Utf8),
       {{q("Name"), q("Notiz")}, {q("Meier, Anna"), q("Sie sagt \"Hallo\"")}, {q("Zeile eins\nZeile zwei"), q("x")}}},
      // Commas inside the quotes must not make "," the separator.
      {"Komma in Anführung bei ;",
       "g.csv",
       text("\"Schmidt, Karl\";Bonn\n\"Weber, Eva\";Ulm\n", Kodierung::Utf8),
       {{q("Schmidt, Karl"), q("Bonn")}, {q("Weber, Eva"), q("Ulm")}}},
      {"leere Zeilen", "h.csv", text("A;1\n\n;\nB;2\n\n", Kodierung::Utf8), {{q("A"), q("1")}, {}, {q("B"), q("2")}}},
      {"einfache Anführung",
       "g2.csv",
       text("'Meier; Anna';Bonn\n'Weber';'Ulm'\n", Kodierung::Utf8),
       {{q("Meier; Anna"), q("Bonn")}, {q("Weber"), q("Ulm")}}},
      {"Apostroph ist Text",
       "g3.csv",
       text("'s-Gravenhage;d'Artagnan\nO'Brien;'t Hooft\n", Kodierung::Utf8),
       {{q("'s-Gravenhage"), q("d'Artagnan")}, {q("O'Brien"), q("'t Hooft")}}},
      {"eine Spalte ohne Trenner", "i.txt", text("Müller\nMeier\n", Kodierung::Utf8), {{q("Müller")}, {q("Meier")}}},
      {"OpenDocument",
       "j.ods",
       [&](const std::string& d) {
         // Two generated rows and the raw ones make five: 2 + 2 repeated + 1. The embedded newline
         // in "Zwei\nZeilen" has to survive the way through the XML.
         schreibeOds(d,
                     odsInhalt({{q("Name"), q(""), q("Ort")}, {q("Jäger"), q("Zwei\nZeilen"), q("Hütte")}}, odsZusatz));
       },
       {{q("Name"), q(""), q("Ort")},
        {q("Jäger"), q("Zwei\nZeilen"), q("Hütte")},
        {q("x  y\tz"), q("x  y\tz")},
        {q("x  y\tz"), q("x  y\tz")},
        {q("Fetter Text\nneu"), q(""), q("Ende")}}},
      {"Excel",
       "k.xlsx",
       [](const std::string& d) {
         // The empty middle cell checks that "Ort" and "Fürth" stay in the third column.
         schreibeXlsx(d, {{q("Name"), q(""), q("Ort")}, {q("Weiß"), q("Jörg"), q("Fürth")}});
       },
       {{q("Name"), q(""), q("Ort")}, {q("Weiß"), q("Jörg"), q("Fürth")}}},
      {"Excel mit Textläufen, Zahl, Formel und Zeilenlücke",
       "l.xlsx",
       [&](const std::string& d) { schreibeXlsxTeile(d, xlsxBlatt, xlsxTexte); },
       {{q("Müller "), q(""), q("Straße")}, {}, {q("Groß"), q("42.5"), q(""), q("Groß")}}},
      {"Excel mit Zeichenbezügen, CDATA und Dokumenttyp ohne Entitäten",
       "m.xlsx",
       [](const std::string& d) {
         // Neither the row nor its cells carry a reference, so their position follows from their
         // order. The document type is accepted because it declares no entity. Character
         // references decode to ä and €, while the CDATA section is taken literally, so its
         // "&amp;" stays five characters. The reference &#10; in the shared text becomes a real
         // newline.
         schreibeXlsxTeile(
             d,
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE worksheet>"
             "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row>"
             "<c t=\"inlineStr\"><is><t>A &amp; B &lt;&#228;&#x20AC;&quot;&apos;&gt;</t></is></c>"
             "<c t=\"inlineStr\"><is><t><![CDATA[<b>&amp;</b>]]></t></is></c>"
             "<c t=\"s\"><v>0</v></c></row></sheetData></worksheet>",
             "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>x&#10;y</t></si></sst>");
       },
       {{q("A & B <ä€\"'>"), q("<b>&amp;</b>"), q("x\ny")}}},
  };
  for (const Lesefall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string datei = pfad(f.datei);
    f.schreiben(datei);
    editor::Tabelle t;
    QString fehler;
    // The assertion leaves the whole test when a file cannot be read, as its rows would mean
    // nothing; a mere difference in the rows lets the remaining cases run.
    ASSERT_TRUE(editor::leseTabelle(datei, t, fehler)) << fehler.toStdString();
    EXPECT_EQ(t.zeilen, f.erwartet);
  }
}

// A date in a workbook is a day count with a date format: the list shows it as the sheet does.
TEST_F(Listen, ExcelDatumUndUhrzeitWieSieDasBlattZeigt) {
  // A cell's s attribute is an index into cellXfs, and the entry there names the number format:
  // s="4" leads to 164, the custom date. The single cellStyleXfs entry is a date format on purpose
  // of contrast: a reader that looked there would turn the unformatted 45356 into a date. In
  // format 165 the quoted "m" is literal text and no month code.
  const std::string stile =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
      "<numFmts count=\"3\"><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy;@\"/>"
      "<numFmt numFmtId=\"165\" formatCode=\"0.00&quot; m&quot;\"/>"
      "<numFmt numFmtId=\"166\" formatCode=\"[$-407]mmmm\\ yyyy\"/></numFmts>"
      "<cellStyleXfs count=\"1\"><xf numFmtId=\"14\"/></cellStyleXfs>"
      "<cellXfs count=\"7\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"22\"/><xf numFmtId=\"20\"/>"
      "<xf numFmtId=\"164\"/><xf numFmtId=\"165\"/><xf numFmtId=\"166\"/></cellXfs></styleSheet>";
  // The cell text continues an open "<c" tag: it begins with further attributes or with the
  // closing bracket, and the loop adds the end tag.
  struct Fall {
    const char* name;
    std::string zelle;
    QString erwartet;
  };
  // Day 1 is 01.01.1900. The day count includes a 29.02.1900 that did not exist, as day 60, so day
  // 61 is 01.03.1900; later dates depend on the same shift. The fraction is the time of day:
  // 0.6041666667 of 24 hours is 14:30, and 0.75 alone is 18:00. A month-and-year format still
  // gives the full date, 45292 becoming 01.01.2024. With t="s" the value 0 is a text index, so the
  // date style has no say.
  const std::vector<Fall> faelle = {
      {"Zahl ohne Format", "><v>45356</v>", q("45356")},
      {"eingebautes Datum", " s=\"1\"><v>45356</v>", q("05.03.2024")},
      {"Datum mit Uhrzeit", " s=\"2\"><v>45356.6041666667</v>", q("05.03.2024 14:30")},
      {"Uhrzeit", " s=\"3\" t=\"n\"><v>0.75</v>", q("18:00")},
      {"eigenes Datumsformat", " s=\"4\"><v>1</v>", q("01.01.1900")},
      {"nach dem 28.02.1900", " s=\"4\"><v>61</v>", q("01.03.1900")},
      {"eigenes Zahlformat mit Text", " s=\"5\"><v>2.5</v>", q("2.5")},
      {"Monat und Jahr", " s=\"6\"><v>45292</v>", q("01.01.2024")},
      {"Formel mit Datum", " s=\"1\"><f>TODAY()</f><v>45657</v>", q("31.12.2024")},
      {"Text mit Datumsstil", " s=\"1\" t=\"s\"><v>0</v>", q("Akte 7")},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // For the first case this yields a cell A1 with the bare value 45356 and no style, for the
    // second the same value with s="1"; only the style separates "45356" from "05.03.2024".
    const std::string blatt =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        "<row r=\"1\"><c r=\"A1\"" +
        f.zelle + "</c></row></sheetData></worksheet>";
    const std::string datei = pfad("datum.xlsx");
    schreibeXlsxTeile(
        datei, blatt,
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>Akte 7</t></si></sst>",
        stile);
    editor::Tabelle t;
    QString fehler;
    ASSERT_TRUE(editor::leseTabelle(datei, t, fehler)) << fehler.toStdString();
    // A single row has to come back before its first cell is looked at; without this stop the
    // access below could reach into an empty table.
    ASSERT_EQ(t.zeilen.size(), 1u);
    EXPECT_EQ(t.zelle(0, 0), f.erwartet);
  }
}

// Three kinds of refusal are kept apart: a list that is damaged, a file that is no list at all,
// and one that cannot be read. In each case the caller gets no rows, not even those that came
// before the damage.
TEST_F(Listen, EineUnvollstaendigeOderFremdeDateiGibtKeineZeile) {
  struct Fall {
    const char* name;
    std::function<void(const std::string&)> schreiben;
    int meldung;
  };
  // The open quote before "Bonn" would otherwise swallow the rest of the file into one cell and
  // lose Müller silently, so the whole list is refused. The binary case passes its length of 4
  // explicitly because the bytes include zeros, at which a plain literal would end.
  const std::vector<Fall> faelle = {
      {"Anführung bis zum Ende offen", text("Name;Ort\nMeier;\"Bonn\nMüller;Ulm\n", Kodierung::Utf8),
       tn::ListeBeschaedigt},
      {"UTF-16 mitten im Zeichen abgeschnitten",
       [](const std::string& d) {
         // The text is written whole and then extended by a single byte, which leaves half a
         // UTF-16 code unit at the end.
         schreibeTextliste(d, q("Name;Ort\n"), Kodierung::Utf16LeBom);
         schreibeDatei(d, leseDatei(d) + "A");
       },
       tn::ListeBeschaedigt},
      {"Excel-Datei abgeschnitten",
       [](const std::string& d) {
         schreibeXlsx(d, {{q("Name")}, {q("Müller")}});
         // A zip file keeps its directory at the end, so the first half holds packed data but no
         // list of its parts.
         const std::string ganz = leseDatei(d);
         schreibeDatei(d, ganz.substr(0, ganz.size() / 2));
       },
       tn::ListeBeschaedigt},
      {"OpenDocument mit kaputtem XML",
       [](const std::string& d) {
         // Here the zip around it is intact and only the XML breaks off: the last 40 characters
         // include the end tag of the root element.
         std::string inhalt = odsInhalt({{q("Name")}, {q("Müller")}});
         schreibeOds(d, inhalt.substr(0, inhalt.size() - 40));
       },
       tn::ListeBeschaedigt},
      {"OpenDocument als Zip-Bombe: rund 80 Kilobyte packen 80 MB Leerraum",
       [](const std::string& d) { schreibeOds(d, odsInhalt({{q("Name")}}, std::string(80u << 20, ' '))); },
       tn::ListeBeschaedigt},
      {"OpenDocument mit Textteilen in Textteilen, eine Million Ebenen tief",
       [](const std::string& d) {
         // A reader that called itself for each nested element would need a million stack frames
         // here. The file must end in a message instead of a crash, which is why the nesting is
         // far deeper than any stack would take.
         const std::size_t tiefe = 1000000;
         std::string zelle = "<table:table-row><table:table-cell><text:p>";
         for (std::size_t i = 0; i < tiefe; ++i) zelle += "<text:span>";
         for (std::size_t i = 0; i < tiefe; ++i) zelle += "</text:span>";
         schreibeOds(d, odsInhalt({{q("Name")}}, zelle + "</text:p></table:table-cell></table:table-row>"));
       },
       tn::ListeBeschaedigt},
      {"OpenDocument mit Zeilengruppen in Zeilengruppen, eine Million Ebenen tief",
       [](const std::string& d) {
         // Row groups nest outside of cells, so this reaches a different place in the sheet than
         // the nested text spans do and has to be bounded there as well.
         const std::size_t tiefe = 1000000;
         std::string gruppen;
         for (std::size_t i = 0; i < tiefe; ++i) gruppen += "<table:table-row-group>";
         for (std::size_t i = 0; i < tiefe; ++i) gruppen += "</table:table-row-group>";
         schreibeOds(d, odsInhalt({{q("Name")}}, gruppen));
       },
       tn::ListeBeschaedigt},
      {"OpenDocument mit mehr Leerzeichen als die Datei Zeichen hat",
       [](const std::string& d) {
         // Each element is 23 characters long and asks for 1,000 spaces, so about 23,000
         // characters of XML would grow to a million. The expected answer is a damaged file and
         // not a cell that is too long, although the cell would also break that limit.
         std::string zelle = "<table:table-row><table:table-cell><text:p>";
         for (int i = 0; i < 1000; ++i) zelle += "<text:s text:c=\"1000\"/>";
         schreibeOds(d, odsInhalt({{q("Name")}}, zelle + "</text:p></table:table-cell></table:table-row>"));
       },
       tn::ListeBeschaedigt},
      // Entities that multiply (a few hundred bytes of declarations make gigabytes of text) or
      // name a file of this machine: a part that declares any is refused before one is used.
      {"OpenDocument mit Entitäten, die sich vervielfachen",
       [](const std::string& d) {
         // The generator escapes the ampersand, so the reference is first written as "&amp;e9;"
         // and then exchanged for a live one; the 8 is the length of that escaped form.
         std::string inhalt = odsInhalt({{q("Name")}, {q("&e9;")}});
         const std::size_t bezug = inhalt.find("&amp;e9;");
         inhalt.replace(bezug, 8, "&e9;");
         std::string dtd = "<!DOCTYPE office:document-content [<!ENTITY e0 \"lol\">";
         for (int i = 1; i <= 9; ++i)
           dtd += "<!ENTITY e" + std::to_string(i) + " \"" + [&] {
             // Each level refers ten times to the one below it. With "lol" as e0, e1 is 30
             // characters long, e2 is 300, and e9 would be three billion.
             std::string zehn;
             for (int k = 0; k < 10; ++k) zehn += "&e" + std::to_string(i - 1) + ";";
             return zehn;
           }() + "\">";
         // A document type has to stand after the XML declaration and before the root element; the
         // 2 steps over the "?>" that was found.
         inhalt.insert(inhalt.find("?>") + 2, dtd + "]>");
         schreibeOds(d, inhalt);
       },
       tn::ListeBeschaedigt},
      {"Excel mit einer Entität, die eine Datei nennt",
       [](const std::string& d) {
         // The declaration sits in the shared texts and the sheet itself is plain, so the check
         // has to cover that part too. The next case puts one into the sheet instead.
         schreibeXlsxTeile(
             d,
             "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
             "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row></sheetData></worksheet>",
             "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY geheim SYSTEM \"file:///etc/passwd\">]>"
             "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>&geheim;</t></si></sst>");
       },
       tn::ListeBeschaedigt},
      {"Excel mit einer inneren Entität im Blatt",
       [](const std::string& d) {
         // This entity is short and harmless in itself; it is refused all the same, because the
         // rule asks whether a part declares any and not what they expand to.
         schreibeXlsxTeile(
             d,
             "<!DOCTYPE worksheet [<!ENTITY name \"Meier\">]>"
             "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
             "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&name;</t></is></c></row></sheetData></worksheet>",
             "<sst/>");
       },
       tn::ListeBeschaedigt},
      {"Excel mit einer unbekannten Entität",
       [](const std::string& d) {
         // No document type is present at all. The name is not one of the five that XML knows by
         // itself, so the sheet is not well-formed, and the reader must not pass the cell on as
         // empty.
         schreibeXlsxTeile(
             d,
             "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
             "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&name;</t></is></c></row></sheetData></worksheet>",
             "<sst/>");
       },
       tn::ListeBeschaedigt},
      {"Zip ohne Tabelle",
       [](const std::string& d) {
         // The archive is sound and its parts can be read, but its type is a text document and not
         // a spreadsheet. That is a different message from a damaged list.
         schreibeZip(d, {{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", "<x/>"}});
       },
       tn::KeineListe},
      {"Binärdaten", [](const std::string& d) { schreibeDatei(d, std::string("\x01\x00\x02\x00", 4)); },
       tn::KeineListe},
      {"fehlende Datei", [](const std::string&) {}, tn::ListeUnlesbar},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The position in the table gives each case its own file name, so the case of the missing file
    // cannot find one left by an earlier case. This works only while the loop takes the cases by
    // reference. The common ending ".liste" says nothing about the format, so the content alone
    // has to tell.
    const std::string datei = pfad(std::string("kaputt_") + std::to_string(&f - faelle.data()) + ".liste");
    f.schreiben(datei);
    editor::Tabelle t;
    // An old row is put in beforehand, so that the check for an empty table proves that a failed
    // read clears it, not merely that it added nothing.
    t.zeilen = {{q("alt")}};
    QString fehler;
    EXPECT_FALSE(editor::leseTabelle(datei, t, fehler));
    EXPECT_TRUE(t.zeilen.empty());
    EXPECT_EQ(fehler, platform::zeichenkette(f.meldung, QString::fromStdString(datei)));
  }
}

// The import reads a list twice (check, then store): every run of an opened sheet gives the same
// rows, also after a run that stopped early, and a damaged sheet fails every time.
TEST_F(Listen, JederLaufDurchEinBlattGibtDieselbenZeilen) {
  using Zeilenfolge = std::vector<std::pair<qint64, std::vector<QString>>>;
  // The rows are chosen for what a run leaves out: a trailing empty cell in row 2, an entirely
  // empty row 3, and a leading empty cell in row 4 that must be kept to hold "x" in its column.
  const Zeilen zeilen = {{q("Name"), q(""), q("Ort")}, {q("Jäger"), q("Zwei\nZeilen"), q("")}, {}, {q(""), q("x")}};
  struct Fall {
    const char* name;
    const char* datei;
    std::function<void(const std::string&)> schreiben;
    // Whether a full run succeeds. Opening the file succeeds in each case, also for the damaged
    // sheet.
    bool lesbar;
  };
  const std::vector<Fall> faelle = {
      {"OpenDocument", "lauf.ods", [&](const std::string& d) { schreibeOds(d, odsInhalt(zeilen)); }, true},
      {"Excel", "lauf.xlsx", [&](const std::string& d) { schreibeXlsx(d, zeilen); }, true},
      {"Excel mit falschem Textbezug", "lauf_kaputt.xlsx",
       [](const std::string& d) {
         // Row 1 carries its own text and is fine; row 2 refers to shared text 7 while there are
         // none. The damage therefore shows only when a run gets to row 2, and a run that stops
         // after row 1 succeeds.
         schreibeXlsxTeile(d,
                           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                           "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a</t></is></c></row>"
                           "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>7</v></c></row></sheetData></worksheet>",
                           "<sst/>");
       },
       false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string datei = pfad(f.datei);
    f.schreiben(datei);
    // One opened stream serves all three runs of a case; that it can start again from the first
    // row is what is being tested.
    editor::Listenstrom strom;
    QString fehler;
    ASSERT_TRUE(strom.oeffne(datei, fehler)) << fehler.toStdString();
    // Runs through the sheet, collects number and cells of each row it is given, and stops by
    // returning false once the wanted count is reached. With a limit of 1 the first row makes the
    // size 1, and 1 < 1 ends the run.
    const auto lauf = [&](qint64 hoechstens, Zeilenfolge& aus) {
      return strom.durchlaufe(
          [&](qint64 nummer, std::vector<QString>& zellen) {
            aus.emplace_back(nummer, zellen);
            return static_cast<qint64>(aus.size()) < hoechstens;
          },
          fehler);
    };
    Zeilenfolge erster, zweiter, dritter;
    // Stopping early at the caller's wish counts as success, even on the damaged sheet, since its
    // second row was not needed.
    EXPECT_TRUE(lauf(1, erster));
    EXPECT_EQ(erster.size(), 1u);
    // The message is emptied so that what is kept below comes from the second run.
    fehler.clear();
    EXPECT_EQ(lauf(100, zweiter), f.lesbar);
    const QString ersterFehler = fehler;
    EXPECT_EQ(lauf(100, dritter), f.lesbar);
    EXPECT_EQ(fehler, ersterFehler);
    // This holds for the damaged sheet as well: whatever rows it hands out before it fails must be
    // the same both times, since a check run and a store run would otherwise disagree.
    EXPECT_EQ(dritter, zweiter);
    if (f.lesbar) {
      // Row 3 is empty and is not handed out, yet it is counted, so "x" comes with number 4. The
      // trailing empty cell of row 2 is gone, the leading one of row 4 is still there.
      const Zeilenfolge erwartet = {
          {1, {q("Name"), q(""), q("Ort")}}, {2, {q("Jäger"), q("Zwei\nZeilen")}}, {4, {q(""), q("x")}}};
      EXPECT_EQ(zweiter, erwartet);
    } else {
      EXPECT_EQ(ersterFehler, platform::zeichenkette(tn::ListeBeschaedigt, QString::fromStdString(datei)));
    }
  }
}

// Whatever a list claims or is, the reader keeps to its limits, stops at the first one it
// meets, and says which one it was. Files that are no files are refused without a wait.
TEST_F(Listen, JedeGrenzeHaeltUndNenntSich) {
  using editor::Listengrenzen;
  // The path is the first value put into the message, followed by what the case adds, such as row,
  // column and limit. The list is taken by value, so the case's own list stays as it was.
  auto meldung = [](int nummer, const std::string& datei, QStringList werte) {
    werte.prepend(QString::fromStdString(datei));
    return platform::setzeEin(platform::zeichenkette(nummer), werte);
  };
  // The limits are written out as the messages show them, with points between the thousands.
  // 8.388.608 is eight columns of 1,048,576 rows.
  const QString zeilen = QStringLiteral("1.000.000"), zellen = QStringLiteral("8.388.608"),
                zeichen = QStringLiteral("4.000");
  // One character more than the longest cell allowed.
  const std::string langeZelle(4001, 'x');
  struct Fall {
    const char* name;
    // It returns the path to read because that is not always the one it was offered: the device
    // case ignores its argument and names /dev/zero.
    std::function<std::string(const std::string&)> schreiben;  // the file to read
    int meldung;
    QStringList werte;
  };
  const std::vector<Fall> faelle = {
      {"/dev/zero", [](const std::string&) { return std::string("/dev/zero"); }, tn::ListeKeineGewoehnlicheDatei, {}},
      {"FIFO ohne Schreiber",
       [](const std::string& d) {
         // Opening a FIFO for reading normally blocks until somebody opens it for writing, and
         // nobody does here. A reader that did so before looking at the kind of file would hang
         // the test.
         EXPECT_EQ(mkfifo(d.c_str(), 0600), 0);
         return d;
       },
       tn::ListeKeineGewoehnlicheDatei,
       {}},
      {"Ordner",
       [](const std::string& d) {
         std::filesystem::create_directory(d);
         return d;
       },
       tn::ListeKeineGewoehnlicheDatei,
       {}},
      // Sparse: one byte more than the limit, without writing a quarter of a gigabyte.
      {"größer als die Grenze",
       [](const std::string& d) {
         // The file starts as an ordinary list, so neither its first bytes nor its kind gives a
         // reason to refuse it; only the size is left.
         schreibeDatei(d, "Name;Ort\n");
         std::filesystem::resize_file(d, static_cast<std::uintmax_t>(Listengrenzen::groessteDatei) + 1);
         return d;
       },
       tn::ListeZuGross,
       {QStringLiteral("256")}},
      {"OpenDocument: eine Zeile 1.048.576-mal wiederholt",
       [](const std::string& d) {
         // A single written row with text claims to be 1,048,576 rows. The repetition has to count
         // against the limit of 1,000,000, not the one element in the file.
         schreibeOds(d, odsInhalt({}, "<table:table-row table:number-rows-repeated=\"1048576\"><table:table-cell>"
                                      "<text:p>x</text:p></table:table-cell></table:table-row>"));
         return d;
       },
       tn::ZuVieleZeilen,
       {zeilen}},
      {"OpenDocument: eine Zeile mehr als die Grenze nach einer Million leerer",
       [](const std::string& d) {
         // "Name" is row 1, the empty rows are 2 to 1,000,000, and "x" stands in row 1,000,001.
         // Empty rows thus count towards the limit as soon as a filled one follows them.
         schreibeOds(
             d,
             odsInhalt({{q("Name")}},
                       "<table:table-row table:number-rows-repeated=\"999999\"/>"
                       "<table:table-row><table:table-cell><text:p>x</text:p></table:table-cell></table:table-row>"));
         return d;
       },
       tn::ZuVieleZeilen,
       {zeilen}},
      // A few bytes that would fill more cells than a full-height sheet of eight columns, again
      // and again through the file: the reader stops at the first row beyond the limit.
      {"OpenDocument: eine Zelle über ganze Zeilen und viele Zeilen wiederholt",
       [](const std::string& d) {
         // One group claims 600 × 16,384 = 9,830,400 cells, so the limit is already passed inside
         // the first of the 2,000 groups. Taken together the groups would also claim 1,200,000
         // rows, but the message must name the cells, as that limit is met first.
         std::string wiederholt;
         for (int i = 0; i < 2000; ++i)
           wiederholt += "<table:table-row table:number-rows-repeated=\"600\">"
                         "<table:table-cell table:number-columns-repeated=\"16384\">"
                         "<text:p>x</text:p></table:table-cell></table:table-row>";
         schreibeOds(d, odsInhalt({{q("Name")}}, wiederholt));
         return d;
       },
       tn::ZuVieleZellen,
       {zellen}},
      {"Excel: viele Zeilen mit einer Zelle in der letzten Spalte",
       [](const std::string& d) {
         // XFD is column 16,384, so each row holds one value but is 16,384 cells wide. 600 of them
         // come to 9,830,400 cells, which means the gap before a value has to be counted too.
         std::string blatt =
             "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
         for (int i = 1; i <= 600; ++i) blatt += "<row><c r=\"XFD" + std::to_string(i) + "\"><v>1</v></c></row>";
         schreibeXlsxTeile(d, blatt + "</sheetData></worksheet>", "<sst/>");
         return d;
       },
       tn::ZuVieleZellen,
       {zellen}},
      {"Excel: Text in Zeile 1.000.001",
       [](const std::string& d) {
         // Only two rows are written. What counts is the number the second one bears, 1,000,001,
         // because the gap between them belongs to the list.
         schreibeXlsxTeile(
             d,
             "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
             "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"1000001\"><c r=\"A1000001\"><v>2</v></c></row>"
             "</sheetData></worksheet>",
             "<sst/>");
         return d;
       },
       tn::ZuVieleZeilen,
       {zeilen}},
      {"Textliste: 1.000.001 Zeilen",
       [](const std::string& d) {
         std::string text;
         // The loop includes both 0 and 1,000,000 and so writes 1,000,001 lines, one more than
         // allowed.
         for (int i = 0; i <= 1000000; ++i) text += "a\n";
         schreibeDatei(d, text);
         return d;
       },
       tn::ZuVieleZeilen,
       {zeilen}},
      {"Textliste: Zelle in Anführung mit Zeilenumbrüchen, 4.001 Zeichen",
       [&](const std::string& d) {
         std::string zelle;
         for (int i = 0; i < 800; ++i) zelle += "abcd\r\n";
         // The cell spans hundreds of lines of the file, yet the message must place it in row 2,
         // column 2: rows are counted as the list has them, not by line breaks inside quotes.
         schreibeDatei(d, "Name;Notiz\nMeier;\"" + zelle + std::string(801, 'y') + "\"\n");
         return d;
       },
       tn::ZelleZuLang,
       {QStringLiteral("2"), QStringLiteral("2"), zeichen}},
      {"Textliste: eine Zelle von 20 MB",
       [](const std::string& d) {
         // Position in the message is row 1, column 3, counted from one. The file itself is far
         // below the size limit, so it is the cell that has to stop the reader.
         std::string text = "a;b;\"";
         text.append(20u << 20, 'z');
         schreibeDatei(d, text + "\"\n");
         return d;
       },
       tn::ZelleZuLang,
       {QStringLiteral("1"), QStringLiteral("3"), zeichen}},
      {"OpenDocument: Zelle mit 4.001 Zeichen",
       [&](const std::string& d) {
         // The long text stands in the third row and first column, which the message has to give
         // in that order.
         schreibeOds(d, odsInhalt({{q("Name")}, {q("Meier")}, {QString::fromStdString(langeZelle)}}));
         return d;
       },
       tn::ZelleZuLang,
       {QStringLiteral("3"), QStringLiteral("1"), zeichen}},
      {"Excel: Zelle mit 4.001 Zeichen",
       [&](const std::string& d) {
         schreibeXlsx(d, {{q("Name"), q("Ort")}, {q("Meier"), QString::fromStdString(langeZelle)}});
         return d;
       },
       tn::ZelleZuLang,
       {QStringLiteral("2"), QStringLiteral("2"), zeichen}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The path is whatever the writer returned, and the same path is expected in the message. The
    // numbered names keep a FIFO or folder of one case out of the way of the next.
    const std::string datei = f.schreiben(pfad(std::string("grenze_") + std::to_string(&f - faelle.data()) + ".liste"));
    editor::Tabelle t;
    t.zeilen = {{q("alt")}};
    QString fehler;
    EXPECT_FALSE(editor::leseTabelle(datei, t, fehler));
    EXPECT_TRUE(t.zeilen.empty());
    EXPECT_EQ(fehler, meldung(f.meldung, datei, f.werte));
  }

  // At the limits themselves a list is read whole.
  std::string text = "Name;Notiz\n";
  // The header, the rows written here (the limit less two) and the last row below add up to
  // exactly the limit.
  for (int i = 1; i < Listengrenzen::meisteZeilen - 1; ++i) text += "a\n";
  // Inside the quotes CR LF becomes one newline, so 3,999 characters and the break make 4,000, the
  // longest cell allowed. Counting both bytes of the break would refuse this list.
  text += "b;\"" + std::string(3999, 'x') + "\r\n\"\n";
  schreibeDatei(pfad("grenze.csv"), text);
  editor::Tabelle t;
  QString fehler;
  ASSERT_TRUE(editor::leseTabelle(pfad("grenze.csv"), t, fehler)) << fehler.toStdString();
  ASSERT_EQ(static_cast<qint64>(t.zeilen.size()), Listengrenzen::meisteZeilen);
  EXPECT_EQ(t.zeilen.back()[1].size(), Listengrenzen::laengsteZelle);
}

// A text list tells which encoding it was read in; UTF-8 with a damaged byte stays UTF-8, and
// the rows that held such bytes are named.
TEST_F(Listen, KodierungWirdGenanntUndBleibtBeiEinzelnenFalschenBytes) {
  struct Fall {
    const char* name;
    std::string bytes;
    Zeilen erwartet;
    QString hinweis;
  };
  const QString ersatz(QChar::ReplacementCharacter);
  // In the first case the byte F6 would be ö in Windows-1252, but the other umlauts are valid
  // UTF-8, so the file stays UTF-8 and only that byte turns into the replacement character. The
  // bytes FF and FE in the second case do not occur in UTF-8 at all. The third list has no valid
  // UTF-8 umlaut and is read as Windows-1252.
  const std::vector<Fall> faelle = {
      {"UTF-8 mit einem falschen Byte",
       "Name;Ort\nM\xc3\xbcller;K\xc3\xb6ln\nJ\xf6rg;G\xc3\xbc"
       "tersloh\n",
       {{q("Name"), q("Ort")}, {q("Müller"), q("Köln")}, {q("J") + ersatz + q("rg"), q("Gütersloh")}},
       platform::zeichenkette(tn::UngueltigeBytes, platform::zeichenkette(tn::InZeile, q("3")))},
      {"UTF-8 mit falschen Bytes in zwei Zeilen",
       "\xc3\x84rger;\xff\n\xc3\x9f\xc3\x9f\xc3\x9f;\xc3\xa4\n;\xfe\n",
       {{q("Ärger"), ersatz}, {q("ßßß"), q("ä")}, {q(""), ersatz}},
       platform::zeichenkette(tn::UngueltigeBytes, platform::zeichenkette(tn::InZeilen, q("1, 3")))},
      {"Windows-1252",
       "Name;Ort\nM\xfcller;K\xf6ln\n",
       {{q("Name"), q("Ort")}, {q("Müller"), q("Köln")}},
       platform::zeichenkette(tn::ListeGelesenAls, q("Windows-1252"))},
      {"UTF-8",
       "Name;Ort\nM\xc3\xbcller;K\xc3\xb6ln\n",
       {{q("Name"), q("Ort")}, {q("Müller"), q("Köln")}},
       platform::zeichenkette(tn::ListeGelesenAls, q("UTF-8"))},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string datei = pfad("kodierung.csv");
    schreibeDatei(datei, f.bytes);
    editor::Tabelle t;
    QString fehler;
    ASSERT_TRUE(editor::leseTabelle(datei, t, fehler)) << fehler.toStdString();
    EXPECT_EQ(t.zeilen, f.erwartet);
    // The hint names either the encoding or, when bytes had to be replaced, the rows they were in,
    // with separate wording for one row and for several. Rows count from one and include the
    // header, so "Jörg" is in row 3.
    EXPECT_EQ(editor::kodierungshinweis(t), f.hinweis);
  }
}

TEST_F(Listen, SpaltenangabeWieSieDieBefehlszeileNimmt) {
  using Paare = std::vector<std::pair<int, int>>;
  // Each pair is the column of the list and then the field of the label, both counted from one;
  // spaces around the numbers are allowed.
  EXPECT_EQ(editor::leseSpaltenangabe("1=1,3=2"), (Paare{{1, 1}, {3, 2}}));
  EXPECT_EQ(editor::leseSpaltenangabe(" 2 = 5 "), (Paare{{2, 5}}));
  // Besides malformed text this refuses zero, since both counts start at one, and "1=1,2=1", where
  // two columns would compete for the same field.
  for (const char* falsch : {"", "1", "1=", "=1", "0=1", "1=0", "1-1", "1=1;2=2", "1=1,2=1", "a=b", "-1=2"}) {
    SCOPED_TRACE(falsch);
    EXPECT_FALSE(editor::leseSpaltenangabe(falsch).has_value());
  }
}

// A sheet of ten labels with three fields whose third is a year field on every label, as a
// format template leaves it; labels 1 and 5 already carry names.
class ListeInsDokument : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    format_ = pfad("Zehner.mdb");
    // The sheet type and the archive beside it have to exist before a document can be built from
    // the format or saved.
    legeTypMitArchivAn(format_, 10, 3);
    aktiv_ = baueDokument(format_, {});
    // The year goes into the third field of all ten labels, yet the tests treat labels with
    // nothing else as free: text in a field that the list does not fill leaves a label available.
    for (int i = 0; i < 10; ++i) {
      editor::FeldEintrag& jahr = aktiv_->Aufkleber[i].Felder[2];
      jahr.Typ = editor::FeldTyp::Jahreszahl;
      jahr.Text = "2026";
    }
    aktiv_->Aufkleber[0].Felder[0].Text = "Alt eins";
    aktiv_->Aufkleber[4].Felder[0].Text = "Alt fünf";
  }
  // Reads the rows back from the archive file through the storage layer, so the tests judge what
  // was stored and not what the documents still hold in memory.
  std::vector<storage::GespeicherteZeile> archiv() const {
    return storage::archivablage(editor::archivPfad(format_)).leseArchivzeilen(editor::archivPfad(format_), 3);
  }

  std::string format_;
  std::unique_ptr<editor::CKelvoDoc> aktiv_;
};

TEST_F(ListeInsDokument, ZeilenFuellenFreiePlaetzeDannNeueBoegenUndGehenGespeichertInsArchiv) {
  // 26 rows with a header, two columns into fields 1 and 2; one text far longer than a field.
  Zeilen zeilen = {{q("Nachname"), q("Abteilung")}};
  // Ten characters thirty times make 300; the check of the archive below expects them back uncut.
  const QString lang = QString(q("Überlänge ")).repeated(30);
  for (int n = 1; n <= 25; ++n) zeilen.push_back({n == 7 ? lang : q("Weiß %1").arg(n), q("Büro %1").arg(n)});
  // Index 10 lies behind the header and the names 1 to 9, so the gap falls right before "Weiß 10".
  zeilen.insert(zeilen.begin() + 10, {q(""), q("")});  // an empty row in the middle
  const std::string datei = pfad("namen.ods");
  schreibeOds(datei, odsInhalt(zeilen));
  editor::Tabelle t;
  QString fehler;
  ASSERT_TRUE(editor::leseTabelle(datei, t, fehler));
  // The mapping is indexed by field and holds the column, both from zero, with -1 for a field the
  // list does not fill. The list has two columns but the mapping three entries, one for each field
  // of the label.
  const editor::Spaltenzuordnung zuordnung = {0, 1, -1};
  // Of the 27 rows in the file the header and the empty one drop out, which leaves 25 labels.
  const std::vector<editor::Schildzeile> schild = editor::schildzeilen(t, zuordnung, true);
  ASSERT_EQ(schild.size(), 25u);

  // From position 2 on: label 1 (the first) stays, label 5 is taken.
  const editor::AufkleberEintrag muster = aktiv_->Aufkleber[1];
  // Filling starts at position 1 and gives back the index of the first row that found no place. Of
  // the ten positions, 0 lies before the start and 4 is taken, so eight rows fit and the next one
  // is row 8.
  std::size_t weiter = editor::fuelleDokument(*aktiv_, 1, schild, 0, zuordnung, nullptr);
  EXPECT_EQ(weiter, 8u);
  std::vector<std::unique_ptr<editor::CKelvoDoc>> neue;
  while (weiter < schild.size()) {
    // Each new sheet takes ten rows: indices 8 to 17, then the remaining seven. A new document has
    // no year of its own, so the copied label is passed as a pattern; it was copied before the
    // filling and holds nothing but the year.
    neue.push_back(baueDokument(format_, {}));
    weiter = editor::fuelleDokument(*neue.back(), 0, schild, weiter, zuordnung, &muster);
  }
  ASSERT_EQ(neue.size(), 2u);
  EXPECT_EQ(aktiv_->Aufkleber[0].Felder[0].Text, "Alt eins");
  EXPECT_EQ(aktiv_->Aufkleber[4].Felder[0].Text, "Alt fünf");
  EXPECT_EQ(aktiv_->Aufkleber[1].Felder[0].Text, "Weiß 1");
  // Rows 1 to 3 went to positions 1 to 3; position 4 was taken, so the fourth row moves on to
  // position 5.
  EXPECT_EQ(aktiv_->Aufkleber[5].Felder[0].Text, "Weiß 4");
  // The second new sheet holds seven labels at positions 0 to 6, so position 7 is the first that
  // must have stayed empty.
  EXPECT_FALSE(neue[1]->Aufkleber[7].hatInhalt());

  // The order of saving is the order in the archive checked below: first the open sheet, then the
  // new ones in the order they were filled.
  ASSERT_TRUE(aktiv_->speichern(false));
  for (auto& d : neue) ASSERT_TRUE(d->speichern(false));
  const std::vector<storage::GespeicherteZeile> gespeichert = archiv();
  // The two old labels and the 25 from the list; positions left empty on the last sheet are not
  // stored.
  ASSERT_EQ(gespeichert.size(), 27u);
  // The store writes the sheet in label order: the old labels among the new ones.
  std::vector<std::string> erste;
  for (const auto& z : gespeichert) erste.push_back(z.felder[0].text);
  std::vector<std::string> erwartet = {"Alt eins", "Weiß 1", "Weiß 2", "Weiß 3", "Alt fünf"};
  // The list goes on with 4 because the old label at position 4 stands between the third and the
  // fourth name.
  for (int n = 4; n <= 25; ++n) erwartet.push_back(n == 7 ? lang.toStdString() : "Weiß " + std::to_string(n));
  EXPECT_EQ(erste, erwartet);
  for (const auto& z : gespeichert) {
    // The year field carries over to every label, the new sheets' too.
    EXPECT_EQ(z.felder[2].text, "2026");
    EXPECT_EQ(z.felder[2].attribute.substr(0, 2), "2;");
  }
  EXPECT_EQ(gespeichert[1].felder[1].text, "Büro 1");
  EXPECT_EQ(gespeichert[26].felder[1].text, "Büro 25");
}

TEST_F(ListeInsDokument, EinPlatzMitTextInEinemZugeordnetenFeldIstBelegt) {
  aktiv_->Aufkleber[2].Felder[1].Text = "schon da";
  const std::vector<editor::Schildzeile> schild = {{{{0, "A"}, {1, "B"}}}};
  EXPECT_EQ(editor::fuelleDokument(*aktiv_, 1, schild, 0, {0, 1, -1}, nullptr), 1u);
  EXPECT_EQ(aktiv_->Aufkleber[2].Felder[1].Text, "schon da");
  EXPECT_EQ(aktiv_->Aufkleber[2].Felder[0].Text, "");
  EXPECT_EQ(aktiv_->Aufkleber[1].Felder[0].Text, "A");
}

// The command line's import as a user's script calls it.
class Listenaufruf : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    // The chain that the command line follows from names to files: the brand list leads to the
    // folder, the catalogue in it leads from the shown name to the format file. Two like types are
    // set up, so that one can take the import and the other the same labels made by the program's
    // own documents.
    legeMarkenAn(pfad("Marken.mdb"), {{"Probe", "Probe\\", "Schilder zur Probe"}});
    std::filesystem::create_directories(pfad("Probe"));
    legeKatalogAn(pfad("Probe/Database.mdb"), {{"T4.mdb", "Probe Vierer"}, {"U4.mdb", "Probe Vergleich"}});
    for (const char* name : {"Probe/T4.mdb", "Probe/U4.mdb"}) legeTypMitArchivAn(pfad(name), 4, 3);
    // This computer's text defaults, which a new label takes in the program as well.
    std::filesystem::create_directories(pfad("testpc"));
    // The same file is read in this process too, once the comparison test has pointed the program
    // state to "testpc/"; both ways therefore start from the same text defaults.
    const std::string einstellungen = pfad("testpc/Varnelo_Server_Demo.ini");
    platform::iniSchreiben("Default", "Font", "DejaVu Serif", einstellungen);
    platform::iniSchreiben("Default", "FontSize", "-21", einstellungen);
    platform::iniSchreiben("Default", "Ausrichtung", "2", einstellungen);
    platform::iniSchreiben("Default", "Color", "255", einstellungen);
  }

  using Lauf = Programmlauf;
  // The arguments are taken by value and completed with the data folder, so a case's own list
  // stays unchanged. The program runs as a process of its own and shares only the files in that
  // folder with the test.
  Lauf starte(QStringList argumente) {
    argumente << QStringLiteral("--data") << QString::fromStdString(verzeichnis_);
    return laufeProgramm(QStringLiteral(VARNELO_PROGRAMM), argumente);
  }
  // Brand and type are given by the names a user sees, "Probe Vierer" and not "T4.mdb". Further
  // options are appended by the caller.
  static QStringList import(const std::string& datei, const char* typ = "Probe Vierer") {
    return {QStringLiteral("--import-liste"), QString::fromStdString(datei), QStringLiteral("--brand"),
            QStringLiteral("Probe"),          QStringLiteral("--type"),      q(typ)};
  }
  // The archive of a type lies beside its format file under the same name with "D_" in front.
  std::vector<storage::GespeicherteZeile> archiv(const char* typ = "T4") const {
    return storage::archivablage(pfad(std::string("Probe/D_") + typ + ".mdb"))
        .leseArchivzeilen(pfad(std::string("Probe/D_") + typ + ".mdb"), 3);
  }
  // Fifty names in a Windows-1252 list with ";" and a header, as an office exports it.
  std::string fuenfzigNamen() {
    QString t = q("Name;Vorname;Ort\r\n");
    // The quoted third cell contains the separator itself, so the list also shows that the import
    // does not split "Köln; Süd" in two.
    for (int n = 1; n <= 50; ++n) t += q("Müßig %1;Jörg;\"Köln; Süd\"\r\n").arg(n);
    const std::string datei = pfad("namen.csv");
    schreibeTextliste(datei, t, Kodierung::Windows1252);
    return datei;
  }
};

TEST_F(Listenaufruf, FuenfzigNamenWerdenFuenfzigSchilderWieImProgramm) {
  const std::string datei = fuenfzigNamen();
  const Lauf lauf = starte(import(datei) << QStringLiteral("--kopfzeile") << QStringLiteral("--spalten")
                                         << QStringLiteral("1=1,3=3"));
  ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
  // Standard output has exactly two lines, first the encoding in which the list was read and then
  // the number stored.
  EXPECT_EQ(lauf.ausgabe, platform::zeichenkette(tn::ListeGelesenAls, q("Windows-1252")) + u'\n' +
                              platform::zeichenkette(tn::SchilderGespeichert, QStringLiteral("50")));
  const std::vector<storage::GespeicherteZeile> cli = archiv();
  ASSERT_EQ(cli.size(), 50u);
  EXPECT_EQ(cli[0].felder[0].text, "Müßig 1");
  EXPECT_EQ(cli[49].felder[0].text, "Müßig 50");
  // The second column, "Jörg", was not named in the mapping, so the second field has to stay empty
  // and must not be filled by position.
  EXPECT_EQ(cli[49].felder[1].text, "");
  EXPECT_EQ(cli[49].felder[2].text, "Köln; Süd");

  // The same list through documents of the program, with the same computer's defaults, into
  // the other type's archive: the rows are the same.
  editor::Anwendungszustand& app = app::anwendung();
  // The folder has to be set before the defaults are read, because the path of the settings file
  // comes from this state.
  app.computerOrdner = "testpc/";
  app.vorgaben = editor::leseTextvorgaben(app.einstellungsDatei());
  editor::Tabelle t;
  QString fehler;
  ASSERT_TRUE(editor::leseTabelle(datei, t, fehler));
  // The same mapping as "1=1,3=3" on the command line, here counted from zero and with -1 for the
  // second field.
  const auto schild = editor::schildzeilen(t, {0, -1, 2}, true);
  std::size_t weiter = 0;
  while (weiter < schild.size()) {
    auto d = baueDokument(pfad("Probe/U4.mdb"), {});
    // Copied from the still empty label before filling, so that the pattern carries the computer's
    // defaults and none of the list's text.
    const editor::AufkleberEintrag muster = d->Aufkleber[0];
    weiter = editor::fuelleDokument(*d, 0, schild, weiter, {0, -1, 2}, &muster);
    ASSERT_TRUE(d->speichern(false));
  }
  const std::vector<storage::GespeicherteZeile> programm = archiv("U4");
  ASSERT_EQ(programm.size(), cli.size());
  // The fields are compared as a whole, so fonts and attributes have to agree as well as the
  // texts.
  for (std::size_t i = 0; i < cli.size(); ++i) EXPECT_EQ(cli[i].felder, programm[i].felder) << "Zeile " << i;
  // Two archives that both ignored the settings would be equal too; the font from the settings
  // file shows that the defaults were really applied.
  EXPECT_NE(cli[0].felder[0].schrift.find("DejaVu Serif"), std::string::npos);
}

TEST_F(Listenaufruf, FehlerNennenIhrenGrundUndSpeichernNichts) {
  const std::string gut = fuenfzigNamen();
  const std::string kaputt = pfad("kaputt.csv");
  // The quote before Müller is not closed, so Schulz would vanish into the same cell.
  schreibeTextliste(kaputt, q("Name\nMeier\n\"Müller\nSchulz\n"), Kodierung::Utf8);
  const std::string abgeschnitten = pfad("kaputt.xlsx");
  schreibeXlsx(abgeschnitten, {{q("Name")}, {q("Müller")}});
  schreibeDatei(abgeschnitten, leseDatei(abgeschnitten).substr(0, 200));
  const std::string leer = pfad("leer.csv");
  // Once the header is taken away nothing but empty rows is left, which is an error of its own and
  // not an import of zero labels.
  schreibeTextliste(leer, q("Name\n\n;\n"), Kodierung::Utf8);
  // Files that are no lists: none of them is read, none makes the import wait.
  const std::string fifo = pfad("fifo.csv");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string riesig = pfad("riesig.csv");
  schreibeDatei(riesig, "Name\n");
  // Two gigabytes as a sparse file, far beyond the limit. The typed one matters, since shifting a
  // plain int by 31 would not fit its range.
  std::filesystem::resize_file(riesig, std::uintmax_t{1} << 31);
  // Labels stored before stay as they are.
  ASSERT_EQ(starte(import(gut)).code, 0);
  // The fifty labels of the good run are the yardstick: after each failing call the archive must
  // still hold the same number.
  const std::size_t vorher = archiv().size();

  struct Fall {
    QStringList aufruf;
    // Code 1 stands for a call that was understood but failed on its data or names, code 2 for
    // options that are malformed, missing or do not go together.
    int code;
    QString meldung;
  };
  const QString pdf = QString::fromStdString(pfad("x.pdf"));
  // Replacing "Probe" changes the type's name as well as the brand's, and the message must still
  // be the one about the brand, so that is looked up first. The list has three columns and the
  // label three fields, so 4 is just beyond either side of the mapping.
  const std::vector<Fall> faelle = {
      {import(gut, "Gibt es nicht"), 1, platform::zeichenkette(tn::SchildtypFehlt, q("Gibt es nicht"))},
      {QStringList(import(gut)).replaceInStrings(QStringLiteral("Probe"), QStringLiteral("Fremd")), 1,
       platform::zeichenkette(tn::MarkeFehlt, q("Fremd"))},
      {import(gut) << QStringLiteral("--spalten") << QStringLiteral("4=1"), 1,
       platform::zeichenkette(tn::SpalteFehlt, q("4"))},
      {import(gut) << QStringLiteral("--spalten") << QStringLiteral("1=4"), 1,
       platform::zeichenkette(tn::FeldFehlt, q("4"))},
      {import(gut) << QStringLiteral("--spalten") << QStringLiteral("1:1"), 2,
       platform::zeichenkette(tn::SpaltenangabeUngueltig, q("1:1"))},
      {import(pfad("fehlt.csv")), 1,
       platform::zeichenkette(tn::ListeUnlesbar, QString::fromStdString(pfad("fehlt.csv")))},
      {import(kaputt), 1, platform::zeichenkette(tn::ListeBeschaedigt, QString::fromStdString(kaputt))},
      {import(abgeschnitten), 1, platform::zeichenkette(tn::ListeBeschaedigt, QString::fromStdString(abgeschnitten))},
      {import(leer) << QStringLiteral("--kopfzeile"), 1,
       platform::zeichenkette(tn::ListeOhneText, QString::fromStdString(leer))},
      {import("/dev/zero"), 1, platform::zeichenkette(tn::ListeKeineGewoehnlicheDatei, q("/dev/zero"))},
      {import(fifo), 1, platform::zeichenkette(tn::ListeKeineGewoehnlicheDatei, QString::fromStdString(fifo))},
      {import(riesig), 1,
       platform::setzeEin(platform::zeichenkette(tn::ListeZuGross), {QString::fromStdString(riesig), q("256")})},
      {import(gut) << QStringLiteral("--start") << QStringLiteral("2"), 2,
       platform::zeichenkette(tn::OptionGehoertNichtDazu, q("--start"))},
      {import(gut) << QStringLiteral("--print-pdf") << pdf, 2, platform::zeichenkette(tn::DruckOderListe)},
      {{QStringLiteral("--import-liste"), QString::fromStdString(gut), QStringLiteral("--brand"),
        QStringLiteral("Probe")},
       2,
       platform::zeichenkette(tn::OptionFehlt, q("--type"))},
      {{QStringLiteral("--print-pdf"), pdf, QStringLiteral("--brand"), QStringLiteral("Probe"),
        QStringLiteral("--type"), q("Probe Vierer"), QStringLiteral("--kopfzeile")},
       2,
       platform::zeichenkette(tn::OptionGehoertNichtDazu, q("--kopfzeile"))},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.aufruf.join(u' ').toStdString());
    const Lauf lauf = starte(f.aufruf);
    EXPECT_EQ(lauf.code, f.code);
    // The message has to be all that stands on the error output, and standard output stays empty
    // so that a script cannot mistake it for a result.
    EXPECT_EQ(lauf.fehler, f.meldung);
    EXPECT_TRUE(lauf.ausgabe.isEmpty());
    EXPECT_EQ(archiv().size(), vorher);
  }
  // Calls that named this PDF were refused for their options, and that has to happen before
  // anything is written.
  EXPECT_FALSE(std::filesystem::exists(pfad("x.pdf")));

  // A FIFO in the place of the archive is named, and nothing waits for it.
  const std::string archivDatei = pfad("Probe/D_T4.mdb"), gesichert = leseDatei(archivDatei);
  // The archive's bytes were read into memory just before, as the file has to make way for the
  // FIFO and is needed again at the end.
  std::filesystem::remove(archivDatei);
  ASSERT_EQ(mkfifo(archivDatei.c_str(), 0600), 0);
  const Lauf fifoArchiv = starte(import(gut));
  EXPECT_EQ(fifoArchiv.code, 1);
  // The message is nested: the outer text says that the list was not stored, the inner one gives
  // the reason with the path.
  EXPECT_EQ(fifoArchiv.fehler,
            platform::zeichenkette(tn::ListeNichtGespeichert,
                                   QString::fromStdString("\"" + archivDatei + "\" ist keine Datei.")));
  // The FIFO has to go before the archive is written back, for opening it to write would wait for
  // a reader.
  std::filesystem::remove(archivDatei);
  schreibeDatei(archivDatei, gesichert);
  EXPECT_EQ(archiv().size(), vorher);
}

// A UTF-8 list with a damaged byte is stored as UTF-8, and the run names the row; a list read
// as Windows-1252 says so.
TEST_F(Listenaufruf, KodierungWirdGenanntUndUmlauteBleiben) {
  const std::string datei = pfad("kaputt8.csv");
  schreibeDatei(datei, "Name;Ort\nM\xc3\xbcller;K\xc3\xb6ln\nJ\xf6rg;G\xc3\xbc"
                       "tersloh\n");
  const Lauf lauf = starte(import(datei) << QStringLiteral("--kopfzeile"));
  ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
  // The encoding is not mentioned here, unlike in the run with Windows-1252: the damaged row is
  // reported on the error output instead, and the run still counts as a success.
  EXPECT_EQ(lauf.ausgabe, platform::zeichenkette(tn::SchilderGespeichert, QStringLiteral("2")));
  EXPECT_EQ(lauf.fehler, platform::zeichenkette(tn::UngueltigeBytes, platform::zeichenkette(tn::InZeile, q("3"))));
  const std::vector<storage::GespeicherteZeile> gespeichert = archiv();
  ASSERT_EQ(gespeichert.size(), 2u);
  EXPECT_EQ(gespeichert[0].felder[0].text, "Müller");
  EXPECT_EQ(gespeichert[0].felder[1].text, "Köln");
  // The three bytes are the replacement character in UTF-8. The damaged byte is stored as that,
  // and the letters around it are kept.
  EXPECT_EQ(gespeichert[1].felder[0].text, "J\xef\xbf\xbdrg");
}

// Out of memory is a message with nothing stored, never an abort: the import under a limit of
// its address space that its list cannot be read within. The import holds one row at a time,
// so the list is one row of 30,000 cells of 3,000 characters each (180 MB as text in memory).
TEST_F(Listenaufruf, ZuWenigSpeicherIstEineMeldung) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#endif
  std::string liste;
  const std::string zelle(3000, 'x');
  // The list stays within the other limits, so none of them can answer first: 30,000 cells, 3,000
  // characters in each, and about 90 MB as a file.
  for (int k = 0; k < 30000; ++k) liste += zelle + (k < 29999 ? ";" : "\n");
  const std::string datei = pfad("viel.csv");
  schreibeDatei(datei, liste);
  QStringList aufruf = import(datei);
  aufruf.prepend(QStringLiteral(VARNELO_PROGRAMM));
  // 250 MiB of address space, in bytes as prlimit expects them. Both calls put their text in
  // front, so the option added last comes first, followed by the program and its arguments.
  aufruf.prepend(QStringLiteral("--as=%1").arg(250 << 20));
  aufruf << QStringLiteral("--data") << QString::fromStdString(verzeichnis_);
  QProcess p;
  p.start(QStringLiteral("prlimit"), aufruf);
  ASSERT_TRUE(p.waitForFinished(60000));
  // An abort by a signal, as after an exception nobody catches, would show up here as a crash and
  // not as a normal exit.
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 1);
  const QString fehler = QString::fromUtf8(p.readAllStandardError()).trimmed();
  // Where the memory runs out is not fixed, so either message will do: the one that names the list
  // or the general one.
  EXPECT_TRUE(fehler == platform::zeichenkette(tn::SpeicherReichtNichtFuerListe, QString::fromStdString(datei)) ||
              fehler == platform::zeichenkette(tn::SpeicherReichtNicht))
      << fehler.toStdString();
  EXPECT_TRUE(archiv().empty());
}

}  // namespace
}  // namespace varnelo::test
