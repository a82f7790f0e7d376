// The batch print of labels that share one picture, as a whole process, with its peak resident
// size: 20 labels with one 7000 x 7000 JPEG photo, 100 labels with one 3000 x 2000 PNG logo, and
// the same with a fifth of the labels. The peak should not grow with the number of labels. And
// one label whose picture file is 1 GB that starts like a BMP and is none: it must not be read.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include "bench/support/Benchmarkstart.h"
#include "schildtyp/model/Bogenbeschreibung.h"

#include "Stapellauf.h"
#include "storage/Datenbank.h"
#include "storage/Erstellung.h"
#include "storage/Passwort.h"

namespace {

using namespace varnelo;
using varnelo::platform::operator""_mm;

struct Bildtyp {
  const char* name;  // label type and file name
  const char* bild;
  int breite, hoehe, schilder;
};
constexpr Bildtyp typen[] = {{"Foto20", "foto.jpg", 7000, 7000, 20},
                             {"Foto4", "foto.jpg", 7000, 7000, 4},
                             {"Logo100", "logo.png", 3000, 2000, 100},
                             {"Logo20", "logo.png", 3000, 2000, 20},
                             {"Riesig", "riesig.bmp", 0, 0, 1}};

void schreibeBild(const std::string& pfad, int breite, int hoehe) {
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  QPainter maler(&bild);
  QLinearGradient verlauf(0, 0, breite, hoehe);
  verlauf.setColorAt(0, Qt::darkBlue);
  verlauf.setColorAt(1, Qt::yellow);
  maler.fillRect(bild.rect(), verlauf);
  maler.setPen(QPen(Qt::red, breite / 50));
  maler.drawEllipse(bild.rect().adjusted(breite / 10, hoehe / 10, -breite / 10, -hoehe / 10));
  maler.end();
  bild.save(QString::fromStdString(pfad));
}

struct Daten {
  QTemporaryDir ordner;
  std::string daten = ordner.path().toStdString() + "/";

  Daten() {
    std::filesystem::create_directories(daten + "Bench");
    schreibeBild(daten + "foto.jpg", 7000, 7000);
    schreibeBild(daten + "logo.png", 3000, 2000);
    {
      std::ofstream riesig(daten + "riesig.bmp", std::ios::binary);
      riesig << "BM";
    }
    std::filesystem::resize_file(daten + "riesig.bmp", 1ULL << 30);  // sparse: no disk space
    bench::schreibeDatenbank(daten + "Marken.mdb", [](storage::Datenbank& db) {
      db.tabelleErstellen("Marken", {{"Markenname"}, {"Verzeichnis"}, {"Text"}});
      bench::haengeZeileAn(db, "Marken", {{"Markenname", "Bench"}, {"Verzeichnis", "Bench/"}, {"Text", "Bench"}});
    });
    bench::schreibeDatenbank(daten + "Bench/Database.mdb", [](storage::Datenbank& db) {
      db.tabelleErstellen("Formate", {{"Name"}, {"Bezeichnung"}});
      for (const Bildtyp& t : typen)
        bench::haengeZeileAn(db, "Formate", {{"Name", std::string(t.name) + ".mdb"}, {"Bezeichnung", t.name}});
    });
    for (const Bildtyp& t : typen) {
      // An A4 format of 3 x 7 labels 70 x 42.3 mm: a picture box and a text field each.
      schildtyp::Schildtyp f;
      f.ausrichtung = 1;
      f.breite = 210_mm;
      f.hoehe = 297_mm;
      f.name = t.name;
      for (int i = 0; i < 21; ++i)
        f.aufkleber.push_back({varnelo::platform::Millimeter((i % 3) * 70.0),
                               varnelo::platform::Millimeter(0.4 + (i / 3) * 42.3), 70_mm, 42.3_mm});
      f.felder.push_back({2.5_mm, 2.5_mm, 40_mm, 30_mm, 0});
      f.felder.push_back({2.5_mm, 34_mm, 65_mm, 7_mm, 0});
      bench::schreibeDatenbank(daten + "Bench/" + t.name + ".mdb",
                               [&](storage::Datenbank& db) { schildtyp::schreibeFormattabellen(db, f); });
      bench::schreibeDatenbank(daten + "Bench/D_" + t.name + ".mdb", [&](storage::Datenbank& db) {
        storage::erstelleInhaltstabelle(db, 2);
        for (int r = 0; r < t.schilder; ++r)
          bench::haengeZeileAn(db, "Inhalt_Feld",
                               {{"Text_1", daten + t.bild},
                                {"Type_1", "1;0;0;;0; "},
                                {"Font_1", ""},
                                {"Text_2", "Ordner " + std::to_string(r + 1)},
                                {"Type_2", "0;0;0;;0; "},
                                {"Font_2", "Arial;0;-16;400;0;0;0;0;"}});
      });
    }
  }
};

Daten& daten() {
  static Daten d;
  return d;
}

// The whole program: start, read the stored labels, decode and draw their pictures, exit.
void BM_StapeldruckBilder(benchmark::State& state) {
  Daten& d = daten();
  const Bildtyp& t = typen[state.range(0)];
  state.SetLabel(t.name);
  const std::string pdf = d.daten + "stapel.pdf";
  long spitze = 0;
  for (auto _ : state) {
    const std::optional<long> kib = bench::stapeldruckSpitze(VARNELO_PROGRAMM, pdf, "Bench", t.name, d.daten);
    if (!kib) state.SkipWithError("batch print failed");
    spitze = std::max(spitze, kib.value_or(0));
  }
  state.counters["Spitze_MiB"] = static_cast<double>(spitze) / 1024.0;
  state.counters["PDF_MiB"] = static_cast<double>(std::filesystem::file_size(pdf)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_StapeldruckBilder)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return varnelo::bench::laufeBenchmarks<QGuiApplication>(argc, argv); }
