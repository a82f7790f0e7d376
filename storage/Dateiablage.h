/*
 * Declares the archive's file operations as free functions on labels, single stored fields,
 * templates and register series. Each call names its file by path, and no handle or cursor passes
 * from one call to the next. Rows are addressed by position, which shifts when an earlier row is
 * deleted, or by kennung, which does not. The notes below follow the Dateiablage methods of the
 * same names.
 */
#pragma once
// The operations of the archive in its files, behind Archivablage (see there).
#include <functional>
#include <string>
#include <vector>

#include "storage/Archiv.h"
#include "storage/Registerstore.h"

namespace varnelo::storage::dateien {

// Each label has its own savepoint: if the third of five fails with a Datenbankfehler, the first
// two are committed and their objects updated, the last three stay as they were, and the error is
// thrown afterwards.
void schreibeAufkleber(const std::string& datei, std::vector<Archivzeile*>& zeilen);
// A row that no longer matches the label's stand is kept and marked konflikt, with its present
// fields in fremd. Otherwise the label ends with position -1 and kennung 0.
void entferneZeilen(const std::string& datei, std::vector<Archivzeile*>& zeilen);
int positionDerKennung(const std::string& datei, long long kennung);
// False in gelesen marks a field with none of its three columns in the archive; its entry in
// aus.felder is not filled.
bool leseAufkleber(const std::string& datei, int position, int feldAnzahl, Archivzeile& aus,
                   std::vector<bool>& gelesen);
int schreibeGespeichertesFeld(const std::string& datei, int feldIndex, int position, const std::string& text,
                              const Feldattribute& attribute, const std::string& schriftliste);
bool leseGespeichertesFeld(const std::string& datei, int position, int feldIndex, GespeichertesFeld& aus);
bool loescheGespeicherteZeile(const std::string& datei, int position);
// Returns the position the row had before it was deleted, or -1 if there was nothing to delete.
int loescheGespeicherteKennung(const std::string& datei, long long kennung);
void durchlaufeArchivzeilen(const std::string& datei, int felder,
                            const std::function<bool(GespeicherteZeile&&)>& je);
int findeVorlage(const std::string& vorlagenDatei, const std::string& name);
int listeVorlagen(const std::string& vorlagenDatei, std::vector<std::string>& liste);
bool schreibeGruppenliste(const std::string& datei, int position, const std::string& gruppen);
bool leseGruppenliste(const std::string& datei, int position, std::string& gruppen);
int haengeVorlageAn(const std::string& vorlagenDatei, const std::string& name);
bool aktualisiereJahreszahl(const std::string& archivDatei, int position, int feldAnzahl, bool setzen,
                            const std::string& jahr);

bool leseRegisterAnzahl(const std::string& datei, const std::string& serie, int& aus);
int listeRegisterserien(const std::string& datei, std::vector<std::string>& aus);
bool listeRegister(const std::string& datei, const std::string& serie, std::vector<Register>& aus);
bool leseRegister(const std::string& datei, const std::string& serie, int r, Register& aus);
bool schreibeRegister(const std::string& datei, const std::string& serie, int r, const std::string& von,
                      const std::string& bis);
bool fuegeRegisterserieHinzu(const std::string& datei, const std::string& tabelle, const std::string& serie,
                             int anzahl);
void erstelleRegistertabelle(const std::string& datei, const std::string& tabelle, int anzahl,
                             const std::string& vonMuster, const std::string& bisMuster);
bool loescheRegisterserie(const std::string& datei, const std::string& serie);
bool hatRegistertabelle(const std::string& datei, const std::string& tabelle);

}  // namespace varnelo::storage::dateien
