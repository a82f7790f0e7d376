/*
 * Creates, changes, deletes and lists the label types a user has made in a shared data directory.
 * The three writing functions check their input and then run a lambda through mitSperre, which
 * holds the directory lock and turns exceptions into a message for the caller. State lives on
 * disk: brand list, brand catalogue, ini marks, format file and archive. findeEigenen leads from
 * brand and display name to the format file, and Archivdateien blocks the archive files while
 * their labels are counted. Creation writes the catalogue row after the files it points to;
 * deletion removes that row before the files.
 */
#include "schildtyp/model/Eigenerschildtyp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "platform/kern/Textvergleich.h"
#include "platform/kern/Zahlen.h"
#include "schildtyp/model/Gelesenerschildtyp.h"
#include "storage/Archivablage.h"
#include "storage/Datenbank.h"
#include "storage/Datenbankfehler.h"
#include "storage/Erstellung.h"
#include "storage/Formate.h"
#include "storage/Ordnersperre.h"
#include "storage/Paketkatalog.h"
#include "storage/Passwort.h"

namespace varnelo::schildtyp {
namespace {

using platform::Millimeter;
using storage::Datenbank;
using storage::Oeffnungsmodus;

constexpr const char* abschnitt = storage::eigeneTypenAbschnitt;
constexpr double toleranz = 0.05;  // below the 0.1 mm the files keep

// The directory and the file name are joined without a separator here and elsewhere in this file,
// so daten must already end with one.
std::string eigeneIni(const std::string& daten) { return daten + storage::eigeneTypenDatei; }

std::string anf(const std::string& text) { return "\"" + text + "\""; }

// One writer of the data directory's label types at a time, across workstations, and never
// while the package's update rewrites the catalogue: the directory's catalogue lock. Waits up
// to half a minute for another's change to end.
class Typsperre {
 public:
  explicit Typsperre(const std::string& daten) : sperre_(storage::katalogsperre(daten, std::chrono::seconds(30))) {
    // The open error is tested before the lock itself, so that a directory that cannot be written
    // is reported as such and not as another workstation at work.
    if (sperre_.oeffnungsfehler() != 0)
      throw storage::Datenbankfehler("Das Datenverzeichnis \"" + daten + "\" lässt sich nicht beschreiben: " +
                                     std::strerror(sperre_.oeffnungsfehler()));
    if (!sperre_.gesetzt())
      throw storage::Datenbankfehler(
          "Ein anderer Arbeitsplatz ändert gerade die Schildtypen. Bitte versuchen Sie es gleich noch einmal.");
  }

 private:
  // Lives exactly as long as the Typsperre object, which mitSperre keeps on its stack while the
  // action runs.
  const storage::Ordnersperre sperre_;
};

// A file or folder name from what the user typed: letters, digits, "-" and "_" only.
std::string dateiname(const std::string& text, const std::string& vorgabe) {
  // Example: "Größe 5/A" becomes "Groesse_5_A".
  std::string aus;
  // The length is tested before a character is added, so a two-letter replacement at 39 gives 41
  // characters, and the "Typ_" prefix below can add four more.
  for (std::size_t i = 0; i < text.size() && aus.size() < 40; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_') {
      aus += static_cast<char>(c);
    } else if (c == 0xC3 && i + 1 < text.size()) {
      // In UTF-8 the German umlauts and ß are two bytes, the first of them 0xC3; the table is
      // searched by the second byte.
      static const std::pair<unsigned char, const char*> umlaute[] = {
          {0xA4, "ae"}, {0xB6, "oe"}, {0xBC, "ue"}, {0x84, "Ae"}, {0x96, "Oe"}, {0x9C, "Ue"}, {0x9F, "ss"}};
      const auto z = static_cast<unsigned char>(text[i + 1]);
      for (const auto& [code, ersatz] : umlaute)
        if (code == z) aus += ersatz;
      // The second byte is consumed even when the table lacks it, so an accented letter such as é
      // vanishes without leaving an underscore.
      ++i;
    } else if (!aus.empty() && aus.back() != '_') {
      // A run of other characters gives one underscore and none at the start: "A / B" becomes
      // "A_B".
      aus += '_';
    }
  }
  while (!aus.empty() && aus.back() == '_') aus.pop_back();
  // Text without a usable character, such as "///" or "__", falls back to the given default, so
  // that callers get a name they can number.
  if (aus.empty()) aus = vorgabe;
  // Archive and template files carry these prefixes; a format file must never look like one.
  const std::string klein = platform::kleinschreibung(aus.substr(0, 2));
  // "D_12" becomes "Typ_D_12"; otherwise the format file could bear the name of the archive of a
  // type "12".
  if (klein == "d_" || klein == "v_") aus = "Typ_" + aus;
  return aus;
}

// Strips blanks, tabs and line ends from both ends and leaves those inside alone.
std::string trimmen(const std::string& text) {
  const auto a = text.find_first_not_of(" \t\r\n");
  // Text of nothing but white space ends here, because substr with npos as its start would throw.
  if (a == std::string::npos) return {};
  return text.substr(a, text.find_last_not_of(" \t\r\n") - a + 1);
}

// Looks the name up without regard to case first, so that "typ.mdb" also counts as taken when
// "Typ.mdb" is there.
bool belegt(const std::string& pfad) { return platform::dateiExistiert(platform::findeOhneGrossKlein(pfad)); }

// The one place where the format database of an own type is written: a new type never over
// another's file (false: the name is taken), a change in one step (readers see the old file or
// the new one, never half of it).
bool schreibeFormat(const std::string& pfad, const Schildtyp& typ, bool ersetzen) {
  bool ok = true;
  // Replacing has no "name taken" outcome: ersetzeSchildtyp returns nothing, so ok stays true and
  // a failure arrives as an exception.
  if (ersetzen) ersetzeSchildtyp(pfad, typ);
  else ok = schreibeSchildtyp(pfad, typ);
  // Runs after a successful write and is skipped when the name was taken, since the file there
  // then belongs to another type.
  if (ok) vergissSchildtyp(pfad);
  return ok;
}

// A new file with the table Formate, protected like the installed catalogues; false when
// someone else's is there already.
void erstelleKatalog(const std::string& pfad) {
  // The file is built under a temporary name carrying the process number, in the same folder
  // because a hard link cannot cross file systems. A leftover of that name is removed first.
  const std::string neu = pfad + ".neu." + std::to_string(::getpid());
  ::unlink(neu.c_str());
  Datenbank::erstellen(neu, storage::datenbankPasswort());
  // The database object ends with this block, so the file is closed before it gets its final name.
  try {
    Datenbank db(neu, Oeffnungsmodus::GeteiltSchreiben);
    db.tabelleErstellen("Formate", {{"Name", 255}, {"Bezeichnung", 255}});
  } catch (...) {
    ::unlink(neu.c_str());
    throw;
  }
  // link fails when the target exists, whereas rename would replace it; the finished file appears
  // under its name in one step.
  const bool ok = ::link(neu.c_str(), pfad.c_str()) == 0;
  // Saved at once, because the unlink that follows may change errno.
  const int fehler = errno;
  ::unlink(neu.c_str());
  // EEXIST is accepted: a catalogue already there is kept and used, and the caller is not told the
  // difference.
  if (!ok && fehler != EEXIST)
    throw storage::Datenbankfehler("Die Datei \"" + pfad + "\" kann nicht angelegt werden: " + std::strerror(fehler));
}

// Where a brand lives. ordner ends with "/", so file names are appended to it directly.
struct Markenort {
  std::string verzeichnis;  // as Marken.mdb holds it ("Kestra\")
  std::string ordner;       // absolute, with "/"
  std::string katalog;      // the brand's Database.mdb
};

std::string markenDatei(const std::string& daten) { return platform::findeOhneGrossKlein(daten + "Marken.mdb"); }

// False when the brand list is missing or lacks the brand. ort may then be partly filled, so use
// it only after true.
bool findeMarkenort(const std::string& daten, const std::string& marke, Markenort& ort) {
  const std::string marken = markenDatei(daten);
  std::string text;
  if (!platform::dateiExistiert(marken) || !storage::findeMarke(marken, marke, ort.verzeichnis, text)) return false;
  ort.ordner = platform::mitTrenner(platform::findeOhneGrossKlein(daten + platform::nativerOrdner(ort.verzeichnis)));
  // This is just a path; the file need not exist, and callers test for it before they read.
  ort.katalog = platform::findeOhneGrossKlein(ort.ordner + "Database.mdb");
  return true;
}

// A brand the list lacks: its folder and empty catalogue first, its row last, so that nobody
// sees the brand before it is whole.
Markenort legeMarkeAn(const std::string& daten, const std::string& marke) {
  std::string marken = markenDatei(daten);
  // A data directory without a brand list gets one here, before trageMarkeEin opens it to add the
  // row.
  if (!platform::dateiExistiert(marken)) {
    marken = daten + "Marken.mdb";
    storage::erstelleMarkendatenbank(marken);
  }
  const std::string stamm = dateiname(marke, "Marke");
  Markenort ort;
  // Counts up until a folder can be made: "Kestra", then "Kestra_2", "Kestra_3".
  for (int n = 1;; ++n) {
    const std::string name = n == 1 ? stamm : stamm + "_" + std::to_string(n);
    if (belegt(daten + name)) continue;
    if (::mkdir((daten + name).c_str(), 0777) != 0) {
      // The folder appeared after the look above or was not seen by it; it counts as taken and the
      // next number is tried.
      if (errno == EEXIST) continue;
      throw storage::Datenbankfehler("Der Ordner \"" + daten + name +
                                     "\" kann nicht angelegt werden: " + std::strerror(errno));
    }
    // The list stores the folder with a backslash, while the path used here takes "/";
    // findeMarkenort converts when it reads the row back.
    ort.verzeichnis = name + "\\";
    ort.ordner = daten + name + "/";
    break;
  }
  ort.katalog = ort.ordner + "Database.mdb";
  erstelleKatalog(ort.katalog);
  // The brand is not in the list yet. The caller must finish with trageMarkeEin, which needs the
  // returned verzeichnis.
  return ort;
}

// Makes the brand visible by adding its row, in a transaction, so that readers do not meet a row
// without its values.
void trageMarkeEin(const std::string& daten, const std::string& marke, const Markenort& ort) {
  Datenbank db(markenDatei(daten), Oeffnungsmodus::GeteiltSchreiben);
  storage::Transaktion t = db.transaktion();
  storage::Ergebnismenge m = db.abfrage("Marken");
  m.anhaengen();
  // Moves to the row just appended, so that the values go there and not into an existing brand's
  // row.
  m.letzteZeile();
  m.schreiben({{"Markenname", marke}, {"Verzeichnis", ort.verzeichnis}, {"Text", "Schilder von " + marke}});
  t.bestaetigen();
}

// A missing catalogue counts as "not found" and is no error. On success name receives the format
// file's name, not the display name.
bool typImKatalog(const std::string& katalog, const std::string& bezeichnung, std::string& name) {
  return platform::dateiExistiert(katalog) && storage::findeSchildtyp(katalog, bezeichnung, name);
}

// Collects the file names the catalogue uses, so that a new type also avoids a name whose file is
// gone but whose row remains.
std::vector<std::string> katalogNamen(const std::string& katalog) {
  std::vector<std::string> namen;
  if (!platform::dateiExistiert(katalog)) return namen;
  const int anzahl = storage::zaehleSchildtypen(katalog);
  for (int i = 0; i < anzahl; ++i) {
    std::string name, bezeichnung;
    if (storage::leseSchildtyp(katalog, i, name, bezeichnung)) namen.push_back(name);
  }
  return namen;
}

// Setting, testing and clearing the mark go through this one function, so the three agree on the
// spelling of the key.
std::string iniSchluessel(const Markenort& ort, const std::string& name) {
  return platform::nativerOrdner(ort.verzeichnis) + name;
}

// A type is the user's own while its key has a non-empty value, so clearing the value on deletion
// ends the mark.
bool istEigen(const std::string& daten, const Markenort& ort, const std::string& name) {
  return !platform::iniLesen(abschnitt, iniSchluessel(ort, name), "", platform::iniPuffer, eigeneIni(daten)).empty();
}

std::string ordnerVon(const std::string& pfad) { return platform::ordnerTeil(pfad); }
// For ".../Kestra/100.mdb" this gives ".../Kestra/D_100.mdb", and the function below gives
// ".../Kestra/V_100.mdb".
std::string archivVon(const std::string& pfad) { return ordnerVon(pfad) + "D_" + platform::dateiTeil(pfad); }
std::string vorlagenVon(const std::string& pfad) { return ordnerVon(pfad) + "V_" + platform::dateiTeil(pfad); }

// Compares addresses, not contents: the file store is one shared object, and getting that same
// object back means the archive lies in files.
bool imDateiarchiv(const std::string& datei) { return &storage::archivablage(datei) == &storage::dateiablage(); }

// Counts by walking through the rows from number 1; an archive that does not exist counts as 0.
int zeilenIn(const std::string& datei) {
  storage::Archivablage& ablage = storage::archivablage(datei);
  if (!ablage.archivVorhanden(datei)) return 0;
  int anzahl = 0;
  ablage.durchlaufeArchivzeilen(datei, 1, [&](storage::GespeicherteZeile&&) {
    ++anzahl;
    return true;
  });
  return anzahl;
}

// The archive and templates files of a type in the files, held open exclusively: no
// workstation stores a label into them between the look that finds them empty and their
// removal. A file someone has open is refused at once.
class Archivdateien {
 public:
  explicit Archivdateien(const std::string& format) {
    for (const std::string& datei : {archivVon(format), vorlagenVon(format)}) {
      const std::string vorhanden = platform::findeOhneGrossKlein(datei);
      // Archives on the server are left to gespeichertAufDemServer, and a file that does not exist
      // holds nothing to protect.
      if (!imDateiarchiv(datei) || !platform::dateiExistiert(vorhanden)) continue;
      try {
        // If the second file cannot be opened, the exception leaves the constructor and the first,
        // already in offen_, is closed again.
        offen_.push_back(std::make_unique<Datenbank>(vorhanden, Oeffnungsmodus::Exklusiv));
      } catch (const storage::Datenbankfehler&) {
        throw storage::Datenbankfehler("Die Datei \"" + vorhanden +
                                       "\" ist gerade an einem anderen Arbeitsplatz geöffnet. Bitte versuchen "
                                       "Sie es gleich noch einmal.");
      }
      pfade_.push_back(vorhanden);
    }
  }
  // Labels and templates in the held files.
  int zeilen() {
    // A file without the table Inhalt_Feld adds 0 to the count.
    int n = 0;
    for (const auto& db : offen_)
      if (db->hatTabelle("Inhalt_Feld")) n += db->abfrage("Inhalt_Feld", true).zeilenAnzahl();
    return n;
  }
  // Removes the files while they are still held; closing them then releases nothing anyone can
  // open.
  void entfernen() {
    // On POSIX, unlinking an open file removes its name at once, while the contents last until the
    // handle is closed.
    for (const std::string& p : pfade_) ::unlink(p.c_str());
    offen_.clear();
  }

 private:
  std::vector<std::unique_ptr<Datenbank>> offen_;
  std::vector<std::string> pfade_;
};

// Labels and templates of the type on the server; those in the files are counted by the
// caller, who holds them.
int gespeichertAufDemServer(const std::string& format) {
  // Takes just those archives that Archivdateien skips, so adding its zeilen() counts each place
  // once.
  int n = 0;
  for (const std::string& datei : {archivVon(format), vorlagenVon(format)})
    if (!imDateiarchiv(datei)) n += zeilenIn(datei);
  return n;
}

std::string gespeichertText(int n) {
  return n == 1 ? std::string("ein Schild ist") : std::to_string(n) + " Schilder sind";
}

// 12.30 and 12.34 are equal, 12.30 and 12.40 differ.
bool gleich(Millimeter a, Millimeter b) { return std::fabs(a.wert() - b.wert()) < toleranz; }

// Compares field by field in order, so the same boxes in another order count as changed. Of
// eigenschaften it matters only whether the value is 1: 0 and 2 are alike, 0 and 1 are not.
bool gleicheFelder(const Schildtyp& a, const Schildtyp& b) {
  if (a.felder.size() != b.felder.size()) return false;
  for (std::size_t i = 0; i < a.felder.size(); ++i) {
    const Feld &x = a.felder[i], &y = b.felder[i];
    if (!gleich(x.x, y.x) || !gleich(x.y, y.y) || !gleich(x.w, y.w) || !gleich(x.h, y.h) ||
        (x.eigenschaften == 1) != (y.eigenschaften == 1))
      return false;
  }
  return true;
}

std::string befundtext(const std::vector<Befund>& befunde) {
  std::string text = "Der Schildtyp kann so nicht angelegt werden:";
  for (const Befund& b : befunde) text += "\n" + b.text;
  return text;
}

Schildtypergebnis fehler(std::string meldung) { return {{}, std::move(meldung)}; }

template <class Aktion>
Schildtypergebnis mitSperre(const std::string& daten, Aktion aktion) {
  // The lock is taken inside the try, so a failure to get it also becomes a message. It is held
  // until the action's result is complete.
  try {
    Typsperre sperre(daten);
    return aktion();
  } catch (const storage::Datenbankfehler& e) {
    return fehler(e.what());
  } catch (const std::exception& e) {
    return fehler(e.what());
  }
}

// What findeEigenen found: the brand's place, the file name as the catalogue holds it, and the
// full path of the format file.
struct Gefunden {
  Markenort ort;
  std::string name, pfad;
};

// The own type of that brand and name, or why it cannot be changed.
std::string findeEigenen(const std::string& daten, const std::string& marke, const std::string& bezeichnung,
                         Gefunden& g) {
  // Each step needs the one before: the brand gives the catalogue, the catalogue the file name,
  // the file name the ini key. An empty return text means success, and pfad is set only then.
  if (!findeMarkenort(daten, marke, g.ort)) return "Die Marke " + anf(marke) + " gibt es nicht.";
  if (!typImKatalog(g.ort.katalog, bezeichnung, g.name))
    return "Den Schildtyp " + anf(bezeichnung) + " gibt es bei der Marke " + anf(marke) + " nicht.";
  if (!istEigen(daten, g.ort, g.name))
    return "Der Schildtyp " + anf(bezeichnung) +
           " wurde mit dem Programm geliefert und lässt sich weder ändern noch löschen.";
  g.pfad = platform::findeOhneGrossKlein(g.ort.ordner + g.name);
  return {};
}

}  // namespace

Schildtypergebnis legeSchildtypAn(const std::string& daten, const std::string& markeRoh,
                                  const std::string& bezeichnungRoh, const std::string& artikelNummer,
                                  const Schildtyp& typRoh) {
  const std::string marke = trimmen(markeRoh), bezeichnung = trimmen(bezeichnungRoh);
  if (marke.empty()) return fehler("Bitte geben Sie eine Marke an.");
  if (bezeichnung.empty()) return fehler("Bitte geben Sie dem Schildtyp einen Namen.");
  // 255 is also the width of the catalogue's text columns. size() counts bytes, so an ä in UTF-8
  // takes two.
  if (marke.size() > 255 || bezeichnung.size() > 255 || artikelNummer.size() > 255)
    return fehler("Marke, Name und Artikelnummer haben höchstens 255 Zeichen.");
  // A copy, so that the check sees the name and article number that will be stored. It runs before
  // the lock, and bad input does not wait for other workstations.
  Schildtyp typ = typRoh;
  typ.name = bezeichnung;
  typ.artikelNummer = artikelNummer;
  if (const auto befunde = pruefeSchildtyp(typ); !befunde.empty()) return fehler(befundtext(befunde));
  return mitSperre(daten, [&]() -> Schildtypergebnis {
    Markenort ort;
    const bool neueMarke = !findeMarkenort(daten, marke, ort);
    std::string vorhanden;
    // Must come before the first write, so that a refusal for a duplicate name leaves the
    // directory as it was.
    if (!neueMarke && typImKatalog(ort.katalog, bezeichnung, vorhanden))
      return fehler("Den Schildtyp " + anf(bezeichnung) + " gibt es bei der Marke " + anf(marke) +
                    " schon. Bitte wählen Sie einen anderen Namen.");
    if (neueMarke) ort = legeMarkeAn(daten, marke);
    // A listed brand can lack its catalogue file; it gets an empty one here, because the new row
    // needs a table to go into.
    if (!platform::dateiExistiert(ort.katalog)) {
      ort.katalog = ort.ordner + "Database.mdb";
      erstelleKatalog(ort.katalog);
    }
    const std::vector<std::string> namen = katalogNamen(ort.katalog);
    // The article number is preferred as the file name, and the display name steps in when it is
    // empty.
    const std::string stamm = dateiname(artikelNummer.empty() ? bezeichnung : artikelNummer, "Schildtyp");
    std::string name, pfad;
    // Tries "4711.mdb", then "4711_2.mdb" and so on. A number is free when neither the format file
    // nor its "D_" and "V_" companions exist and no catalogue row uses the name.
    for (int n = 1;; ++n) {
      name = (n == 1 ? stamm : stamm + "_" + std::to_string(n)) + ".mdb";
      bool frei = !belegt(ort.ordner + name) && !belegt(ort.ordner + "D_" + name) && !belegt(ort.ordner + "V_" + name);
      for (const std::string& k : namen) frei = frei && !platform::gleichOhneGrossKlein(k, name);
      // schreibeFormat can still find the name taken; false then leads to the next number instead
      // of overwriting.
      if (frei && schreibeFormat(ort.ordner + name, typ, false)) break;
    }
    pfad = ort.ordner + name;
    try {
      storage::archivablage(archivVon(pfad)).archivAnlegen(archivVon(pfad), static_cast<int>(typ.felder.size()));
      // The mark is set before the catalogue row, so the type counts as the user's own from the
      // moment it can be seen.
      platform::iniSchreiben(abschnitt, iniSchluessel(ort, name), bezeichnung, eigeneIni(daten));
      // The catalogue row makes the type visible to every workstation: it comes last.
      Datenbank db(ort.katalog, Oeffnungsmodus::GeteiltSchreiben);
      storage::Transaktion t = db.transaktion();
      storage::Ergebnismenge m = db.abfrage("Formate");
      m.anhaengen();
      m.letzteZeile();
      m.schreiben({{"Name", name}, {"Bezeichnung", bezeichnung}});
      t.bestaetigen();
    } catch (...) {
      ::unlink(pfad.c_str());
      if (imDateiarchiv(archivVon(pfad))) ::unlink(archivVon(pfad).c_str());
      // mitSperre turns the exception into the message the caller gets.
      throw;
    }
    // The brand's row follows the finished type, so a new brand does not appear in the list with
    // an empty catalogue.
    if (neueMarke) trageMarkeEin(daten, marke, ort);
    return {bezeichnung, {}};
  });
}

Schildtypergebnis aendereSchildtyp(const std::string& daten, const std::string& marke, const std::string& bezeichnung,
                                   const Schildtyp& typRoh) {
  Schildtyp typ = typRoh;
  // The display name is fixed by the lookup and cannot be changed here; the article number is
  // taken from the caller's type.
  typ.name = bezeichnung;
  if (const auto befunde = pruefeSchildtyp(typ); !befunde.empty()) return fehler(befundtext(befunde));
  return mitSperre(daten, [&]() -> Schildtypergebnis {
    Gefunden g;
    if (std::string m = findeEigenen(daten, marke, bezeichnung, g); !m.empty()) return fehler(m);
    const Schildtyp alt = leseSchildtyp(g.pfad);
    const bool felderNeu = !gleicheFelder(alt, typ);
    // With unchanged fields the stored labels still fit, so the format file alone is replaced and
    // the archives are not even opened.
    if (!felderNeu) {
      schreibeFormat(g.pfad, typ, true);
      return {bezeichnung, {}};
    }
    // Must stand before the count: the files have to be held first, or a label could be stored
    // between counting and removal.
    Archivdateien dateien(g.pfad);
    if (const int n = gespeichertAufDemServer(g.pfad) + dateien.zeilen(); n > 0)
      return fehler("Die Felder des Schildtyps " + anf(bezeichnung) +
                    " lassen sich nicht mehr ändern: " + gespeichertText(n) +
                    " mit ihm gespeichert. Ändern Sie nur die Maße, oder legen Sie einen neuen Schildtyp an.");
    schreibeFormat(g.pfad, typ, true);
    // The empty archive is made again for the new number of fields; an empty templates file
    // still holds the old sheet and comes again with the first template.
    dateien.entfernen();
    const std::string archiv = archivVon(g.pfad);
    // Comes after entfernen, because the old archive file has to be gone before one with the new
    // number of fields can take its name.
    storage::archivablage(archiv).archivAnlegen(archiv, static_cast<int>(typ.felder.size()));
    return {bezeichnung, {}};
  });
}

Schildtypergebnis loescheSchildtyp(const std::string& daten, const std::string& marke, const std::string& bezeichnung) {
  return mitSperre(daten, [&]() -> Schildtypergebnis {
    Gefunden g;
    if (std::string m = findeEigenen(daten, marke, bezeichnung, g); !m.empty()) return fehler(m);
    // Holds the archive files until the end of the lambda, so the count below stays true up to
    // their removal.
    Archivdateien dateien(g.pfad);
    if (const int n = gespeichertAufDemServer(g.pfad) + dateien.zeilen(); n > 0)
      return fehler("Der Schildtyp " + anf(bezeichnung) + " lässt sich nicht löschen: " + gespeichertText(n) +
                    " mit ihm gespeichert.");
    {
      // The row goes first, so other workstations stop finding the type before its files
      // disappear. The block closes the catalogue before the work continues.
      Datenbank db(g.ort.katalog, Oeffnungsmodus::GeteiltSchreiben);
      storage::Transaktion t = db.transaktion();
      storage::Ergebnismenge m = db.abfrage("Formate");
      if (m.findeErste("Name", g.name)) m.loeschen();
      t.bestaetigen();
    }
    // Clears the mark, so that a later file of the same name is not taken for the user's own.
    platform::iniSchreiben(abschnitt, iniSchluessel(g.ort, g.name), "", eigeneIni(daten));
    // An empty archive on the server holds nothing and stays; the files go.
    dateien.entfernen();
    ::unlink(g.pfad.c_str());
    vergissSchildtyp(g.pfad);
    return {bezeichnung, {}};
  });
}

std::vector<Eigenertyp> eigeneSchildtypen(const std::string& daten) {
  std::vector<Eigenertyp> typen;
  const std::string ini = eigeneIni(daten);
  const std::string marken = markenDatei(daten);
  // Without the ini file no type is marked as own, and without the brand list there is no
  // catalogue to search.
  if (!platform::dateiExistiert(ini) || !platform::dateiExistiert(marken)) return typen;
  std::vector<std::string> markenliste;
  storage::listeMarken(marken, markenliste);
  for (const std::string& marke : markenliste) {
    Markenort ort;
    if (!findeMarkenort(daten, marke, ort) || !platform::dateiExistiert(ort.katalog)) continue;
    const int anzahl = storage::zaehleSchildtypen(ort.katalog);
    for (int i = 0; i < anzahl; ++i) {
      std::string name, bezeichnung;
      // Catalogues also hold installed types, and the ini mark sorts those out. A mark without a
      // catalogue row is not listed.
      if (storage::leseSchildtyp(ort.katalog, i, name, bezeichnung) && istEigen(daten, ort, name))
        typen.push_back({marke, bezeichnung, platform::findeOhneGrossKlein(ort.ordner + name)});
    }
  }
  return typen;
}

// Takes no lock, so the number is a snapshot; the functions that change or delete a type count
// again for themselves.
int gespeicherteSchilder(const std::string& formatDatei) {
  return zeilenIn(archivVon(formatDatei)) + zeilenIn(vorlagenVon(formatDatei));
}

}  // namespace varnelo::schildtyp
