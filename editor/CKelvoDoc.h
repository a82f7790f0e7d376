#pragma once
// One open label sheet: 99 label records of one label type with their contents. The
// document has no file of its own; storing writes its labels into the archive database of
// the label type. Documents are big (99 x 55 fields): create them on the heap.
#include <array>
#include <string>

#include "editor/Anwendungszustand.h"
#include "editor/Aufkleber.h"
#include "editor/Oeffnungsauftrag.h"

namespace varnelo {

// What the build learns about the sheet and the databases; the view and the store command
// work with it.
struct Bogenzustand {
  std::string formatDatei;  // format database of the label type
  std::string archivDatei;  // where storing writes ("D_" file, or the template database)
  int breite = 0, hoehe = 0;  // sheet size, whole mm
  int aufkleberAnzahl = 0;
  int felderJeAufkleber = 0;
  Textvorgaben vorgaben;  // defaults for new and cleared fields, copied at build time
};

class CKelvoDoc {
 public:
  CKelvoDoc();

  std::array<AufkleberEintrag, maxAufkleber> Aufkleber;

  const Bogenzustand& bogen() const { return bogen_; }
  Bogenzustand& bogen() { return bogen_; }
  // Labels in use (AufkleberAnzahl of the records).
  int aufkleberAnzahl() const { return Aufkleber[0].AufkleberAnzahl; }

  const std::string& titel() const { return titel_; }
  void setzeTitel(std::string titel) { titel_ = std::move(titel); }

  // Fills the records from the open request, with the data directory and text defaults of
  // the application state. Consumes the request: its template path is emptied, its mode
  // ends as normal, and the demo sheet may redirect its format database. A format database
  // that cannot be read leaves an empty document and shows the engine's error text.
  void aufbauen(Oeffnungsauftrag& auftrag, const Anwendungszustand& zustand);
  void aufbauen() { aufbauen(anwendung().auftrag, anwendung()); }

  // Writes every label with contents into the archive database and updates its
  // ArchivNummer. With frageFlag set, demo labels may ask before being stored. Engine
  // errors (Datenbankfehler) are thrown to the caller; fields written before stay written.
  void speichern(bool frageFlag, const Anwendungszustand& zustand);
  void speichern(bool frageFlag) { speichern(frageFlag, anwendung()); }
  // True when a demo label may be stored: asks 1186 while the user has never agreed to keep
  // the demo labels (and the question flag is set); Yes is remembered in [Demo] Save.
  bool demoFrage(bool frageFlag, const Anwendungszustand& zustand);
  // The store command as a user command: an engine error is shown; false then.
  bool speichernMitMeldung(bool frageFlag);

  // The question on closing. Asks whether to store when a label with text has never been
  // stored, and stores on Yes. True when the document may close; false only when storing
  // failed, so that the unsaved labels are not lost with the window.
  bool schliessenFragen();

 private:
  void leeren();
  Bogenzustand bogen_;
  std::string titel_;
};

}  // namespace varnelo
