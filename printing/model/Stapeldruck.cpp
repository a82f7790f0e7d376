#include "printing/model/Stapeldruck.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "editor/model/Anwendungszustand.h"
#include "editor/model/Codevorrat.h"
#include "editor/model/Datenbankpfade.h"
#include "editor/model/Gespeichertesschild.h"
#include "editor/model/Schildtypsuche.h"
#include "platform/drucker/Pdfdrucker.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "printing/model/Ausgabedatei.h"
#include "printing/model/Codehinweise.h"
#include "printing/model/Druckablauf.h"
#include "printing/model/Druckausgabe.h"
#include "printing/model/Justierungsspeicher.h"
#include "printing/model/Seitenmaler.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Datenbank.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::printing {
namespace {

QString meldung(int nummer, const std::string& einsetzen = {}) {
  return platform::zeichenkette(nummer, QString::fromStdString(einsetzen));
}

bool enthaelt(const editor::AufkleberEintrag& a, const QString& suche) {
  for (int j = 0; j < a.FeldAnzahl && j < editor::maxFelder; ++j)
    if (QString::fromStdString(a.Felder[j].Text).contains(suche, Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace

int leseStartposition(const std::string& angabe) {
  if (angabe.empty() || angabe.find_first_not_of("0123456789") != std::string::npos) return 0;
  int wert = 0;
  const auto [ende, fehler] = std::from_chars(angabe.data(), angabe.data() + angabe.size(), wert);
  return fehler == std::errc() && ende == angabe.data() + angabe.size() ? wert : 0;
}

Stapelergebnis druckeStapel(const Stapelauftrag& auftrag, const std::string& daten, const std::string& computer) {
  Stapelergebnis e;
  try {
    const editor::Schildtypfund fund = editor::findeSchildtypDatei(daten, auftrag.marke, auftrag.schildtyp);
    if (!fund.ok) {
      e.meldung = fund.meldung;
      return e;
    }
    const std::string& marken = fund.marken;
    const std::string& katalog = fund.katalog;
    const std::string& format = fund.format;
    const Druckbogen bogen = leseDruckbogen(format);
    const int p = bogen.aufkleberJeBogen();
    if (p <= 0) {
      e.meldung = meldung(4101, bogen.typ.name);
      return e;
    }
    // One rule for every value that names no position: garbage, 0 and too large numbers alike,
    // quoted as given.
    const int start = leseStartposition(auftrag.start);
    if (start < 1 || start > p) {
      e.meldung = meldung(4117, auftrag.start);
      return e;
    }

    // Each stored label is built on the blank label of the type, as the document build builds
    // it, read when its page is next, and let go with its page.
    const editor::AufkleberEintrag leer = editor::leeresSchild(bogen.typ, format, 0, editor::anwendung().vorgaben);
    const std::string justierungsDatei = Justierungsspeicher::datei(daten, computer);
    const Justierung justierung = ladeJustierung(justierungsDatei, platform::pdfDruckerName);

    // Whatever the run reads must survive a wrong output name; the pictures are known only
    // once their labels are read, so they are checked again before the rename.
    const editor::Anwendungszustand& app = editor::anwendung();
    std::vector<std::string> gelesen = {marken,
                                        katalog,
                                        format,
                                        editor::archivPfad(format),
                                        app.registerDatei(),
                                        justierungsDatei,
                                        app.einstellungsDatei(),
                                        app.installationsDatei(),
                                        "/proc/self/exe"};
    // The front end the user called, when the program was started through it.
    if (const char* startprogramm = std::getenv("VARNELO_STARTPROGRAMM")) gelesen.push_back(startprogramm);
    gelesen.insert(gelesen.end(), auftrag.programme.begin(), auftrag.programme.end());
    const std::vector<std::string> geschuetzt = {daten, app.programmOrdner};
    Ausgabeziel ziel;
    std::optional<QString> verweigert = pruefeAusgabe(auftrag.pdfDatei, gelesen, geschuetzt, ziel);
    std::string zwischen;
    if (!verweigert) {
      zwischen = legeZwischendateiAn(ziel);
      if (zwischen.empty()) {
        e.meldung = meldung(4119, auftrag.pdfDatei);
        return e;
      }
    }
    // Until the rename, a failed run leaves nothing behind.
    std::unique_ptr<const std::string, void (*)(const std::string*)> aufraeumen(
        &zwischen, [](const std::string* datei) {
          std::error_code egal;
          if (!datei->empty()) std::filesystem::remove(*datei, egal);
        });
    // A refused output still counts the labels: "no labels" is the first thing to tell.
    std::unique_ptr<QPdfWriter> pdf;
    // Each code is encoded once: for the check of its row, kept until its page is drawn (a
    // refused output draws nothing and keeps nothing).
    editor::Codevorrat codes(editor::Codevorrat::Dauer::BisGezeichnet);
    std::unique_ptr<Seitendruck> druck;
    if (!verweigert) {
      pdf = std::make_unique<QPdfWriter>(QString::fromStdString(zwischen));
      pdf->setResolution(1200);
      // A PDF page has no unprintable edge: its printable area is the whole sheet.
      pdf->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
      richteSeiteEin(*pdf, bogen);
      pdf->setTitle(auftragsname(bogen));
      druck = std::make_unique<Seitendruck>(*pdf, bogen, justierung, &codes);
    }
    Seitenfolge folge(start, p, [&](Seite&& seite) { return !druck || druck->seite(seite); });
    const QString suche = QString::fromStdString(auftrag.suche);
    int zeilen = 0;
    bool gedruckt = true;
    const std::string archiv = editor::archivPfad(format);
    storage::archivablage(archiv).durchlaufeArchivzeilen(archiv, leer.FeldAnzahl, [&](storage::GespeicherteZeile&& z) {
      auto a = std::make_shared<editor::AufkleberEintrag>(leer);
      editor::schildAusZeile(*a, std::move(z));
      if (!istDruckbar(*a) || (!suche.isEmpty() && !enthaelt(*a, suche))) return true;
      for (int j = 0; j < a->FeldAnzahl && j < editor::maxFelder; ++j)
        if (a->Felder[j].Typ == editor::FeldTyp::Bild) gelesen.push_back(a->Felder[j].Text);
      const PrintRow zeile = druckzeile(*a, ++zeilen);
      for (QString& hinweis : codeHinweise(zeile, folge.naechsteStelle(), p, druck ? &codes : nullptr))
        e.hinweise.push_back(std::move(hinweis));
      e.schilder += std::max(1, zeile.registerAnzahl);
      gedruckt = folge.legeAuf(zeile, std::move(a));
      return gedruckt;
    });
    if (zeilen == 0) {
      e.meldung = meldung(4118);
      return e;
    }
    if (!verweigert) {
      std::sort(gelesen.begin(), gelesen.end());
      gelesen.erase(std::unique(gelesen.begin(), gelesen.end()), gelesen.end());
      Ausgabeziel nochmals;
      verweigert = pruefeAusgabe(auftrag.pdfDatei, gelesen, geschuetzt, nochmals);
    }
    if (verweigert) {
      e.meldung = *verweigert;
      e.schilder = 0;
      return e;
    }
    gedruckt = gedruckt && folge.abschliessen() && druck->ende();
    druck.reset();
    pdf.reset();  // the file is complete only once the writer is gone
    if (!gedruckt || !ersetzeZiel(zwischen, ziel)) {
      e.meldung = meldung(4119, auftrag.pdfDatei);
      e.schilder = 0;
      return e;
    }
    aufraeumen.release();  // renamed: nothing left to remove
    e.ok = true;
    e.seiten = folge.seiten();
  } catch (const storage::Datenbankfehler& fehler) {
    e.meldung = meldung(4120, fehler.what());
  }
  return e;
}

}  // namespace varnelo::printing
