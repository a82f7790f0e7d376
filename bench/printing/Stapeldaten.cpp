// Writes the data directory that bench/printing/stapeldruck.sh prints from: brand "Bench" with
// the A4 type of 3 x 7 labels 70 x 42.3 mm and five text fields in four sizes of archive
// ("Bench 1", "Bench 50", "Bench 1000": that many full sheets of stored labels; "Bench 1/21"
// one sheet too), and the 80-label type KESTRA 6098 (45 x 13 mm, one field and a logo) laid out
// as in an installed data directory, with one sheet of stored labels. "Bench QR" holds 1,000
// labels of one field (on the 3 x 7 sheet, the field filling the label) shown as a QR code,
// each its own text; "Bench QR als Text" the same labels shown as letters.
// Call: bench_stapeldaten ZIEL INSTALLIERTE_DATEN
#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Stapellauf.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "storage/Archiv.h"
#include "storage/Erstellung.h"
#include "storage/Vorlagendatenbank.h"

namespace {

using namespace varnelo;

const char* const texte[] = {"Buchhaltung", "Rechnungen Eingang", "2024", "Ordner 17 von 40",
                             "Steuerberater Müller & Partner"};

void schreibeArchiv(const std::string& pfad, int schilder, int felder) {
  bench::schreibeDatenbank(pfad, [&](storage::Datenbank& db) {
    storage::erstelleInhaltstabelle(db, felder);
    storage::Ergebnismenge m = db.abfrage("Inhalt_Feld");
    for (int r = 0; r < schilder; ++r) {
      m.anhaengen();
      m.letzteZeile();
      for (int n = 1; n <= felder; ++n) {
        const std::string text = felder == 1 ? "Register " + std::to_string(r % 80 + 1) : texte[n - 1];
        m.schreiben("Text_" + std::to_string(n), text + (n == 4 ? " #" + std::to_string(r + 1) : ""));
        m.schreiben("Type_" + std::to_string(n), "0;0;0;;0; ");
        m.schreiben("Font_" + std::to_string(n), "Arial;0;-16;400;0;0;0;0;");
      }
    }
  });
}

constexpr int qrSchilder = 1000;

void schreibeQrArchiv(const std::string& pfad, const std::string& code) {
  const std::string attribute = storage::attributlisteSchreiben(storage::Feldattribute(0, 0, 1, {}, 0, code));
  bench::schreibeDatenbank(pfad, [&](storage::Datenbank& db) {
    storage::erstelleInhaltstabelle(db, 1);
    storage::Ergebnismenge m = db.abfrage("Inhalt_Feld");
    for (int r = 0; r < qrSchilder; ++r) {
      m.anhaengen();
      m.letzteZeile();
      m.schreiben("Text_1", "https://akten.example/ordner/2026-" + std::to_string(r + 1));
      m.schreiben("Type_1", attribute);
      m.schreiben("Font_1", "Arial;0;-16;400;0;0;0;0;");
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication qt(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "bench_stapeldaten ZIEL INSTALLIERTE_DATEN\n");
    return 2;
  }
  const std::string ziel = std::string(argv[1]) + "/";
  const std::string installiert = std::string(argv[2]) + "/";
  std::filesystem::create_directories(ziel + "Bench");
  bench::schreibeDatenbank(ziel + "Marken.mdb", [](storage::Datenbank& db) {
    db.tabelleErstellen("Marken", {{"Markenname"}, {"Verzeichnis"}, {"Text"}});
    bench::haengeZeileAn(db, "Marken", {{"Markenname", "Bench"}, {"Verzeichnis", "Bench/"}, {"Text", "Bench"}});
  });
  const int boegen[] = {1, 50, 1000};
  bench::schreibeDatenbank(ziel + "Bench/Database.mdb", [&](storage::Datenbank& db) {
    db.tabelleErstellen("Formate", {{"Name"}, {"Bezeichnung"}});
    for (int b : boegen)
      bench::haengeZeileAn(db, "Formate",
                           {{"Name", "B" + std::to_string(b) + ".mdb"}, {"Bezeichnung", "Bench " + std::to_string(b)}});
    bench::haengeZeileAn(db, "Formate", {{"Name", "K6098.mdb"}, {"Bezeichnung", "Bench 6098"}});
    bench::haengeZeileAn(db, "Formate", {{"Name", "BQR.mdb"}, {"Bezeichnung", "Bench QR"}});
    bench::haengeZeileAn(db, "Formate", {{"Name", "BQRT.mdb"}, {"Bezeichnung", "Bench QR als Text"}});
  });
  for (int b : boegen) {
    const schildtyp::Schildtyp f = bench::dreiMalSieben();
    const std::string name = ziel + "Bench/B" + std::to_string(b);
    bench::schreibeDatenbank(name + ".mdb", [&](storage::Datenbank& db) { schildtyp::schreibeFormattabellen(db, f); });
    schreibeArchiv(ziel + "Bench/D_B" + std::to_string(b) + ".mdb", 21 * b, 5);
  }
  schildtyp::Schildtyp qr = bench::dreiMalSieben();
  qr.felder = {
      {platform::Millimeter(2.5), platform::Millimeter(2.5), platform::Millimeter(65), platform::Millimeter(37), 0}};
  for (const char* name : {"BQR", "BQRT"})
    bench::schreibeDatenbank(ziel + "Bench/" + name + ".mdb",
                             [&](storage::Datenbank& db) { schildtyp::schreibeFormattabellen(db, qr); });
  schreibeQrArchiv(ziel + "Bench/D_BQR.mdb", "QR:M");
  schreibeQrArchiv(ziel + "Bench/D_BQRT.mdb", "");
  // KESTRA 6098 as the installed data has it, written here so that every file shares one key.
  const schildtyp::Schildtyp k6098 = schildtyp::leseSchildtyp(installiert + "Kestra/K6098.mdb");
  bench::schreibeDatenbank(ziel + "Bench/K6098.mdb",
                           [&](storage::Datenbank& db) { schildtyp::schreibeFormattabellen(db, k6098); });
  schreibeArchiv(ziel + "Bench/D_K6098.mdb", 80, 1);
  return 0;
}
