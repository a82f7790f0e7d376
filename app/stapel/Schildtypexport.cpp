/*
 * Writes one stored label type to a library file. pruefe collects type, file and brand into
 * auftrag_; ausfuehren sets up the data directory and passes both to exportiereSchildtyp, which
 * finds the type, reads it, converts it to a library entry and writes that. Each step runs only if
 * the one before succeeded, and the first failure supplies the message and exit code 1.
 */
#include "app/stapel/Schildtypexport.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>

#include "app/stapel/Stapelausgabe.h"
#include "editor/model/Anwendungszustand.h"
#include "editor/model/Schildtypsuche.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "schildtyp/bibliothek/Bibliotheksdatei.h"
#include "schildtyp/bibliothek/Bibliothekstyp.h"
#include "schildtyp/model/Schildtyp.h"
#include "storage/Datenbank.h"

namespace varnelo::app {

namespace tn = platform::textnummer;

int exportiereSchildtyp(const Schildtypexport& auftrag, const std::string& daten) {
  const QString name = QString::fromStdString(auftrag.schildtyp);
  // Only database errors are turned into a message here; other exceptions leave the function.
  try {
    const editor::Schildtypfund fund = editor::findeSchildtypDatei(daten, auftrag.marke, auftrag.schildtyp);
    if (!fund.ok) return meldeFehler(fund.meldung);
    const schildtyp::Schildtyp typ = schildtyp::leseSchildtyp(fund.format);
    // Filled by whichever of the next two steps fails, and read only then.
    QString meldung;
    const std::optional<schildtyp::Bibliothekseintrag> eintrag =
        schildtyp::bibliothekseintragAus(typ, QString::fromStdString(auftrag.marke), name, meldung);
    if (!eintrag) return meldeFehler(meldung);
    // The write comes last, so a type that cannot be found or converted never reaches the target
    // file.
    if (!schildtyp::schreibeBibliotheksdatei(QString::fromStdString(auftrag.datei), *eintrag, meldung))
      return meldeFehler(meldung);
  } catch (const storage::Datenbankfehler& f) {
    return meldeFehler(platform::zeichenkette(tn::FormatdatenbankDesTypsUnlesbar, name) + QLatin1Char(' ') +
                  QString::fromUtf8(f.what()));
  }
  return 0;
}

std::vector<Aufrufoption> Schildtypexportaufruf::optionen() const {
  return {{.name = "--schildtyp-export",
           .pfad = true,
           .zweiterWert = "--schildtyp-export-datei",
           .ohneZweitenWert = tn::ExportBrauchtZweiWerte},
          {.name = "--brand"}};
}

std::optional<QString> Schildtypexportaufruf::pruefe(const Aufrufwerte& werte) {
  if (auto fremd = fremdeOption(werte)) return fremd;
  if (auto fehlt = fehlendeOption(werte, {"--schildtyp-export", "--brand"})) return fehlt;
  // The second value of --schildtyp-export is stored under a name of its own and needs its own
  // test for being empty.
  if (wert(werte, "--schildtyp-export-datei").empty()) return platform::zeichenkette(tn::ExportBrauchtZweiWerte);
  // Filled by position: type, file, brand. All three are strings, so a changed field order would
  // still compile.
  auftrag_ = {wert(werte, "--schildtyp-export"), wert(werte, "--schildtyp-export-datei"), wert(werte, "--brand")};
  return std::nullopt;
}

int Schildtypexportaufruf::ausfuehren(int argc, char** argv, editor::Anwendungszustand& app) {
  editor::richteDatenVerzeichnisEin(app, app.datenVerzeichnis, editor::Computerordner::Lesen);
  // Nothing is drawn: neither a platform nor fonts are needed.
  QCoreApplication qt(argc, argv);
  return exportiereSchildtyp(auftrag_, app.datenVerzeichnis);
}

}  // namespace varnelo::app
