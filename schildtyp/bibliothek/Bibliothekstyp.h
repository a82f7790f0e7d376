#pragma once
// Between the label-sheet library and our label types: a type made of a library sheet (every
// Layout's grid laid out into positions, text fields stacked over each label), and a library
// sheet made of a type (its positions gathered into grids again), for the command line and the
// designer alike.
#include <QString>
#include <optional>

#include "schildtyp/bibliothek/Bibliothekseintrag.h"
#include "schildtyp/model/Schildtyp.h"

namespace varnelo::schildtyp {

// The label type of the sheet: its labels in reading order (top to bottom, left to right),
// `felder` text fields stacked over each label's height. Nothing, with a German message in
// fehler, for a sheet the library lists as unusable (not rectangular, no grid). Whether the
// type can be printed as it stands is pruefeSchildtyp's to say.
std::optional<Schildtyp> schildtypAus(const Bibliothekseintrag& eintrag, int felder, QString& fehler);
// The display name a type made of the sheet takes: maker and part, "Zweckform 4760".
QString bezeichnungAus(const Bibliothekseintrag& eintrag);

// The type as a library sheet of the maker `marke`, its part the type's article number (else
// its name). Nothing, with a German message, for a type whose labels differ in size.
std::optional<Bibliothekseintrag> bibliothekseintragAus(const Schildtyp& typ, const QString& marke,
                                                        const QString& beschreibung, QString& fehler);

}  // namespace varnelo::schildtyp
