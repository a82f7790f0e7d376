#include "editor/liste/Listenimport.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <set>

#include "editor/liste/Listenstrom.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "editor/model/Feldinhalt.h"
#include "editor/model/Gespeichertesschild.h"
#include "editor/model/Rueckfragen.h"
#include "editor/model/Schildtypsuche.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "schildtyp/model/Gelesenerschildtyp.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;

Spaltenzuordnung gleicheZuordnung(int spalten, int felder) {
  Spaltenzuordnung z(static_cast<std::size_t>(std::max(felder, 0)), -1);
  for (int j = 0; j < felder && j < spalten; ++j) z[static_cast<std::size_t>(j)] = j;
  return z;
}

std::optional<std::vector<std::pair<int, int>>> leseSpaltenangabe(const std::string& angabe) {
  static const QRegularExpression paar(QStringLiteral("^\\s*(\\d{1,4})\\s*=\\s*(\\d{1,4})\\s*$"));
  std::vector<std::pair<int, int>> paare;
  std::set<int> felder;
  for (const QString& teil : QString::fromStdString(angabe).split(u',')) {
    const QRegularExpressionMatch m = paar.match(teil);
    if (!m.hasMatch()) return std::nullopt;
    const int spalte = m.captured(1).toInt(), feld = m.captured(2).toInt();
    if (spalte < 1 || feld < 1 || !felder.insert(feld).second) return std::nullopt;
    paare.emplace_back(spalte, feld);
  }
  return paare;
}

std::optional<Schildzeile> schildzeile(const std::vector<QString>& zellen, const Spaltenzuordnung& zuordnung) {
  Schildzeile z;
  bool text = false;
  for (std::size_t j = 0; j < zuordnung.size(); ++j) {
    const int s = zuordnung[j];
    if (s < 0) continue;
    const QString zelle = static_cast<std::size_t>(s) < zellen.size() ? zellen[static_cast<std::size_t>(s)] : QString();
    text = text || !zelle.trimmed().isEmpty();
    z.felder.emplace_back(static_cast<int>(j), zelle.toStdString());
  }
  if (!text) return std::nullopt;
  return z;
}

std::vector<Schildzeile> schildzeilen(const Tabelle& tabelle, const Spaltenzuordnung& zuordnung, bool kopfzeile) {
  std::vector<Schildzeile> zeilen;
  for (std::size_t i = kopfzeile ? 1 : 0; i < tabelle.zeilen.size(); ++i)
    if (std::optional<Schildzeile> z = schildzeile(tabelle.zeilen[i], zuordnung)) zeilen.push_back(std::move(*z));
  return zeilen;
}

void beschrifte(AufkleberEintrag& aufkleber, const Schildzeile& zeile) {
  for (const auto& [j, text] : zeile.felder) {
    if (j < 0 || j >= aufkleber.genutzteFelder()) continue;
    FeldEintrag& f = aufkleber.Felder[static_cast<std::size_t>(j)];
    if (f.Typ == FeldTyp::Bild) {
      f.Typ = FeldTyp::Text;
      f.BildDaten = QImage();
      f.BildBreite = f.BildHoehe = 0;
    }
    f.Text = text;
  }
}

bool istFrei(const AufkleberEintrag& aufkleber, const Spaltenzuordnung& zuordnung) {
  for (std::size_t j = 0; j < zuordnung.size() && static_cast<int>(j) < aufkleber.genutzteFelder(); ++j)
    if (zuordnung[j] >= 0 && !aufkleber.Felder[j].Text.empty()) return false;
  return true;
}

std::size_t fuelleDokument(CKelvoDoc& dokument, int ab, const std::vector<Schildzeile>& zeilen, std::size_t naechste,
                           const Spaltenzuordnung& zuordnung, const AufkleberEintrag* muster) {
  const int anzahl = std::min(dokument.aufkleberAnzahl(), maxAufkleber);
  for (int i = std::max(ab, 0); i < anzahl && naechste < zeilen.size(); ++i) {
    AufkleberEintrag& a = dokument.Aufkleber[static_cast<std::size_t>(i)];
    if (!istFrei(a, zuordnung)) continue;
    if (muster) {
      for (int j = 0; j < a.genutzteFelder() && j < muster->genutzteFelder(); ++j)
        if ((static_cast<std::size_t>(j) >= zuordnung.size() || zuordnung[static_cast<std::size_t>(j)] < 0) &&
            a.Felder[static_cast<std::size_t>(j)].Text.empty())
          a.Felder[static_cast<std::size_t>(j)] = muster->Felder[static_cast<std::size_t>(j)];
    }
    beschrifte(a, zeilen[naechste++]);
  }
  return naechste;
}

namespace {

// A list that cannot be read whole the second time, or reads other rows than the first time:
// the store is given up, with nothing of the list in the archive.
struct Listenfehler {
  QString meldung;
};

// Whether some assigned cell of the row holds more than blanks: only such a row is a label.
bool hatText(const std::vector<QString>& zellen, const Spaltenzuordnung& zuordnung) {
  for (const int s : zuordnung)
    if (s >= 0 && static_cast<std::size_t>(s) < zellen.size() &&
        !zellen[static_cast<std::size_t>(s)].trimmed().isEmpty())
      return true;
  return false;
}

// What one run through the list saw, so that the run that stores can tell it read the same.
struct Durchsicht {
  int spalten = 0;
  qint64 schilder = 0;
  std::size_t pruefsumme = 0;

  void zeile(qint64 nummer, const std::vector<QString>& zellen) {
    spalten = std::max(spalten, static_cast<int>(zellen.size()));
    pruefsumme = qHash(nummer, pruefsumme);
    for (const QString& z : zellen) pruefsumme = qHash(z, pruefsumme);
  }
  bool operator==(const Durchsicht&) const = default;
};

}  // namespace

Listenergebnis importiereListe(const Listenauftrag& auftrag, const Anwendungszustand& zustand) {
  Listenergebnis e;
  try {
    const Schildtypfund fund = findeSchildtypDatei(zustand.datenVerzeichnis, auftrag.marke, auftrag.schildtyp);
    if (!fund.ok) {
      e.meldung = fund.meldung;
      return e;
    }
    Listenstrom strom;
    if (!strom.oeffne(auftrag.datei, e.meldung)) return e;

    // The labels are built as a new sheet of the type is: the field boxes of the format, the
    // text defaults of this computer's settings. A format that cannot be read is told once the
    // list is known to be readable, as a document of it tells it, and has no labels.
    int felderJeSchild = 0;
    std::shared_ptr<const schildtyp::Schildtyp> format;
    std::optional<storage::Datenbankfehler> formatfehler;
    int schilder = 0;
    try {
      format = schildtyp::gelesenerSchildtyp(fund.format);
      schilder = schildAnzahl(*format);
      // The archive's fields are those of the sheet's last label, as a document of it stores.
      if (schilder > 0) felderJeSchild = leeresSchild(*format, fund.format, schilder - 1, zustand.vorgaben).FeldAnzahl;
    } catch (const storage::Datenbankfehler& fehler) {
      formatfehler = fehler;
      schilder = 0;
    }
    const AufkleberEintrag muster =
        schilder > 0 ? leeresSchild(*format, fund.format, 0, zustand.vorgaben) : AufkleberEintrag();
    const int felder = schilder > 0 ? muster.genutzteFelder() : 0;

    // Which columns fill the fields: as asked, or column n into field n (as far as the list's
    // columns reach, which the first run tells).
    Spaltenzuordnung zuordnung = gleicheZuordnung(felder, felder);
    if (auftrag.spalten) {
      zuordnung.assign(static_cast<std::size_t>(felder), -1);
      for (const auto& [spalte, feld] : *auftrag.spalten)
        if (feld <= felder) zuordnung[static_cast<std::size_t>(feld - 1)] = spalte - 1;
    }
    auto istSchild = [&](qint64 nummer) { return !(auftrag.kopfzeile && nummer == 1); };

    // The first run reads and checks the whole list and keeps none of it.
    Durchsicht erste;
    if (!strom.durchlaufe(
            [&](qint64 nummer, std::vector<QString>& zellen) {
              erste.zeile(nummer, zellen);
              if (istSchild(nummer) && hatText(zellen, zuordnung)) ++erste.schilder;
              return true;
            },
            e.meldung))
      return e;
    const Listenmerkmale merkmale = strom.merkmale();
    if (merkmale.nichtNurAscii || merkmale.ersetzteAnzahl > 0) e.kodierung = kodierungshinweis(merkmale);
    e.ersetzt = merkmale.ersetzteAnzahl > 0;

    if (schilder <= 0) {
      if (formatfehler) rueckfragen().formatUnlesbar(*formatfehler);
      e.meldung = platform::zeichenkette(tn::FormatdatenbankDesTypsUnlesbar, QString::fromStdString(auftrag.schildtyp));
      return e;
    }
    if (auftrag.spalten) {
      for (const auto& [spalte, feld] : *auftrag.spalten) {
        if (spalte > erste.spalten) {
          e.meldung = platform::zeichenkette(tn::SpalteFehlt, QString::number(spalte));
          return e;
        }
        if (feld > felder) {
          e.meldung = platform::zeichenkette(tn::FeldFehlt, QString::number(feld));
          return e;
        }
      }
    } else {
      zuordnung = gleicheZuordnung(erste.spalten, felder);
    }
    if (erste.schilder == 0) {
      e.meldung = platform::zeichenkette(tn::ListeOhneText, QString::fromStdString(auftrag.datei));
      return e;
    }

    // Every label is the new label of the type with the row's texts in its assigned fields (a
    // picture field among them becoming a text field): its row is made once, and each row of
    // the list only puts its texts in.
    Schildzeile zugeordnet;
    for (std::size_t j = 0; j < zuordnung.size(); ++j)
      if (zuordnung[j] >= 0) zugeordnet.felder.emplace_back(static_cast<int>(j), std::string());
    AufkleberEintrag neues = muster;
    beschrifte(neues, zugeordnet);
    neues.alsNeuesSchild();
    const storage::Archivzeile leer = archivzeile(neues);

    // The second run stores row by row, all in one transaction: it ends in the archive only
    // when it has read the whole list again, row for row as the first run read it.
    const storage::Zeilenablage::Aufkleberlauf lauf =
        [&](const std::function<void(const storage::Archivzeile&)>& speichere) {
          Durchsicht zweite;
          QString fehler;
          storage::Archivzeile zeile = leer;
          const bool ok = strom.durchlaufe(
              [&](qint64 nummer, std::vector<QString>& zellen) {
                zweite.zeile(nummer, zellen);
                if (!istSchild(nummer) || !hatText(zellen, zuordnung)) return true;
                ++zweite.schilder;
                for (const auto& [j, _] : zugeordnet.felder) {
                  if (static_cast<std::size_t>(j) >= zeile.felder.size()) continue;
                  const auto s = static_cast<std::size_t>(zuordnung[static_cast<std::size_t>(j)]);
                  zeile.felder[static_cast<std::size_t>(j)].text =
                      s < zellen.size() ? zellen[s].toStdString() : std::string();
                }
                speichere(zeile);
                return true;
              },
              fehler);
          if (!ok) throw Listenfehler{fehler};
          if (!(zweite == erste))
            throw Listenfehler{platform::zeichenkette(tn::ListeGeaendert, QString::fromStdString(auftrag.datei))};
        };
    const std::string archiv =
        platform::findeOhneGrossKlein(archivPfad(ablageformat(fund.format, format->name, zustand.datenVerzeichnis)));
    // The archive where the data directory keeps it: on its server no file is made beside it.
    try {
      storage::Archivablage& ablage = storage::archivablage(archiv);
      ablage.archivAnlegen(archiv, felderJeSchild);
      e.schilder = static_cast<int>(ablage.haengeAufkleberAn(archiv, felderJeSchild, lauf));
    } catch (const Listenfehler& fehler) {
      e.meldung = fehler.meldung;
      e.schilder = 0;
      return e;
    } catch (const storage::Ausgangunbekannt& fehler) {
      e.meldung = platform::zeichenkette(tn::ListeSpeichernUnbekannt, QString::fromUtf8(fehler.what()));
      e.schilder = 0;
      return e;
    } catch (const storage::Datenbankfehler& fehler) {
      e.meldung = platform::zeichenkette(tn::ListeNichtGespeichert, QString::fromUtf8(fehler.what()));
      e.schilder = 0;
      return e;
    }
    e.ok = true;
  } catch (const storage::Datenbankfehler& fehler) {
    e.meldung = platform::zeichenkette(tn::DatenbankUnlesbar, QString::fromUtf8(fehler.what()));
  } catch (const std::bad_alloc&) {
    // The store is one transaction: whatever ran out, nothing of the list is in the archive.
    e = {};
    e.meldung = platform::zeichenkette(tn::SpeicherReichtNicht);
  }
  return e;
}

}  // namespace varnelo::editor
