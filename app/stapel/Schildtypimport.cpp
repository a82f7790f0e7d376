/*
 * Creates a label type from one part of a library file. pruefe turns the options into auftrag_,
 * and ausfuehren sets up the data directory before it calls importiereSchildtyp. That function
 * reads the file, looks up the part, converts it and only then stores the type, so failures in the
 * file or the part end the run before the database is touched.
 */
#include "app/stapel/Schildtypimport.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app/stapel/Stapelausgabe.h"
#include "editor/model/Anwendungszustand.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "schildtyp/bibliothek/Bibliothekstyp.h"
#include "schildtyp/bibliothek/Etikettenbibliothek.h"
#include "schildtyp/model/Eigenerschildtyp.h"
#include "storage/Datenbank.h"

namespace varnelo::app {

namespace tn = platform::textnummer;

int importiereSchildtyp(const Schildtypimport& auftrag, const std::string& daten) {
  const QString datei = QString::fromStdString(auftrag.datei);
  // The reader takes a list of files and gets just one here; one reported error is enough to stop,
  // and several are shown on separate lines.
  const schildtyp::Etikettenbibliothek bibliothek = schildtyp::leseBibliotheksdateien({datei});
  if (!bibliothek.fehler.isEmpty()) return meldeFehler(bibliothek.fehler.join(QLatin1Char('\n')));
  const QString teil = QString::fromStdString(auftrag.teil);
  // The entry is a pointer obtained from bibliothek and used down to the storing call, so
  // bibliothek must stay alive as long.
  const schildtyp::Bibliothekseintrag* eintrag =
      schildtyp::findeTeil(bibliothek, teil, QString::fromStdString(auftrag.marke));
  // Both values go into one arg call, so a "%2" within the file name is not taken for the place of
  // the part.
  if (!eintrag) return meldeFehler(platform::zeichenkette(tn::TeilNichtInDatei).arg(datei, teil));
  QString meldung;
  const std::optional<schildtyp::Schildtyp> typ = schildtyp::schildtypAus(*eintrag, auftrag.felder, meldung);
  if (!typ) return meldeFehler(meldung);
  // The maker steps in only after the lookup; findeTeil was given the brand as typed, even when
  // empty.
  const std::string marke = auftrag.marke.empty() ? eintrag->marke.toStdString() : auftrag.marke;
  try {
    const schildtyp::Schildtypergebnis ergebnis = schildtyp::legeSchildtypAn(
        daten, marke, schildtyp::bezeichnungAus(*eintrag).toStdString(), eintrag->teil.toStdString(), *typ);
    // Storing can fail in two ways: a refusal comes back in the result, a database error as an
    // exception.
    if (!ergebnis.ok()) return meldeFehler(QString::fromStdString(ergebnis.meldung));
    ausgeben(QString::fromStdString(ergebnis.bezeichnung));
  } catch (const storage::Datenbankfehler& f) {
    return meldeFehler(platform::zeichenkette(tn::SchildtypNichtAngelegt).arg(QString::fromUtf8(f.what())));
  }
  return 0;
}

std::vector<Aufrufoption> Schildtypimportaufruf::optionen() const {
  return {{.name = "--schildtyp-import", .pfad = true}, {.name = "--teil"}, {.name = "--brand"}, {.name = "--felder"}};
}

std::optional<QString> Schildtypimportaufruf::pruefe(const Aufrufwerte& werte) {
  if (auto fremd = fremdeOption(werte)) return fremd;
  if (auto fehlt = fehlendeOption(werte, {"--schildtyp-import", "--teil"})) return fehlt;
  // The final 1 is the field count that holds when --felder is absent.
  auftrag_ = {wert(werte, "--schildtyp-import"), wert(werte, "--teil"), wert(werte, "--brand"), 1};
  if (werte.count("--felder")) {
    const std::string n = wert(werte, "--felder");
    // At most two digits, which also keeps stoi from overflowing. "12" gives 12 and "07" gives 7;
    // "", "1a", "-1" and "100" become 0 and fail the range test below, as "56" does.
    const bool zahl = !n.empty() && n.size() <= 2 && std::all_of(n.begin(), n.end(), ::isdigit);
    auftrag_.felder = zahl ? std::stoi(n) : 0;
    if (auftrag_.felder < 1 || auftrag_.felder > 55) return text(tn::FelderAnzahlUngueltig, n);
  }
  return std::nullopt;
}

int Schildtypimportaufruf::ausfuehren(int argc, char** argv, editor::Anwendungszustand& app) {
  // This computer's settings as the window finds them (the archive's place among them).
  editor::richteDatenVerzeichnisEin(app, app.datenVerzeichnis, editor::Computerordner::Lesen);
  // Nothing is drawn: neither a platform nor fonts are needed.
  QCoreApplication qt(argc, argv);
  return importiereSchildtyp(auftrag_, app.datenVerzeichnis);
}

}  // namespace varnelo::app
