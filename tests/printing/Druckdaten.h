#pragma once
// Real format databases with one-decimal geometry, labels built into real documents, and
// PDF output read back with poppler.
#include <QImage>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "editor/model/CKelvoDoc.h"
#include "printing/model/Druckzeilen.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "storage/Erstellung.h"
#include "tests/editor/Testdaten.h"

namespace varnelo::test {

// A grid of spalten x zeilen labels 60.4 x 35.6 mm from (7.3, 12.7), gaps 2.2 and 1.7; three
// horizontal fields 50.2 x 8.3 mm from (2.6, 3.4), 9.1 apart. Landscape sheets are 297 x 210.
schildtyp::Schildtyp gitterFormat(const std::string& name, int spalten, int zeilen, bool quer = false);
void legeFormatAn(const std::string& pfad, const schildtyp::Schildtyp& inhalt);

// A document of the format with every label empty, built through the open request.
std::unique_ptr<editor::CKelvoDoc> leeresDokument(const std::string& formatDatei);
// Field j of label i holds the text, left-aligned, in DejaVu Sans.
void beschrifte(editor::CKelvoDoc& dokument, int i, int j, const std::string& text);

// The first `anzahl` labels of the document as print rows, numbered from 1.
std::vector<printing::PrintRow> zeilenAus(const editor::CKelvoDoc& dokument, int anzahl);

struct PdfWort {
  int seite = 0;                                      // 0-based
  double links = 0, oben = 0, rechts = 0, unten = 0;  // mm from the page's top-left corner
  QString text;
};
struct PdfInhalt {
  std::vector<std::pair<double, double>> seiten;  // width, height in mm
  std::vector<PdfWort> woerter;
  // Points into this object: never called on a temporary.
  const PdfWort* wort(const QString& text) const&;
  const PdfWort* wort(const QString& text) const&& = delete;
};
// pdftotext -bbox
PdfInhalt lesePdf(const std::string& datei);

// Page seite (0-based) of the PDF rendered in grey by pdftoppm at `dpi`.
struct Graubild {
  int breite = 0, hoehe = 0;
  std::vector<unsigned char> punkte;
  int dpi = 0;
  // The grey value at (x, y) in mm from the top-left corner.
  int bei(double xMm, double yMm) const;
};
Graubild rendere(const std::string& pdf, int seite, int dpi);

// The part of the page from (links, oben) of breite x hoehe mm (the whole page for 0 x 0);
// white beyond the page's edge.
QImage ausschnitt(const Graubild& bild, double linksMm = 0, double obenMm = 0, double breiteMm = 0, double hoeheMm = 0);

// The codes a reader finds in the picture, saved as `datei` first: zbarimg ("QR-Code",
// "CODE-128", "EAN-13", ...), or dmtxread for a DataMatrix, which zbar does not read.
struct GelesenerCode {
  QString art, text;
};
std::vector<GelesenerCode> leseCodes(const QImage& bild, const std::string& datei, bool datamatrix = false);

}  // namespace varnelo::test
