// Changing the password of a database file.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/kern/Pfade.h"
#include "storage/Anweisung.h"
#include "storage/Datenbank.h"
#include "storage/Schluessel.h"

namespace varnelo::storage {
namespace {

// The new copy lies beside the file, so that replacing the file is one atomic rename.
std::string legeKopieAn(const std::string& pfad, int sperrDatei) {
  std::string muster = platform::ordnerTeil(pfad) + "." + platform::dateiTeil(pfad) + ".neu-XXXXXX";
  const int datei = mkstemp(muster.data());
  if (datei < 0)
    throw Datenbankfehler("Im Ordner \"" + platform::ordnerTeil(pfad) +
                          "\" kann keine Datei angelegt werden: " + std::strerror(errno));
  struct stat st {};
  if (fstat(sperrDatei, &st) == 0) fchmod(datei, st.st_mode & 07777);
  close(datei);
  return muster;
}

void entferneKopie(const std::string& kopie) {
  unlink(kopie.c_str());
  unlink((kopie + "-journal").c_str());
}

void ordnerSichern(const std::string& pfad) {
  std::string ordner = platform::ordnerTeil(pfad);
  if (ordner.empty()) ordner = ".";
  const int d = open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d >= 0) {
    fsync(d);
    close(d);
  }
}

}  // namespace

void passwortSetzen(const std::string& pfad, const std::string& altesPasswort, const std::string& neuesPasswort) {
  Datenbank db(pfad, Oeffnungsmodus::Exklusiv, altesPasswort);
  const bool schuetzen = !neuesPasswort.empty();
  if (!db.geschuetzt_ && !schuetzen) return;
  if (db.geschuetzt_ && schuetzen) {
    if (altesPasswort == neuesPasswort) return;
    // Re-encrypting in place keeps the file's salt; only the key changes.
    Salz salz;
    if (pread(db.sperrDatei_, salz.data(), salz.size(), 0) != static_cast<ssize_t>(salz.size()))
      throw Datenbankfehler("Die Datei \"" + pfad + "\" kann nicht gelesen werden.");
    std::string schluessel = rohschluessel(neuesPasswort, salz);
    schluessel.erase(2 + 64, 32);  // key without salt: "x'<64 hex>'"
    const int rc = sqlite3_rekey(db.db_, schluessel.data(), static_cast<int>(schluessel.size()));
    loeschen(schluessel);
    if (rc != SQLITE_OK) wirfEnginefehler(db.db_, pfad);
    return;
  }

  // Between a plain and a protected file the pages change their layout: export into a new
  // file and put it in place of the old one; until the rename the old file stays intact.
  const std::string kopie = legeKopieAn(pfad, db.sperrDatei_);
  try {
    std::string schluessel;
    if (schuetzen) schluessel = rohschluessel(neuesPasswort, salzFuerNeueDatei(neuesPasswort));
    {
      Anweisung anhaengen(db.db_, "ATTACH DATABASE ?1 AS kopie KEY ?2", pfad);
      anhaengen.binde(1, kopie).binde(2, schluessel);
      loeschen(schluessel);
      anhaengen.schritt();
    }
    ausfuehren(db.db_, "SELECT sqlcipher_export('kopie')", pfad);
    ausfuehren(db.db_, "DETACH DATABASE kopie", pfad);
    // Closed before the rename; the lock stays until db goes out of scope.
    if (sqlite3_close(db.db_) != SQLITE_OK) wirfEnginefehler(db.db_, pfad);
    db.db_ = nullptr;
    if (std::rename(kopie.c_str(), pfad.c_str()) != 0)
      throw Datenbankfehler("Die Datei \"" + pfad + "\" kann nicht ersetzt werden: " + std::strerror(errno));
    ordnerSichern(pfad);
  } catch (...) {
    entferneKopie(kopie);
    throw;
  }
}

}  // namespace varnelo::storage
