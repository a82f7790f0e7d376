#pragma once
// Creation of the database files that the label program writes itself (a label type's format
// database is written by schildtyp/model through erstelleDatenbankdatei).
#include <functional>
#include <string>
#include <vector>

#include "storage/Datenbank.h"

namespace varnelo::storage {

// The columns of Inhalt_Feld for labels of feldAnzahl fields: Text_n, Type_n, Font_n for
// n = 1 .. feldAnzahl, then Aufkleber_Gruppe and Aufkleber_Vorlage. The one layout of an
// archive or template table, for the program and for installed data.
std::vector<Textspalte> inhaltFeldSpalten(int feldAnzahl);
void erstelleInhaltstabelle(Datenbank& db, int feldAnzahl);

// How erstelleDatenbankdatei puts the finished file in place: Neu never replaces a file of that
// name, Ersetzen replaces it in one step.
enum class Einsetzen { Neu, Ersetzen };

// A new database file protected by the database password, filled by `fuellen` in one commit.
// It is built under a name of its own and put in place only when complete, so another
// workstation never opens it half-built; on any error nothing is left behind. With Neu, when
// the file exists already (someone else created it first) theirs is kept and this returns false.
bool erstelleDatenbankdatei(const std::string& pfad, const std::function<void(Datenbank&)>& fuellen,
                            Einsetzen einsetzen = Einsetzen::Neu);

// A new archive database with an empty Inhalt_Feld, protected by the database password. The
// file appears complete or not at all, so another workstation never opens it half-built. When
// someone else created it first, theirs is kept and this returns false.
bool erstelleArchivdatenbank(const std::string& pfad, int feldAnzahl);

// Table Marken with the default brands Kestra and Zweckform; the file gets no password.
void erstelleMarkendatenbank(const std::string& pfad);

}  // namespace varnelo::storage
