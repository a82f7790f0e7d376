#pragma once
// One undoable change of a document's labels: the fields it touched as they were before and
// after, so that undo and redo put either state back. What an edit leaves of a label's archive
// row (position, identity, stand) is the store's business and stays as the last store left
// it. Only an edit that itself made a label a new one (clearing, inserting over it) moves the
// row with the state: undo gives the label its old row back, redo the row a store gave the
// new label meanwhile, so that a store writes each state to its own row again instead of
// adding a copy at every round.
#include <QString>
#include <QUndoCommand>
#include <optional>
#include <vector>

#include "editor/model/Anwendungszustand.h"
#include "editor/model/Aufkleber.h"

namespace varnelo::editor {

class CKelvoDoc;

// A part of the sheet that an edit may change: one field of a label, or all its fields in use.
struct Schildausschnitt {
  int schild = 0;
  int feld = -1;  // -1: every field of the label
};

// Every label of the sheet in use, whole.
std::vector<Schildausschnitt> alleSchilder(const CKelvoDoc& dokument);

// A part of the sheet as it stood at one moment.
struct Schildzustand {
  Schildausschnitt ausschnitt;
  std::vector<FeldEintrag> felder;
  int archivNummer = -1;
  long long archivKennung = 0;
  std::vector<storage::Rohfeld> archivStand;
};

class Schildaenderung : public QUndoCommand {
 public:
  Schildaenderung(CKelvoDoc& dokument, const QString& name, std::vector<Schildzustand> vorher,
                  std::vector<Schildzustand> nachher, std::optional<Textvorgaben> vorgabenVorher,
                  std::optional<Textvorgaben> vorgabenNachher, bool zeileBleibt);

  void undo() override;
  void redo() override;

  // The label (and field) the change is about, for the view to show it; -1 when it touched
  // more than one label or field.
  int schild() const { return vorher_.size() == 1 ? vorher_.front().ausschnitt.schild : -1; }
  int feld() const { return vorher_.size() == 1 ? vorher_.front().ausschnitt.feld : -1; }

 private:
  // Puts `ziel` back; the rows the labels hold now go with `verlassen`, the state left.
  void setze(const std::vector<Schildzustand>& ziel, std::vector<Schildzustand>& verlassen,
             const std::optional<Textvorgaben>& vorgaben);

  CKelvoDoc& dokument_;
  std::vector<Schildzustand> vorher_, nachher_;
  std::optional<Textvorgaben> vorgabenVorher_, vorgabenNachher_;
  std::vector<bool> zeileGewechselt_;  // per part: the edit itself gave the label another row
  bool erstesRedo_ = true;             // the history's first redo: the edit is done already
};

// Records one edit: construct it before the edit with the parts it may change, call
// abschliessen() after it. Nothing goes into the history when the edit changed nothing (a
// refused command, the font the field had already). With zeileBleibt the rows stay out of the
// step: a label read again from its row (the year update) knows the row as it is now, and
// undo gives back only what the label showed before.
class Aenderungsaufnahme {
 public:
  Aenderungsaufnahme(CKelvoDoc& dokument, const char* name, std::vector<Schildausschnitt> ausschnitte,
                     bool mitVorgaben = false, bool zeileBleibt = false);
  // Puts the change into the document's history; true when there was one. Call it before a
  // store that is part of the same command, so that the row the store gives a new label is
  // not part of the change.
  bool abschliessen();
  // The name the step is to have in the history, when it is known only after the edit.
  void benenne(const QString& name) { name_ = name; }

 private:
  std::vector<Schildzustand> aufnehmen() const;

  CKelvoDoc& dokument_;
  QString name_;
  std::vector<Schildausschnitt> ausschnitte_;
  std::vector<Schildzustand> vorher_;
  std::optional<Textvorgaben> vorgaben_;
  bool zeileBleibt_ = false;
  bool abgeschlossen_ = false;
};

// Names of the edits in the history ("Rückgängig: <name>").
namespace aenderung {
inline const char* const Texteingabe = "Texteingabe";
inline const char* const Ausrichtung = "Ausrichtung";
inline const char* const Schriftart = "Schriftart";
inline const char* const Jahreszahl = "Jahreszahl-Feld";
inline const char* const JahrKurz = "Jahreszahl kurz";
inline const char* const JahrLang = "Jahreszahl lang";
inline const char* const Registerserie = "Registerserie";
inline const char* const Drehen = "Drehen";
inline const char* const SchildEinfuegen = "Schild einfügen";
inline const char* const SchildLeeren = "Schild leeren";
inline const char* const FeldEinfuegen = "Feld einfügen";
inline const char* const FeldLeeren = "Feld leeren";
inline const char* const GrafikEinfuegen = "Grafik einfügen";
inline const char* const GrafikLoeschen = "Grafik löschen";
inline const char* const Formatvorlage = "Formatvorlage";
inline const char* const AndereFassung = "Andere Fassung";
inline const char* const Jahreszahlenupdate = "Update Jahreszahlen";
inline const char* const Strichcode = "Strichcode";
inline const char* const SchilderAusListe = "Schilder aus Liste";
}  // namespace aenderung

}  // namespace varnelo::editor
