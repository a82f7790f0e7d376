#include "app/stapel/Schildtypexport.h"

#include <QString>
#include <cstdio>

#include "editor/model/Schildtypsuche.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "schildtyp/bibliothek/Bibliotheksdatei.h"
#include "schildtyp/bibliothek/Bibliothekstyp.h"
#include "schildtyp/model/Schildtyp.h"
#include "storage/Datenbank.h"

namespace varnelo::app {

namespace {
int fehler(const QString& meldung) {
  std::fprintf(stderr, "%s\n", meldung.toUtf8().constData());
  return 1;
}
}  // namespace

int exportiereSchildtyp(const Schildtypexport& auftrag, const std::string& daten) {
  const QString name = QString::fromStdString(auftrag.schildtyp);
  try {
    const editor::Schildtypfund fund = editor::findeSchildtypDatei(daten, auftrag.marke, auftrag.schildtyp);
    if (!fund.ok) return fehler(fund.meldung);
    const schildtyp::Schildtyp typ = schildtyp::leseSchildtyp(fund.format);
    QString meldung;
    const std::optional<schildtyp::Bibliothekseintrag> eintrag =
        schildtyp::bibliothekseintragAus(typ, QString::fromStdString(auftrag.marke), name, meldung);
    if (!eintrag) return fehler(meldung);
    if (!schildtyp::schreibeBibliotheksdatei(QString::fromStdString(auftrag.datei), *eintrag, meldung))
      return fehler(meldung);
  } catch (const storage::Datenbankfehler& f) {
    return fehler(platform::zeichenkette(4150, name) + QLatin1Char(' ') + QString::fromUtf8(f.what()));
  }
  return 0;
}

}  // namespace varnelo::app
