#pragma once
// Row operations on Inhalt_Feld of the archive dialogs: a label's group list, the template
// rows and the first year field of a stored label.
// Every call opens its file for that call only; false = 0 (empty table), engine errors throw.
#include <string>

namespace varnelo::storage {

// Aufkleber_Gruppe of row p; the file is taken alone for both, as other writers of the row
// must not interleave.
bool schreibeGruppenliste(const std::string& datei, int position, const std::string& gruppen);
bool leseGruppenliste(const std::string& datei, int position, std::string& gruppen);

// Appends a row whose Aufkleber_Vorlage is the name; returns its position.
int haengeVorlageAn(const std::string& vorlagenDatei, const std::string& name);

// The part of a Type_n value before its first ";" read as a number: the field's kind; for a
// field shown as a code, the kind of the field behind the code (a year field stays 2).
int feldtypAusAttributen(const std::string& typWert);
constexpr int feldtypJahreszahl = 2;

// The year update of one stored label: the first of Type_1..Type_n that is a year field gets
// its Text either the leading number + 1 (without leading zeros) or, with setzen, the given
// text unchanged. Only that one column is written. False when the table is empty or the
// label has no year field.
bool aktualisiereJahreszahl(const std::string& archivDatei, int position, int feldAnzahl,
                            bool setzen, const std::string& jahr);

}  // namespace varnelo::storage
