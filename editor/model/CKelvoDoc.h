#pragma once
// One open label sheet: 99 label records of one label type with their contents. The
// document has no file of its own; storing writes its labels into the archive database of
// the label type. Documents are big (99 x 55 fields): create them on the heap.
#include <QUndoStack>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/model/Anwendungszustand.h"
#include "editor/model/Aufkleber.h"
#include "editor/model/Oeffnungsauftrag.h"
#include "schildtyp/model/Schildtyp.h"

namespace varnelo::editor {

// What the build learns about the sheet and the databases; the view and the store command
// work with it.
struct Bogenzustand {
  std::string formatDatei;  // format database of the label type
  std::string archivDatei;  // where storing writes ("D_" file, or the template database)
  // The label type the document was built from (the shared read of its format database);
  // none for an empty document.
  std::shared_ptr<const schildtyp::Schildtyp> typ;
  int aufkleberAnzahl = 0;  // labels in use: the sheet's, one in a template document
  int felderJeAufkleber = 0;
  Textvorgaben vorgaben;  // defaults for new and cleared fields, copied at build time

  // The sheet's size in whole millimetres, as the records hold their geometry; 0 without a type.
  int breite() const { return typ ? typ->breite.ganzeMillimeter() : 0; }
  int hoehe() const { return typ ? typ->hoehe.ganzeMillimeter() : 0; }
};

class CKelvoDoc {
 public:
  CKelvoDoc();

  std::array<AufkleberEintrag, maxAufkleber> Aufkleber;

  const Bogenzustand& bogen() const { return bogen_; }
  Bogenzustand& bogen() { return bogen_; }
  // Labels in use (AufkleberAnzahl of the records).
  int aufkleberAnzahl() const { return Aufkleber[0].AufkleberAnzahl; }

  // The document's history of edits (undo and redo). A build starts it empty; storing keeps
  // it, so that undo after a store changes the document and the next store writes the undone
  // state into the same rows. A store that took every label as the document holds it marks
  // the history clean.
  QUndoStack& verlauf() { return verlauf_; }
  const QUndoStack& verlauf() const { return verlauf_; }
  // Something changed since the last store that went in whole (or since the build).
  bool hatUngespeicherteAenderungen() const { return !verlauf_.isClean(); }

  // Undo took the label's row `kennung` away (the label holds another row now, or no text).
  // A row this document made itself for the state undone is removed by the next store,
  // unless a label holds it with text again by then.
  void zeileZurueckgenommen(long long kennung);

  const std::string& titel() const { return titel_; }
  void setzeTitel(std::string titel) { titel_ = std::move(titel); }

  // Fills the records from the open request, with the data directory, settings file and text
  // defaults of the given state. Consumes the request: its template path is emptied, its mode
  // ends as normal, and the demo sheet may redirect its format database. A format database
  // that cannot be read leaves an empty document; the engine's error goes to rueckfragen().
  void aufbauen(Oeffnungsauftrag& auftrag, const Anwendungszustand& zustand);

  // Writes every label with contents into the archive database and updates its
  // ArchivNummer. With frageFlag set, demo labels may ask before being stored. A label whose
  // row someone else changed since this document read or wrote it is not overwritten
  // silently: rueckfragen() is asked whether to overwrite, to take the other version into
  // the label, or to leave the label unstored for now. True when every label went in as the
  // document holds it; false when the user kept another version or left a label unstored.
  // Engine errors (Datenbankfehler) are thrown to the caller; labels written before stay
  // written.
  bool speichern(bool frageFlag);
  // True when a demo label may be stored: asks rueckfragen() while the user has never agreed
  // to keep the demo labels (and the question flag is set); Yes is remembered in [Demo] Save of
  // the settings file the build was given.
  bool demoFrage(bool frageFlag);

  enum class Speicherausgang {
    Gespeichert,  // every label is in the archive as the document holds it
    NichtAlles,   // the user kept another version of a label, or left one unstored
    Fehler,       // an engine error, shown to the user
  };
  // The store command as a user command: an engine error goes to rueckfragen().
  Speicherausgang speichernMitMeldung(bool frageFlag);

  // The question on closing. Asks whether to store when a label with text has never been
  // stored, or when anything changed since the last store (the demo sheet asks only about
  // labels never stored, once), and stores on Yes. True when the document may close; false when storing failed
  // or did not take every label as the document holds it, so that nothing the user typed is
  // lost with the window (and another version taken in stays in view).
  bool schliessenFragen();

 private:
  void leeren();
  enum class Konfliktausgang {
    Nochmal,         // write the label again over the other version
    Uebernommen,     // the label shows the other version now
    Liegengelassen,  // the label stays unstored for now
  };
  // The label's row holds another version than this document last saw there: asks what to
  // do and does it.
  Konfliktausgang konfliktLoesen(int schild, storage::Archivzeile& zeile);
  // Removes the rows of this document's own that undo took away and no label holds with
  // text. False when the user kept one for now (another workstation changed it meanwhile).
  bool entferneZurueckgenommene(const std::string& archiv);
  // After a write: remembers a row the write made for the label, and what its own rows hold.
  void merkeEigeneZeile(int schild, int vorherNummer, long long vorherKennung);
  // Whether closing without a store could lose anything: a label with text, or a row of the
  // document's own waiting to be removed.
  bool etwasZuSpeichern() const;
  // A label of the demo sheet exactly as the sheet was opened with it.
  bool unveraendertesDemoschild(int schild, const storage::Archivzeile& zeile) const;

  Bogenzustand bogen_;
  std::string titel_;
  std::string einstellungsDatei_;  // of the state the build was given
  QUndoStack verlauf_;
  // The demo sheet's labels as it was opened, as their rows would hold them (empty for every
  // other sheet). An untouched demo label is stored once; every later start finds that row.
  std::vector<std::vector<storage::Rohfeld>> demoAusgang_;
  // The rows this document made itself (by identity): for which label, what they hold as it
  // last wrote them, and whether undo took them away since.
  struct EigeneZeile {
    int schild = 0;
    std::vector<storage::Rohfeld> stand;
    bool zurueckgenommen = false;
  };
  std::map<long long, EigeneZeile> eigeneZeilen_;
};

}  // namespace varnelo::editor
