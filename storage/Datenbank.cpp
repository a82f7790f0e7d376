#include "storage/Datenbank.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/kern/Dateioeffnung.h"
#include "platform/kern/Pfade.h"
#include "storage/Anweisung.h"
#include "storage/Dateisperre.h"
#include "storage/Passwort.h"
#include "storage/Schluessel.h"
#include "storage/Vergleich.h"

namespace varnelo::storage {
namespace {

// A plain SQLite file starts with this text; a protected file starts with its salt instead.
constexpr char klartextKopf[16] = "SQLite format 3";  // with the closing zero: 16 bytes
// The smallest page SQLite writes; anything shorter is empty or cut off.
constexpr off_t kleinsteDatenbank = 512;

void setzeSchluessel(sqlite3* db, const std::string& passwort, const Salz& salz, const std::string& pfad) {
  std::string schluessel = rohschluessel(passwort, salz);
  const int rc = sqlite3_key(db, schluessel.data(), static_cast<int>(schluessel.size()));
  loeschen(schluessel);
  if (rc != SQLITE_OK) wirfEnginefehler(db, pfad);
}

[[noreturn]] void wirfAnlegefehler(const std::string& pfad, int fehler) {
  switch (fehler) {
    case EEXIST:
      throw Datenbankfehler("Die Datei \"" + pfad + "\" existiert bereits.");
    case ENOENT:
    case ENOTDIR:
      throw Datenbankfehler("Der Ordner \"" + platform::ordnerTeil(pfad) + "\" wurde nicht gefunden.");
    case EACCES:
    case EPERM:
    case EROFS:
      throw Datenbankfehler("Im Ordner \"" + platform::ordnerTeil(pfad) + "\" können keine Dateien angelegt werden.");
    default:
      throw Datenbankfehler("Die Datei \"" + pfad + "\" kann nicht angelegt werden: " + std::strerror(fehler));
  }
}

}  // namespace

Datenbank::Datenbank(const std::string& pfad, Oeffnungsmodus modus) : Datenbank(pfad, modus, datenbankPasswort()) {}

Datenbank::Datenbank(const std::string& pfad, Oeffnungsmodus modus, const std::string& passwort)
    : pfad_(pfad), modus_(modus) {
  sperrDatei_ = sperreSetzen(pfad_, modus_);
  try {
    struct stat st {};
    unsigned char kopf[16];
    if (fstat(sperrDatei_, &st) != 0 || st.st_size < kleinsteDatenbank ||
        pread(sperrDatei_, kopf, sizeof kopf, 0) != static_cast<ssize_t>(sizeof kopf))
      throw Datenbankfehler("Die Datei \"" + pfad_ + "\" ist keine Datenbank (sie ist leer oder abgeschnitten).");
    geschuetzt_ = std::memcmp(kopf, klartextKopf, sizeof kopf) != 0;

    Salz salz;
    std::memcpy(salz.data(), kopf, salz.size());
    if (nurLesen() && !verbinde(SQLITE_OPEN_READONLY, passwort, salz)) {
      // A store that was killed mid-commit left its rollback journal behind ("hot"); a reader
      // cannot roll it back, and until someone does, every read fails. So the reader does it,
      // through a connection that may write, and reads on.
      sqlite3_close_v2(db_);
      db_ = nullptr;
      if (!verbinde(SQLITE_OPEN_READWRITE, passwort, salz))
        throw Datenbankfehler("Die Datenbank \"" + pfad_ +
                              "\" wurde bei einem Abbruch mitten im Speichern zurückgelassen und kann ohne "
                              "Schreibrecht nicht wiederhergestellt werden. Öffnen Sie sie einmal als ein "
                              "Benutzer, der sie ändern darf.");
      sqlite3_close_v2(db_);
      db_ = nullptr;
      if (!verbinde(SQLITE_OPEN_READONLY, passwort, salz)) wirfEnginefehler(db_, pfad_);
    } else if (!nurLesen() && !verbinde(SQLITE_OPEN_READWRITE, passwort, salz)) {
      wirfEnginefehler(db_, pfad_);
    }
  } catch (...) {
    schliessen();
    throw;
  }
}

bool Datenbank::verbinde(int flags, const std::string& passwort, const Salz& salz) {
  // Without SQLITE_OPEN_CREATE a file that vanished meanwhile is an error, never a new file.
  if (sqlite3_open_v2(pfad_.c_str(), &db_, flags, nullptr) != SQLITE_OK) wirfEnginefehler(db_, pfad_);
  // A protected file opened without a password fails at the first read below.
  if (geschuetzt_ && !passwort.empty()) setzeSchluessel(db_, passwort, salz, pfad_);
  registriereSortierung(db_);
  // Writers of other workstations hold SQLite's lock for the length of one commit.
  sqlite3_busy_timeout(db_, 5000);
  // Reading the schema proves the key and that the file is a database at all; with a hot
  // journal it is also the read that rolls the journal back.
  if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  if (sqlite3_extended_errcode(db_) == SQLITE_READONLY_ROLLBACK) return false;
  wirfEnginefehler(db_, pfad_);
}

Datenbank::~Datenbank() { schliessen(); }

void Datenbank::schliessen() {
  if (db_) {
    sqlite3_close_v2(db_);  // a result set still holding statements closes it with them
    db_ = nullptr;
  }
  sperreFreigeben(sperrDatei_);
  sperrDatei_ = -1;
}

Ergebnismenge Datenbank::abfrage(const std::string& tabelle, bool nurLesen) {
  return Ergebnismenge(*this, tabelle, nurLesen || this->nurLesen());
}

void Datenbank::tabelleErstellen(const std::string& tabelle, const std::vector<Textspalte>& spalten) {
  if (spalten.empty()) throw Datenbankfehler("Die Tabelle \"" + tabelle + "\" braucht mindestens eine Spalte.");
  std::string sql = "CREATE TABLE " + bezeichner(tabelle) + " (";
  for (std::size_t i = 0; i < spalten.size(); ++i) {
    if (i) sql += ", ";
    // VARCHAR(n) keeps the column's length with the table; its affinity is TEXT. A value is
    // not required (NULL is allowed and reads as the empty text); a new row holds ''.
    sql += bezeichner(spalten[i].name) + " VARCHAR(" + std::to_string(spalten[i].maxLaenge) + ") DEFAULT ''";
  }
  sql += ")";
  ausfuehren(db_, sql, pfad_);
}

bool Datenbank::hatTabelle(const std::string& tabelle) {
  Anweisung a(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE", pfad_);
  a.binde(1, tabelle);
  return a.schritt();
}

void Datenbank::erstellen(const std::string& pfad, const std::string& passwort) {
  // O_EXCL: an existing file is never taken over, not even one created a moment ago.
  const int datei = open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (datei < 0) wirfAnlegefehler(pfad, errno);
  close(datei);
  sqlite3* db = nullptr;
  try {
    if (sqlite3_open_v2(pfad.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) wirfEnginefehler(db, pfad);
    if (!passwort.empty()) setzeSchluessel(db, passwort, salzFuerNeueDatei(passwort), pfad);
    // Writing a header value makes SQLite write the first page: the file is a database now.
    ausfuehren(db, "PRAGMA user_version = 0", pfad);
    if (sqlite3_close(db) != SQLITE_OK) wirfEnginefehler(db, pfad);
  } catch (...) {
    sqlite3_close(db);
    unlink(pfad.c_str());
    throw;
  }
}

Transaktion::Transaktion(Datenbank& db) : db_(&db) {
  // IMMEDIATE takes the write lock now, so the commit cannot fail on a competing writer.
  ausfuehren(db.handle(), db.nurLesen() ? "BEGIN" : "BEGIN IMMEDIATE", db.pfad());
}

Transaktion::~Transaktion() {
  if (offen_) sqlite3_exec(db_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaktion::bestaetigen() {
  ausfuehren(db_->handle(), "COMMIT", db_->pfad());
  offen_ = false;
}

std::future<void> leiteSchluesselVorab(const std::string& pfad, const std::string& passwort) {
  unsigned char kopf[16];
  const int datei = passwort.empty() ? -1 : platform::oeffneGewoehnlicheDatei(pfad, O_RDONLY);
  if (datei < 0) return {};
  const bool gelesen = pread(datei, kopf, sizeof kopf, 0) == static_cast<ssize_t>(sizeof kopf);
  close(datei);
  if (!gelesen || std::memcmp(kopf, klartextKopf, sizeof kopf) == 0) return {};
  Salz salz;
  std::memcpy(salz.data(), kopf, salz.size());
  return std::async(std::launch::async, [passwort, salz] {
    try {
      std::string schluessel = rohschluessel(passwort, salz);
      loeschen(schluessel);
    } catch (const Datenbankfehler&) {
      // The open itself reports it.
    }
  });
}

bool kannOeffnen(const std::string& pfad) {
  try {
    Datenbank db(pfad, Oeffnungsmodus::GeteiltLesen);
    return true;
  } catch (const Datenbankfehler&) {
    return false;
  }
}

}  // namespace varnelo::storage
