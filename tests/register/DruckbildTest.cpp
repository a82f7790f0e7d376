// The copies of a register-series label drawn onto a PDF page at consecutive positions with
// the one label drawing, read back with pdftotext: each position shows its own register.
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>

#include "Registerdaten.h"
#include "editor/zeichnung/Aufkleberzeichnung.h"
#include "register/model/Registerserie.h"
#include "storage/Archivablage.h"
#include "storage/Registerstore.h"

namespace varnelo::test {
namespace {

// Every copy of the label one below the other on A4 (positions 11 mm apart), read back: the
// series field writes the series name into its marker and then its text, so the page text
// split at the name gives the register text of each position, top to bottom.
QStringList gedruckt(const std::string& registerDatei, const editor::AufkleberEintrag& schild, const std::string& pdf) {
  {
    QPdfWriter schreiber(QString::fromStdString(pdf));
    schreiber.setPageSize(QPageSize(QPageSize::A4));
    schreiber.setPageMargins(QMarginsF(0, 0, 0, 0));
    schreiber.setResolution(300);
    QPainter maler(&schreiber);
    const double s = schreiber.resolution() / 25.4;
    const auto kopien = registerserie::registerKopien(registerDatei, schild);
    for (std::size_t k = 0; k < kopien.size(); ++k)
      zeichneAufkleber(maler, kopien[k], static_cast<int>(k), 10, 5 + 11.0 * static_cast<double>(k), s);
  }
  QProcess leser;
  leser.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
  EXPECT_TRUE(leser.waitForFinished(30000));
  const QString seite = QString::fromUtf8(leser.readAllStandardOutput()).simplified();
  QStringList texte = seite.split(QString::fromStdString(schild.Felder[0].Serie), Qt::SkipEmptyParts);
  for (QString& t : texte) t = t.trimmed();
  return texte;
}

// One line per label: a single series field, 10 mm high.
editor::AufkleberEintrag druckschild(const std::string& serie, const std::string& text) {
  editor::AufkleberEintrag schild = schildMitSerie(0, serie, text);
  schild.FeldAnzahl = 1;
  schild.H = 10;
  editor::FeldEintrag& f = schild.Felder[0];
  f.Y = 1, f.H = 8;
  f.Schrift.name = "DejaVu Sans";
  return schild;
}

using Druckbild = Registerdaten;

TEST_F(Druckbild, ZwoelfteiligeSerieAufZwoelfPositionen) {
  EXPECT_EQ(gedruckt(datei(), druckschild("Registerserien,12-teilig", "Aa - Bn"), daten_ + "12.pdf"),
            (QStringList{"Aa - Bn", "Boa - Dz", "Ea - Fz", "Ga - Hd", "Hea - Jz", "Kaa - Kz", "Laa - Mn", "Mo - Qu",
                         "Ra - Sz", "Schaa - Schz", "Sta - Vz", "Waa - Zz"}));
}

TEST_F(Druckbild, ZahlenserieUndGeloeschteSerie) {
  QStringList zahlen;
  for (int i = 1; i <= 25; ++i) zahlen << QString::number(i);
  EXPECT_EQ(gedruckt(datei(), druckschild("Registerserien,1-25", "1"), daten_ + "25.pdf"), zahlen);

  storage::archivablage(datei()).loescheRegisterserie(datei(), "Registerserien,6-teilig");
  EXPECT_EQ(gedruckt(datei(), druckschild("Registerserien,6-teilig", "Aa - Dz"), daten_ + "weg.pdf"),
            QStringList{"Aa - Dz"});
}

}  // namespace
}  // namespace varnelo::test
