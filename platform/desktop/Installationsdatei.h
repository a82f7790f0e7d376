#pragma once
// The installation file "inst.ini": setup writes it into the folder it installs to, and the
// label program reads it at start-up and writes the data directory the user chooses.
//   [Path]      PRG       the program folder, with a trailing "/"
//   [Daten]     Path      the data directory, a network path in its network form
//                         "\\computer\share\..." so that every computer reads the same value
//   [CHM]       Path      the help folder, in the same form
//   [Datenbank] Passwort  the password of the label databases, when it is not the built-in one
//   [Archiv]    Server    in the data directory's own "inst.ini": the libpq connection string of
//                         the server that holds its archive (never a password); none: the files
#include <string>

namespace varnelo::platform {

inline constexpr const char* installationsDateiname = "inst.ini";

// The label program's installation file: the program folder's, or the user's own for a
// package installation (programmOrdner ends with "/").
std::string installationsDateiVon(const std::string& programmOrdner);

class Installationsdatei {
 public:
  explicit Installationsdatei(std::string datei);
  // The file in a folder, as setup writes it into its target folder.
  static Installationsdatei imOrdner(const std::string& ordner);

  const std::string& datei() const { return datei_; }

  std::string programmOrdner() const;
  // Written as given; false when the file cannot be written.
  bool schreibeProgrammOrdner(const std::string& ordner) const;

  // [Daten] Path as stored (at most 254 characters), and mapped to this computer's folder.
  std::string datenPfad() const;
  std::string datenVerzeichnis() const;
  bool schreibeDatenPfad(const std::string& pfad) const;

  // [CHM] Path as stored (at most 511 characters), and mapped to this computer's folder.
  std::string hilfePfad() const;
  std::string hilfeordner() const;
  bool schreibeHilfePfad(const std::string& pfad) const;

  // Empty when the file sets none.
  std::string datenbankPasswort() const;

  // [Archiv] Server (at most 511 characters); empty: the archive stays in the files.
  std::string archivServer() const;

  // The values above are read whole, never cut: the message for the first one longer than its
  // limit, which the programs refuse to start with; empty when all fit.
  std::string zuLang() const;
  // An empty value brings the archive back to the files.
  bool schreibeArchivServer(const std::string& verbindung) const;

 private:
  std::string datei_;
};

}  // namespace varnelo::platform
