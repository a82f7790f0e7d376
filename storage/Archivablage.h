#pragma once
// Where the archive of a data directory lives: in its files (the "D_" and "V_" databases and
// register.mdb) or on a PostgreSQL server named in the installation file. Both homes answer
// the same operations with the same row positions, identities and results; the operations of
// Archiv.h, Archivzeilen.h and Registerstore.h go to the home of the file they name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "storage/Archiv.h"
#include "storage/Registerstore.h"

namespace varnelo::storage {

class Archivablage {
 public:
  virtual ~Archivablage() = default;

  // Inhalt_Feld of an archive or template database.
  virtual bool archivVorhanden(const std::string& datei) = 0;
  // Makes sure the archive exists for labels of that many fields (a file is created).
  virtual void archivAnlegen(const std::string& datei, int feldAnzahl) = 0;
  virtual void schreibeAufkleber(const std::string& datei, std::vector<Archivzeile*>& zeilen) = 0;
  virtual void entferneZeilen(const std::string& datei, std::vector<Archivzeile*>& zeilen) = 0;
  virtual int positionDerKennung(const std::string& datei, long long kennung) = 0;
  virtual bool leseAufkleber(const std::string& datei, int position, int feldAnzahl, Archivzeile& aus,
                             std::vector<bool>& gelesen) = 0;
  virtual int schreibeGespeichertesFeld(const std::string& datei, int feldIndex, int position,
                                        const std::string& text, const Feldattribute& attribute,
                                        const std::string& schriftliste) = 0;
  virtual bool leseGespeichertesFeld(const std::string& datei, int position, int feldIndex,
                                     GespeichertesFeld& aus) = 0;
  virtual bool loescheGespeicherteZeile(const std::string& datei, int position) = 0;
  virtual int loescheGespeicherteKennung(const std::string& datei, long long kennung) = 0;
  virtual void durchlaufeArchivzeilen(const std::string& datei, int felder,
                                      const std::function<bool(GespeicherteZeile&&)>& je) = 0;
  // The number of field columns (Text_n, Type_n, Font_n triples) the archive holds.
  virtual int feldspaltenAnzahl(const std::string& datei) = 0;
  // Every row in natural order with the named columns (Text_n, Type_n, Font_n,
  // Aufkleber_Gruppe, Aufkleber_Vorlage); a column the archive lacks reads as empty.
  virtual std::vector<std::vector<std::string>> leseInhaltspalten(const std::string& datei,
                                                                  const std::vector<std::string>& spalten) = 0;
  virtual bool schreibeGruppenliste(const std::string& datei, int position, const std::string& gruppen) = 0;
  virtual bool leseGruppenliste(const std::string& datei, int position, std::string& gruppen) = 0;
  virtual int haengeVorlageAn(const std::string& vorlagenDatei, const std::string& name) = 0;
  virtual int findeVorlage(const std::string& vorlagenDatei, const std::string& name) = 0;
  virtual int listeVorlagen(const std::string& vorlagenDatei, std::vector<std::string>& liste) = 0;
  virtual bool aktualisiereJahreszahl(const std::string& archivDatei, int position, int feldAnzahl,
                                      bool setzen, const std::string& jahr) = 0;

  // register.mdb
  virtual bool leseRegisterAnzahl(const std::string& datei, const std::string& serie, int& aus) = 0;
  virtual int listeRegisterserien(const std::string& datei, std::vector<std::string>& aus) = 0;
  virtual bool listeRegister(const std::string& datei, const std::string& serie, std::vector<Register>& aus) = 0;
  virtual bool leseRegister(const std::string& datei, const std::string& serie, int r, Register& aus) = 0;
  virtual bool schreibeRegister(const std::string& datei, const std::string& serie, int r,
                                const std::string& von, const std::string& bis) = 0;
  virtual bool fuegeRegisterserieHinzu(const std::string& datei, const std::string& tabelle,
                                       const std::string& serie, int anzahl) = 0;
  virtual void erstelleRegistertabelle(const std::string& datei, const std::string& tabelle, int anzahl,
                                       const std::string& vonMuster, const std::string& bisMuster) = 0;
  virtual bool loescheRegisterserie(const std::string& datei, const std::string& serie) = 0;
  virtual bool hatRegistertabelle(const std::string& datei, const std::string& tabelle) = 0;
};

// The files themselves.
Archivablage& dateiablage();

// The archive files of the data directory go to the server of this libpq connection string
// from now on; an empty string keeps them in the files. Set at start-up from the installation
// file, and by the data directory dialog.
void setzeArchivserver(const std::string& datenVerzeichnis, const std::string& verbindung);
const std::string& archivserver();

// The home of the archive, template or register file.
Archivablage& archivablage(const std::string& datei);
// The home of the data directory's archive on a server (nullptr: the files).
Archivablage* serverablage();

// Which archive a file of the data directory names on the server: its path below the data
// directory, with "/" and in lower case, so that every workstation names it alike. Empty for a
// file that is not an archive, template or register database of the data directory.
std::string archivschluessel(const std::string& datenVerzeichnis, const std::string& datei);

}  // namespace varnelo::storage
