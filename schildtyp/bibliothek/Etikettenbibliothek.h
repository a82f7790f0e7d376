#pragma once
// Reading the desktop's label-sheet library: the makers' sheet definitions that Debian's
// glabels-data installs as XML files (*-templates.xml), read at run time.
#include <QString>
#include <QStringList>
#include <vector>

#include "schildtyp/bibliothek/Bibliothekseintrag.h"

namespace varnelo::schildtyp {

struct Etikettenbibliothek {
  std::vector<Bibliothekseintrag> eintraege;
  // One German message for each file that could not be read; the other files are read all the same.
  QStringList fehler;
  // The folder does not exist (the package is not installed).
  bool ordnerFehlt = false;
};

// The library's folder: VARNELO_ETIKETTENBIBLIOTHEK when set, else where glabels-data installs it.
QString etikettenbibliothekOrdner();

// Every *-templates.xml of the folder (default: etikettenbibliothekOrdner()), in name order.
Etikettenbibliothek leseEtikettenbibliothek(const QString& ordner = {});
// The given files only, a sheet's equiv resolved among them.
Etikettenbibliothek leseBibliotheksdateien(const QStringList& dateien);

// Entries whose maker, part or description hold every word of the search (without regard to
// case): "Zweckform 4760" finds maker Zweckform, part 4760. Entries matched by maker and part
// alone come first; an empty search lists everything.
std::vector<const Bibliothekseintrag*> sucheEintraege(const Etikettenbibliothek& bibliothek, const QString& suche);

// The entry of that part (without regard to case); among several, the one of the maker when one
// is given, else the first. Nothing when there is none.
const Bibliothekseintrag* findeTeil(const Etikettenbibliothek& bibliothek, const QString& teil,
                                    const QString& marke = {});

}  // namespace varnelo::schildtyp
