// Writes the lists that bench/editor/listenimport.sh imports: a header and ZEILEN rows of five columns of
// office text (names with umlauts, a department, a year, a shelf, a note with a separator in
// quotes) as a Windows-1252 text list with ";", an OpenDocument sheet and an Excel workbook.
// Call: bench_listendaten ZIELORDNER ZEILEN
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/editor/Listendateien.h"

int main(int argc, char** argv) {
  using namespace varnelo::test;
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: bench_listendaten ZIELORDNER ZEILEN\n");
    return 2;
  }
  QCoreApplication qt(argc, argv);
  const std::string ziel = std::string(argv[1]) + "/";
  const int anzahl = std::atoi(argv[2]);
  Zeilen zeilen = {{QStringLiteral("Name"), QStringLiteral("Abteilung"), QStringLiteral("Jahr"),
                    QStringLiteral("Schrank"), QStringLiteral("Notiz")}};
  QString text = QStringLiteral("Name;Abteilung;Jahr;Schrank;Notiz\r\n");
  for (int n = 1; n <= anzahl; ++n) {
    const std::vector<QString> zeile = {
        QStringLiteral("Müßiggang %1").arg(n), QStringLiteral("Buchhaltung %1").arg(n % 12),
        QStringLiteral("20%1").arg(10 + n % 16), QStringLiteral("Schrank %1").arg(n % 40),
        QStringLiteral("Ablage; Fach %1").arg(n % 7)};
    zeilen.push_back(zeile);
    text += zeile[0] + u';' + zeile[1] + u';' + zeile[2] + u';' + zeile[3] + QStringLiteral(";\"") + zeile[4] +
            QStringLiteral("\"\r\n");
  }
  schreibeTextliste(ziel + "liste.csv", text, Kodierung::Windows1252);
  // The sheet's rows without the empty cell to the sheet's last column that the tests' writer
  // gives every row: as an office writes a list, and a million rows stay within the limit of
  // an unpacked part.
  const std::string inhalt = odsInhalt(zeilen);
  const std::string zellenBisZumRand = "<table:table-cell table:number-columns-repeated=\"16381\"/>";
  std::string schlank;
  schlank.reserve(inhalt.size());
  for (std::size_t ab = 0;;) {
    const std::size_t bei = inhalt.find(zellenBisZumRand, ab);
    schlank.append(inhalt, ab, bei == std::string::npos ? std::string::npos : bei - ab);
    if (bei == std::string::npos) break;
    ab = bei + zellenBisZumRand.size();
  }
  schreibeOds(ziel + "liste.ods", schlank);
  schreibeXlsx(ziel + "liste.xlsx", zeilen);
  return 0;
}
