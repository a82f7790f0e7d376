#pragma once
// The archive of a data directory on a PostgreSQL server (tables: Serverschema.h). Each
// operation is one transaction; stores of one archive are serialised on the server, so that
// positions and identities behave as in the files: rows in the order they were appended,
// the identity (Kennung) staying with a row while rows before it are deleted.
#include <mutex>
#include <string>

#include "storage/Archivablage.h"

namespace varnelo::storage {

class Serverablage final : public Archivablage {
 public:
  Serverablage(std::string verbindung, std::string datenVerzeichnis);
  const std::string& verbindung() const { return verbindung_; }
  void setzeDatenVerzeichnis(const std::string& ordner);

  // Stored labels (Serverablage.cpp; the rows as Serverzeile.h reaches them).
  bool archivVorhanden(const std::string& datei) override;
  void archivAnlegen(const std::string& datei, int feldAnzahl) override;
  void schreibeAufkleber(const std::string& datei, std::vector<Archivzeile*>& zeilen) override;
  long long haengeAufkleberAn(const std::string& datei, int feldAnzahl, const Aufkleberlauf& lauf) override;
  void entferneZeilen(const std::string& datei, std::vector<Archivzeile*>& zeilen) override;
  int positionDerKennung(const std::string& datei, long long kennung) override;
  bool leseAufkleber(const std::string& datei, int position, int feldAnzahl, Archivzeile& aus,
                     std::vector<bool>& gelesen) override;
  int schreibeGespeichertesFeld(const std::string& datei, int feldIndex, int position, const std::string& text,
                                const Feldattribute& attribute, const std::string& schriftliste) override;
  bool leseGespeichertesFeld(const std::string& datei, int position, int feldIndex, GespeichertesFeld& aus) override;
  bool loescheGespeicherteZeile(const std::string& datei, int position) override;
  int loescheGespeicherteKennung(const std::string& datei, long long kennung) override;
  void durchlaufeArchivzeilen(const std::string& datei, int felder,
                              const std::function<bool(GespeicherteZeile&&)>& je) override;
  int feldspaltenAnzahl(const std::string& datei) override;
  std::vector<std::vector<std::string>> leseInhaltspalten(const std::string& datei,
                                                          const std::vector<std::string>& spalten) override;
  bool aktualisiereJahreszahl(const std::string& archivDatei, int position, int feldAnzahl, bool setzen,
                              const std::string& jahr) override;

  // Templates and groups (Servervorlagen.cpp).
  bool schreibeGruppenliste(const std::string& datei, int position, const std::string& gruppen) override;
  bool leseGruppenliste(const std::string& datei, int position, std::string& gruppen) override;
  int haengeVorlageAn(const std::string& vorlagenDatei, const std::string& name) override;
  int findeVorlage(const std::string& vorlagenDatei, const std::string& name) override;
  int listeVorlagen(const std::string& vorlagenDatei, std::vector<std::string>& liste) override;

  // Register series (Serverregister.cpp).
  bool leseRegisterAnzahl(const std::string& datei, const std::string& serie, int& aus) override;
  int listeRegisterserien(const std::string& datei, std::vector<std::string>& aus) override;
  bool listeRegister(const std::string& datei, const std::string& serie, std::vector<Register>& aus) override;
  bool leseRegister(const std::string& datei, const std::string& serie, int r, Register& aus) override;
  bool schreibeRegister(const std::string& datei, const std::string& serie, int r, const std::string& von,
                        const std::string& bis) override;
  bool fuegeRegisterserieHinzu(const std::string& datei, const std::string& tabelle, const std::string& serie,
                               int anzahl) override;
  void erstelleRegistertabelle(const std::string& datei, const std::string& tabelle, int anzahl,
                               const std::string& vonMuster, const std::string& bisMuster) override;
  bool loescheRegisterserie(const std::string& datei, const std::string& serie) override;
  bool hatRegistertabelle(const std::string& datei, const std::string& tabelle) override;

  // The archive's name on the server (archivschluessel); throws for a file outside the data
  // directory.
  std::string schluessel(const std::string& datei) const;

 private:
  std::string verbindung_;
  mutable std::mutex sperre_;
  std::string datenVerzeichnis_;
};

}  // namespace varnelo::storage
