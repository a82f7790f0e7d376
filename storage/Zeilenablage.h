#pragma once
// The stored labels of an archive ("D_") or template ("V_") database: the rows of Inhalt_Feld,
// in its files or on the server (Archivablage.h). A stored label is addressed by its row
// position; per field n (index + 1) the row holds Text_n, Type_n, Font_n.
#include <functional>
#include <string>
#include <vector>

#include "storage/Archiv.h"

namespace varnelo::storage {

class Zeilenablage {
 public:
  virtual ~Zeilenablage() = default;

  // Inhalt_Feld of an archive or template database.
  virtual bool archivVorhanden(const std::string& datei) = 0;
  // Makes sure the archive exists for labels of that many fields (a file is created).
  virtual void archivAnlegen(const std::string& datei, int feldAnzahl) = 0;

  // Writes the labels into Inhalt_Feld in one open and one transaction; each label is written
  // whole or not at all. A label with position -1 gets a new row (marker method, located by
  // its own identity) with its groups; a label whose row was deleted meanwhile, or whose
  // position names no row, gets a new row too rather than someone else's. A label whose row no
  // longer holds its `stand` is not written but marked `konflikt`: overwriting it would
  // silently undo another's edit. Position, identity and stand of every written label are
  // updated. On an engine error the labels before the failing one stay written (and updated),
  // the failing one and those after it are untouched, and the error is thrown.
  virtual void schreibeAufkleber(const std::string& datei, std::vector<Archivzeile*>& zeilen) = 0;

  // Appends new labels, as many as a run hands over, in one transaction: either every one of
  // them is stored or none. The run is called with the function that stores one label and
  // hands each label to it in turn, so that no more than one of them need be held at a time;
  // the server home may call it again from the start after a lost connection. Whatever the run
  // throws rolls the transaction back and is passed on. The archive takes labels of
  // `feldAnzahl` fields; returns how many were stored.
  using Aufkleberlauf = std::function<void(const std::function<void(const Archivzeile&)>& speichere)>;
  virtual long long haengeAufkleberAn(const std::string& datei, int feldAnzahl, const Aufkleberlauf& lauf) = 0;

  // Removes the rows of these identities in one open and one transaction, each only while it
  // still holds its `stand`: a row someone else changed meanwhile is kept and marked
  // `konflikt` with `fremd` and its position, as a store marks it. A removed row, and one that
  // is gone already, ends with position -1 and identity 0.
  virtual void entferneZeilen(const std::string& datei, std::vector<Archivzeile*>& zeilen) = 0;

  // Where the row with this identity stands now (other workstations may have deleted rows in
  // front of it); -1 when it is gone or the archive is missing.
  virtual int positionDerKennung(const std::string& datei, long long kennung) = 0;

  // Reads fields 0 .. feldAnzahl-1 of row p with the row's identity and stand. gelesen[j]
  // tells whether field j could be read (an archive without the columns of a field leaves it
  // unread); an empty attribute list leaves that field's attributes untouched. False when the
  // table is empty or p names no row.
  virtual bool leseAufkleber(const std::string& datei, int position, int feldAnzahl, Archivzeile& aus,
                             std::vector<bool>& gelesen) = 0;

  // Writes Type_n, Font_n, Text_n of row p; p = -1 appends a row (marker method). Returns the
  // position of the written row, -1 when the re-run query finds no rows, 0 when p >= 0 and
  // the table is empty.
  virtual int schreibeGespeichertesFeld(const std::string& datei, int feldIndex, int position, const std::string& text,
                                        const Feldattribute& attribute, const std::string& schriftliste) = 0;
  // Reads field j of row p; an empty attribute list leaves aus.attribute untouched.
  virtual bool leseGespeichertesFeld(const std::string& datei, int position, int feldIndex, GespeichertesFeld& aus) = 0;
  virtual bool loescheGespeicherteZeile(const std::string& datei, int position) = 0;
  // Deletes the row with this identity wherever it stands now; returns the position it had,
  // -1 when it is gone already (or the archive is missing): a list filled before another
  // workstation deleted rows still deletes the label it shows.
  virtual int loescheGespeicherteKennung(const std::string& datei, long long kennung) = 0;

  // Every row of Inhalt_Feld with its first `felder` fields handed on one at a time as they
  // are read, for a run that works on each row and keeps none; false from `je` stops the read.
  // A column the archive lacks reads as the empty text. A missing archive holds none; engine
  // errors (wrong password, no table, rows but none of the Text_n columns) are thrown.
  virtual void durchlaufeArchivzeilen(const std::string& datei, int felder,
                                      const std::function<bool(GespeicherteZeile&&)>& je) = 0;
  // The same rows kept, read in one pass, so that a batch of a thousand labels reads in a
  // moment.
  std::vector<GespeicherteZeile> leseArchivzeilen(const std::string& datei, int felder);

  // The number of field columns (Text_n, Type_n, Font_n triples) the archive holds.
  virtual int feldspaltenAnzahl(const std::string& datei) = 0;
  // Every row in natural order with the named columns (Text_n, Type_n, Font_n,
  // Aufkleber_Gruppe, Aufkleber_Vorlage); a column the archive lacks reads as empty.
  virtual std::vector<std::vector<std::string>> leseInhaltspalten(const std::string& datei,
                                                                  const std::vector<std::string>& spalten) = 0;

  // The year update of one stored label: the first of Type_1..Type_n that is a year field
  // gets its Text either the leading number + 1 (without leading zeros) or, with setzen, the
  // given text unchanged. Only that one column is written. False when the table is empty or
  // the label has no year field.
  virtual bool aktualisiereJahreszahl(const std::string& archivDatei, int position, int feldAnzahl, bool setzen,
                                      const std::string& jahr) = 0;
};

}  // namespace varnelo::storage
