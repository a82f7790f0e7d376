#include "app/stapel/Schildtypimport.h"

#include <QString>
#include <cstdio>

#include "platform/programmtexte/Zeichenketten.h"
#include "schildtyp/bibliothek/Bibliothekstyp.h"
#include "schildtyp/bibliothek/Etikettenbibliothek.h"
#include "schildtyp/model/Eigenerschildtyp.h"
#include "storage/Datenbank.h"

namespace varnelo::app {

namespace {
int fehler(const QString& meldung) {
  std::fprintf(stderr, "%s\n", meldung.toUtf8().constData());
  return 1;
}
}  // namespace

int importiereSchildtyp(const Schildtypimport& auftrag, const std::string& daten) {
  const QString datei = QString::fromStdString(auftrag.datei);
  const schildtyp::Etikettenbibliothek bibliothek = schildtyp::leseBibliotheksdateien({datei});
  if (!bibliothek.fehler.isEmpty()) return fehler(bibliothek.fehler.join(QLatin1Char('\n')));
  const QString teil = QString::fromStdString(auftrag.teil);
  const schildtyp::Bibliothekseintrag* eintrag =
      schildtyp::findeTeil(bibliothek, teil, QString::fromStdString(auftrag.marke));
  if (!eintrag) return fehler(platform::zeichenkette(4430).arg(datei, teil));
  QString meldung;
  const std::optional<schildtyp::Schildtyp> typ = schildtyp::schildtypAus(*eintrag, auftrag.felder, meldung);
  if (!typ) return fehler(meldung);
  const std::string marke = auftrag.marke.empty() ? eintrag->marke.toStdString() : auftrag.marke;
  try {
    const schildtyp::Schildtypergebnis ergebnis = schildtyp::legeSchildtypAn(
        daten, marke, schildtyp::bezeichnungAus(*eintrag).toStdString(), eintrag->teil.toStdString(), *typ);
    if (!ergebnis.ok()) return fehler(QString::fromStdString(ergebnis.meldung));
    std::printf("%s\n", ergebnis.bezeichnung.c_str());
  } catch (const storage::Datenbankfehler& f) {
    return fehler(platform::zeichenkette(4431).arg(QString::fromUtf8(f.what())));
  }
  return 0;
}

}  // namespace varnelo::app
