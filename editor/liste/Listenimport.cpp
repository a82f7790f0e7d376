#include "editor/liste/Listenimport.h"

#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <new>
#include <set>

#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "editor/model/Feldinhalt.h"
#include "editor/model/Gespeichertesschild.h"
#include "editor/model/Rueckfragen.h"
#include "editor/model/Schildtypsuche.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "schildtyp/model/Gelesenerschildtyp.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::editor {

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

std::vector<Schildzeile> schildzeilen(const Tabelle& tabelle, const Spaltenzuordnung& zuordnung, bool kopfzeile) {
  std::vector<Schildzeile> zeilen;
  for (std::size_t i = kopfzeile ? 1 : 0; i < tabelle.zeilen.size(); ++i) {
    Schildzeile z;
    bool text = false;
    for (std::size_t j = 0; j < zuordnung.size(); ++j) {
      if (zuordnung[j] < 0) continue;
      const QString zelle = tabelle.zelle(i, zuordnung[j]);
      text = text || !zelle.trimmed().isEmpty();
      z.felder.emplace_back(static_cast<int>(j), zelle.toStdString());
    }
    if (text) zeilen.push_back(std::move(z));
  }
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

Listenergebnis importiereListe(const Listenauftrag& auftrag, const std::string& daten) {
  Listenergebnis e;
  try {
    const Schildtypfund fund = findeSchildtypDatei(daten, auftrag.marke, auftrag.schildtyp);
    if (!fund.ok) {
      e.meldung = fund.meldung;
      return e;
    }
    Tabelle tabelle;
    if (!leseTabelle(auftrag.datei, tabelle, e.meldung)) return e;
    if (tabelle.nichtNurAscii || !tabelle.ersetzteZeilen.empty()) e.kodierung = kodierungshinweis(tabelle);
    e.ersetzt = !tabelle.ersetzteZeilen.empty();

    // The labels are built as a new sheet of the type is: the field boxes of the format, the
    // text defaults of this computer's settings.
    Anwendungszustand zustand = anwendung();
    zustand.vorgaben = leseTextvorgaben(zustand.einstellungsDatei());
    int felderJeSchild = 0;
    // A format that cannot be read is told as a document of it tells it, and has no labels.
    std::shared_ptr<const schildtyp::Schildtyp> format;
    int schilder = 0;
    try {
      format = schildtyp::gelesenerSchildtyp(fund.format);
      schilder = schildAnzahl(*format);
      // The archive's fields are those of the sheet's last label, as a document of it stores.
      if (schilder > 0) felderJeSchild = leeresSchild(*format, fund.format, schilder - 1, zustand.vorgaben).FeldAnzahl;
    } catch (const storage::Datenbankfehler& fehler) {
      rueckfragen().formatUnlesbar(fehler);
      schilder = 0;
    }
    if (schilder <= 0) {
      e.meldung = platform::zeichenkette(4150, QString::fromStdString(auftrag.schildtyp));
      return e;
    }
    const AufkleberEintrag muster = leeresSchild(*format, fund.format, 0, zustand.vorgaben);
    const int felder = muster.genutzteFelder();
    const int spalten = tabelle.spalten();

    Spaltenzuordnung zuordnung = gleicheZuordnung(spalten, felder);
    if (auftrag.spalten) {
      zuordnung.assign(static_cast<std::size_t>(felder), -1);
      for (const auto& [spalte, feld] : *auftrag.spalten) {
        if (spalte > spalten) {
          e.meldung = platform::zeichenkette(4148, QString::number(spalte));
          return e;
        }
        if (feld > felder) {
          e.meldung = platform::zeichenkette(4149, QString::number(feld));
          return e;
        }
        zuordnung[static_cast<std::size_t>(feld - 1)] = spalte - 1;
      }
    }
    const std::vector<Schildzeile> zeilen = schildzeilen(tabelle, zuordnung, auftrag.kopfzeile);
    if (zeilen.empty()) {
      e.meldung = platform::zeichenkette(4151, QString::fromStdString(auftrag.datei));
      return e;
    }

    std::vector<storage::Archivzeile> archivzeilen;
    archivzeilen.reserve(zeilen.size());
    for (const Schildzeile& z : zeilen) {
      AufkleberEintrag a = muster;
      beschrifte(a, z);
      a.alsNeuesSchild();
      archivzeilen.push_back(archivzeile(a));
    }
    std::vector<storage::Archivzeile*> schreiben;
    schreiben.reserve(archivzeilen.size());
    for (auto& z : archivzeilen) schreiben.push_back(&z);
    const std::string archiv =
        platform::findeOhneGrossKlein(archivPfad(ablageformat(fund.format, format->name, zustand.datenVerzeichnis)));
    // The archive where the data directory keeps it: on its server no file is made beside it.
    // The store is one transaction, so a failure leaves none of the rows behind.
    try {
      storage::Archivablage& ablage = storage::archivablage(archiv);
      ablage.archivAnlegen(archiv, felderJeSchild);
      ablage.schreibeAufkleber(archiv, schreiben);
    } catch (const storage::Ausgangunbekannt& fehler) {
      e.meldung = platform::zeichenkette(4156, QString::fromUtf8(fehler.what()));
      return e;
    } catch (const storage::Datenbankfehler& fehler) {
      e.meldung = platform::zeichenkette(4154, QString::fromUtf8(fehler.what()));
      return e;
    }
    e.schilder = static_cast<int>(archivzeilen.size());
    e.ok = true;
  } catch (const storage::Datenbankfehler& fehler) {
    e.meldung = platform::zeichenkette(4120, QString::fromUtf8(fehler.what()));
  } catch (const std::bad_alloc&) {
    // The store is one transaction: whatever ran out, nothing of the list is in the archive.
    e = {};
    e.meldung = platform::zeichenkette(4180);
  }
  return e;
}

}  // namespace varnelo::editor
