#pragma once
// What the document has to ask or tell the user while it is built and stored. The document
// shows nothing itself: it asks through these answers, which the programs give with their
// numbered messages (Meldungsrueckfragen.h) and a test gives with answers of its own.
#include <QString>
#include <exception>

namespace varnelo::editor {

class Rueckfragen {
 public:
  virtual ~Rueckfragen() = default;

  // Whether the labels of the demo sheet are to be stored in the archive (1186).
  virtual bool demoSpeichern() = 0;
  // On closing, whether the labels that were never stored are to be stored now (1187).
  virtual bool vorDemSchliessenSpeichern() = 0;

  // The label's row was changed by someone else since the document read or wrote it (3100).
  enum class Fassung {
    Ueberschreiben,     // write the label over the other version
    AndereUebernehmen,  // take the other version into the label
    Abbrechen,          // leave the label unstored for now
  };
  // schild counts from 1 in sheet order; text is the label's first text, for the user to tell it.
  virtual Fassung andereFassung(int schild, const QString& text) = 0;

  // The sheet's format database could not be read; the document stays empty.
  virtual void formatUnlesbar(const std::exception& fehler) = 0;
  // The database engine failed while storing; labels written before stay written.
  virtual void speicherfehler(const std::exception& fehler) = 0;
};

// The answers in use: those installed, else the numbered messages through the message service.
Rueckfragen& rueckfragen();
void setzeRueckfragen(Rueckfragen* antworten);  // nullptr restores the numbered messages

}  // namespace varnelo::editor
