#pragma once
// Writing one sheet in the form of the label-sheet library, so that a sheet measured once can be
// shared, read again and used by other label programs.
#include <QByteArray>
#include <QString>

#include "schildtyp/bibliothek/Bibliothekseintrag.h"

namespace varnelo::schildtyp {

// The file's text: one Template with its Label-rectangle and its Layouts, every length in mm;
// a named paper by its name, another one as "Other" with its width and height.
QByteArray alsBibliotheksdatei(const Bibliothekseintrag& eintrag);

// Writes the file whole or not at all (a temporary file beside it, renamed when complete);
// false with a German message in fehler.
bool schreibeBibliotheksdatei(const QString& pfad, const Bibliothekseintrag& eintrag, QString& fehler);

}  // namespace varnelo::schildtyp
