#pragma once
// The store primitives: one database file opened for one operation and closed again.
// Files are SQLite databases encrypted with SQLCipher; every column holds TEXT, rows keep
// the order in which they were appended, and a row is addressed by its 0-based position in
// that order.
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "storage/Anweisung.h"
#include "storage/Datenbankfehler.h"
#include "storage/Schluessel.h"

struct sqlite3;

namespace varnelo::storage {

enum class Oeffnungsmodus {
  GeteiltLesen,      // shared read-only
  GeteiltSchreiben,  // shared read-write
  Exklusiv,          // fails at once while anyone else has the file open
};

struct Textspalte {
  std::string name;
  int maxLaenge = 255;  // 9 or 255
};

class Datenbank;

// Bundles the edits of one open into one commit (bulk writes such as generated data). Without
// it every write commits on its own. Rolls back unless bestaetigen() was called.
//   Datenbank::erstellen(pfad, datenbankPasswort());
//   Datenbank db(pfad, Oeffnungsmodus::GeteiltSchreiben);
//   Transaktion t = db.transaktion();
//   db.tabelleErstellen("Formate", {{"Name", 255}, {"Bezeichnung", 255}});
//   Ergebnismenge m = db.abfrage("Formate");
//   m.anhaengen(); m.letzteZeile(); m.schreiben("Name", "..."); ...
//   t.bestaetigen();
class Transaktion {
 public:
  explicit Transaktion(Datenbank& db);
  ~Transaktion();
  Transaktion(const Transaktion&) = delete;
  Transaktion& operator=(const Transaktion&) = delete;
  void bestaetigen();

 private:
  Datenbank* db_;
  bool offen_ = true;
};

// The rows of one table in natural order, with a current row like a Jet recordset. The set
// remembers the rows it found (and those it appended); it must not outlive its Datenbank.
class Ergebnismenge {
 public:
  int zeilenAnzahl();  // 0 for an empty table
  bool leer();
  bool amEnde() const;  // past the last row (no current row)
  void ersteZeile();
  void letzteZeile();
  void naechsteZeile();        // stops at the end
  void geheZuPosition(int p);  // first row, then p steps forward, stopping at the end
  int position() const;        // position of the current row; throws when there is none

  // Throw Datenbankfehler when there is no current row or no such column.
  std::string lesen(const std::string& spalte) const;
  // Every column of the current row, by column name, in one read.
  std::map<std::string, std::string> zeileLesen() const;
  void schreiben(const std::string& spalte, const std::string& wert);  // one edit, one commit
  // Several columns of the current row in one edit (column, value).
  void schreiben(const std::vector<std::pair<std::string, std::string>>& werte);
  void loeschen();  // deletes the current row; afterwards there is no current row

  // Appends an empty row and commits it; the current row stays where it was. The new row's
  // identity is one that no row of the file has ever had, deleted ones included.
  void anhaengen();

  // First row whose column equals the value (a bound value, never spliced into SQL);
  // makes it the current row and returns its position.
  std::optional<int> findeErste(const std::string& spalte, const std::string& wert);

  std::vector<std::string> spalteListen(const std::string& spalte) const;

  // The identity of the current row: unlike its position it stays with the row while rows
  // before it are deleted or others append. geheZuKennung makes that row current again.
  long long kennung() const;
  bool geheZuKennung(long long kennung);

 private:
  friend class Datenbank;
  Ergebnismenge(Datenbank& db, std::string tabelle, bool nurLesen);
  void neuLaden();
  long long aktuelleZeile() const;  // rowid of the current row; throws when there is none
  void pruefeSchreibbar() const;
  // A statement this set runs once per append or write, prepared the first time only: a store
  // of thousands of labels would otherwise spend its time compiling the same SQL. Ready to run.
  Anweisung& vorbereitet(const std::string& sql);
  Datenbank* db_;
  std::string tabelle_;
  bool nurLesen_;
  std::vector<long long> rowids_;  // natural order
  int aktuell_ = -1;               // index into rowids_, rowids_.size() = end
  bool geloescht_ = false;         // the current row was deleted; the next move leaves it
  std::map<std::string, std::unique_ptr<Anweisung>> vorbereitet_;
};

class Datenbank {
 public:
  // Opens with the database password. A file that is not encrypted opens too.
  Datenbank(const std::string& pfad, Oeffnungsmodus modus);
  Datenbank(const std::string& pfad, Oeffnungsmodus modus, const std::string& passwort);
  ~Datenbank();
  Datenbank(const Datenbank&) = delete;
  Datenbank& operator=(const Datenbank&) = delete;

  // "Select * from <table>": throws when the table does not exist.
  Ergebnismenge abfrage(const std::string& tabelle, bool nurLesen = false);
  void tabelleErstellen(const std::string& tabelle, const std::vector<Textspalte>& spalten);
  bool hatTabelle(const std::string& tabelle);
  Transaktion transaktion() { return Transaktion(*this); }

  const std::string& pfad() const { return pfad_; }
  sqlite3* handle() const { return db_; }
  bool nurLesen() const { return modus_ == Oeffnungsmodus::GeteiltLesen; }

  // Creates a new, empty database file protected by the given password (empty: none).
  // Throws when the file exists, the folder is missing or not writable.
  static void erstellen(const std::string& pfad, const std::string& passwort);

 private:
  friend void passwortSetzen(const std::string&, const std::string&, const std::string&);
  void schliessen();
  // Opens the engine's connection and reads the schema once; false when the read needs a
  // journal rolled back that this connection may not write. Throws on any other error.
  bool verbinde(int flags, const std::string& passwort, const Salz& salz);
  std::string pfad_;
  Oeffnungsmodus modus_;
  int sperrDatei_ = -1;
  sqlite3* db_ = nullptr;
  bool geschuetzt_ = false;  // encrypted with a password (false: a plain SQLite file)
};

// Derives the key of a protected file in the background while the caller starts up, so that the
// first open finds it ready (derived keys are kept for the process). Only the file's salt is
// read; a missing or plain file derives nothing. The future waits for the thread when it goes.
std::future<void> leiteSchluesselVorab(const std::string& pfad, const std::string& passwort);

// Opens the file shared read-only and closes it again; false on any engine error.
bool kannOeffnen(const std::string& pfad);

// Opens the file exclusively with the old password and changes it to the new one.
void passwortSetzen(const std::string& pfad, const std::string& altesPasswort, const std::string& neuesPasswort);

}  // namespace varnelo::storage
