/*
 * Expands a short description into a full label type and writes it to a file. ausgelegt() copies
 * the sheet data and lays out labels and fields with a running position; erstelleFormatdatenbank()
 * passes the result on and turns a refused write into an exception.
 */
#include "schildtyp/model/Bogenbeschreibung.h"

#include "storage/Datenbankfehler.h"

namespace varnelo::schildtyp {
namespace {

using platform::Millimeter;

struct Schritt {
  double x, y;
  // The step here is the gap between boxes, not the edge-to-edge pitch that Raster uses. With
  // width 50, a step of 0 moves x by 50, a step of 3 by 53, and a step of -1 leaves x alone.
  void weiter(double breite, double hoehe, double schrittX, double schrittY) {
    if (schrittX >= 0) x += breite + schrittX;
    if (schrittY >= 0) y += hoehe + schrittY;
  }
};

}  // namespace

Schildtyp ausgelegt(const Bogenbeschreibung& b) {
  Schildtyp t;
  t.ausrichtung = b.ausrichtung;
  t.farbe = b.farbe;
  t.breite = Millimeter(b.bogenBreite);
  t.hoehe = Millimeter(b.bogenHoehe);
  t.name = b.bogenName;
  t.artikelNummer = b.artikelNummer;
  t.aufkleberTyp = b.aufkleberTyp;
  t.ecke = Millimeter(b.ecke);
  Schritt s{b.aufkleberX, b.aufkleberY};
  for (int i = 0; i < b.aufkleberAnzahl; ++i) {
    t.aufkleber.push_back({Millimeter(s.x), Millimeter(s.y), Millimeter(b.aufkleberW), Millimeter(b.aufkleberH)});
    s.weiter(b.aufkleberW, b.aufkleberH, b.aufkleberSchrittX, b.aufkleberSchrittY);
  }
  // Fields get their own position, starting anew at feldX and feldY.
  Schritt f{b.feldX, b.feldY};
  for (int i = 0; i < b.felderJeAufkleber; ++i) {
    t.felder.push_back(
        {Millimeter(f.x), Millimeter(f.y), Millimeter(b.feldW), Millimeter(b.feldH), b.feldEigenschaften});
    f.weiter(b.feldW, b.feldH, b.feldSchrittX, b.feldSchrittY);
  }
  for (int i = 0; i < b.logosJeAufkleber; ++i)
    t.logos.push_back({Millimeter(b.logoX), Millimeter(b.logoY), Millimeter(b.logoW), Millimeter(b.logoH), b.logoName});
  return t;
}

void erstelleFormatdatenbank(const Bogenbeschreibung& b) {
  if (!schreibeSchildtyp(b.pfad, ausgelegt(b)))
    throw storage::Datenbankfehler("Die Datei \"" + b.pfad + "\" gibt es schon.");
}

}  // namespace varnelo::schildtyp
