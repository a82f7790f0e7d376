#pragma once
// "SETUP.INI" of the installation medium: every key with its default, and the update stamp.
#include <string>

#include "setup/kern/Produkt.h"

namespace varnelo::setup {

class Setupkonfiguration {
 public:
  // medienOrdner ends with "/".
  Setupkonfiguration(std::string medienOrdner, Produktzeile produkt);

  const std::string& medienOrdner() const { return medium_; }
  const Produktzeile& produkt() const { return produkt_; }
  // The file (found without regard to letter case) and whether it exists.
  std::string datei() const;
  bool vorhanden() const;

  // A key of at most 255 characters.
  std::string lesen(const std::string& abschnitt, const std::string& schluessel, const std::string& vorgabe) const;

  bool oeffnetStartseite() const;       // START / CD begins with "1"
  std::string hintergrundBild() const;  // BACK / Path, as a path on the medium
  std::string zielOrdner() const;       // Version / Path; from the package the user's config folder
  std::string gruppe() const;           // Version / Gruppe
  std::string desktopName() const;      // Version / Desktop
  long dateiAnzahl() const;             // EXE / Anz; -1: count the files on the medium
  bool videoHilfe() const;              // VideoHilfe / INI is 1
  std::string datenbankSeite() const;   // DB / HP
  // The password of the picture archive: BilderZip / Passwort, by default the one the
  // media are built with.
  std::string archivPasswort() const;

  // The values that name a path or a password are never used cut: the message for the first one
  // longer than 255 characters, which setup refuses to run with; empty when all fit.
  std::string zuLang() const;

  // The modification time of the file as local time, "%y%m%d%H%M".
  std::string aktualisierungsStempel() const;

  // A path of the medium given as the file names it ("EXE\Aufruf.bmp"), found without regard
  // to letter case.
  std::string medienPfad(const std::string& relativ) const;

  // Setup started from the Debian package (its own folder holds the package's marker): the
  // package has installed the programs, and a copy of them would be reached by no update or
  // removal of the package. Such a setup copies no programs; it sets up what the package
  // does not (a shared data folder, the menu entries) around the packaged ones.
  bool ausPaket() const { return !paketProgramme_.empty(); }
  // The folder of the packaged programs (empty unless ausPaket).
  const std::string& paketProgramme() const { return paketProgramme_; }
  // Where a file of the medium's "EXE" folder is installed: below zielOrdner, or for the
  // package the packaged file the medium links to.
  std::string installierteDatei(const std::string& zielOrdner, const std::string& datei) const;
  // The installed data folder and the folder of the help files, the sources of the server
  // pages' copies.
  std::string installierteDaten(const std::string& zielOrdner) const;
  std::string installierteHilfe(const std::string& zielOrdner) const;

 private:
  std::string medium_;
  Produktzeile produkt_;
  std::string paketProgramme_;
};

}  // namespace varnelo::setup
