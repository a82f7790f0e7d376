// The label view's commands by number: alignment, font, year and text direction of fields,
// copying and clearing labels and fields, the clipboard in the editor, storing, format start.
#include <QDate>

#include "app/zustand/Programmzustand.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CEditEx.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/ansicht/Gruppenaufruf.h"
#include "editor/model/Schildaenderung.h"
#include "editor/model/Schildbearbeitung.h"
#include "platform/gui/Schriftdialog.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Zahlen.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;

namespace {

namespace b = befehl;

// Turns command numbers into changes on the document, the selection and the view's marks.
// fuehreBefehlAus() dispatches to one method per command, and befehlMarkiert() reads back the
// state that those methods leave. Alignment, font and rotation look for their target in a fixed
// order: the field in the open editor, then the selected field, then the whole selected label.
// Document edits that can be undone sit between the construction of an Aenderungsaufnahme and its
// abschliessen(), so the recording must exist before the first write. Copying remembers only
// indices, and pasting reads the source at that moment.
bool istNurAuswahlTyp(FeldTyp typ) { return typ != FeldTyp::Text; }

}  // namespace

// True means that the number belongs to this view, not that anything changed: a command that only
// shows a hint or is cancelled in its dialog still counts as handled.
bool CKelvoView::fuehreBefehlAus(int befehl) {
  switch (befehl) {
    case b::Vergroessern:
      zoomen();
      return true;
    case b::Neuzeichnen:
      neuzeichnen();
      return true;
    case b::Speichern1999:
      // Commits the open editor first; text still being typed lives only in the editor and would
      // be missing from what is stored.
      editorUebernehmen();
      dokument_->speichernMitMeldung(true);
      return true;
    case b::NaechstesFeld:
      naechstesFeld();
      // naechstesFeld() does not emit the signal on its path to a field that is not text, so the
      // marks are refreshed here for that case.
      emit befehlsstatusGeaendert();
      return true;
    case b::AusrichtungLinks:
      return ausrichtungSetzen(0);
    case b::AusrichtungZentriert:
      return ausrichtungSetzen(1);
    case b::AusrichtungRechts:
      return ausrichtungSetzen(2);
    case b::Schriftart:
      schriftart();
      return true;
    case b::Jahreszahl:
      jahreszahlUmschalten();
      return true;
    case b::JahrKurz:
      jahrFormatSetzen(1);
      return true;
    case b::JahrLang:
      jahrFormatSetzen(0);
      return true;
    case b::Ausschneiden:
    case b::Kopieren:
    case b::Einfuegen:
      zwischenablage(befehl);
      return true;
    case b::SchildKopieren:
      schildKopieren();
      return true;
    case b::SchildEinfuegen:
      schildEinfuegen();
      return true;
    case b::SchildLeeren:
      schildLeeren();
      return true;
    case b::FeldKopieren:
      feldKopieren();
      return true;
    case b::FeldEinfuegen:
      feldEinfuegen();
      return true;
    case b::FeldLeeren:
      feldLeeren();
      return true;
    case b::Drehen180:
      drehen180();
      return true;
    case b::GrafikEinfuegen:
      grafikEinfuegen();
      return true;
    case b::Registerserien:
      registerserieZuweisen();
      return true;
    case b::GruppeZuweisen:
      gruppeZuweisen();
      return true;
    case b::GrafikLoeschen:
      grafikLoeschen();
      return true;
    case b::StartMitFormat:
      formatStartUmschalten();
      return true;
    case b::Rueckgaengig:
      verlaufSchritt(true);
      return true;
    case b::Wiederholen:
      verlaufSchritt(false);
      return true;
    case b::Strichcode:
      strichcodeZuweisen();
      return true;
    default:
      return false;
  }
}

std::optional<bool> CKelvoView::befehlMarkiert(int befehl) const {
  switch (befehl) {
    case b::Vergroessern:
      return zoom_;
    case b::AusrichtungLinks:
    case b::AusrichtungZentriert:
    case b::AusrichtungRechts:
      // The alignment commands must keep consecutive numbers in the order left, centred, right,
      // because the distance from the first one is the stored alignment. With ausrichtung_ at 2,
      // only AusrichtungRechts gives 2 and is marked.
      return befehl - b::AusrichtungLinks == ausrichtung_;
    case b::JahrKurz:
      return jahrFormat_ == 1;
    case b::JahrLang:
      return jahrFormat_ == 0;
    default:
      return std::nullopt;
  }
}

// Only requests a repaint, which Qt carries out later from the event loop. The request goes to the
// viewport because a scroll area paints its contents there.
void CKelvoView::neuzeichnen() { viewport()->update(); }

bool CKelvoView::ausrichtungSetzen(int a) {
  // Kept even when nothing is selected: the marks show it and schildLeeren() hands it to the
  // labels it empties.
  ausrichtung_ = a;
  if (editor_) {
    // The box takes the new alignment and keeps its text; nothing is committed.
    Aenderungsaufnahme aufnahme(*dokument_, aenderung::Ausrichtung, {{editierterAufkleber_, editiertesFeld_}});
    dokument_->Aufkleber[editierterAufkleber_].Felder[editiertesFeld_].Ausrichtung = a;
    aufnahme.abschliessen();
    // Passes the new alignment on to the open box, which does not read the field by itself.
    platziereEditor();
  } else if (gewaehlterAufkleber_ >= 0) {
    // Field index -1 stands for the whole label, so one undo step covers all the fields changed in
    // the loop below.
    Aenderungsaufnahme aufnahme(*dokument_, aenderung::Ausrichtung,
                                {{gewaehlterAufkleber_, std::max(gewaehltesFeld_, -1)}});
    AufkleberEintrag& aufkleber = dokument_->Aufkleber[gewaehlterAufkleber_];
    if (gewaehltesFeld_ < 0) {
      for (int j = 0; j < aufkleber.genutzteFelder(); ++j) aufkleber.Felder[j].Ausrichtung = a;
    } else if (istNurAuswahlTyp(aufkleber.Felder[gewaehltesFeld_].Typ)) {
      aufkleber.Felder[gewaehltesFeld_].Ausrichtung = a;
    }
    aufnahme.abschliessen();
  }
  emit befehlsstatusGeaendert();
  viewport()->update();
  return true;
}

// The dialog starts with the font and colour of the edited or selected field, or with the sheet's
// defaults when there is none. The result goes to that field, to the used fields of the selected
// label, or, with no label selected, to the whole sheet.
void CKelvoView::schriftart() {
  Textvorgaben& vorgaben = dokument_->bogen().vorgaben;
  const FeldEintrag* feld = gewaehltesFeldEintrag();
  platform::Schriftdialog dialog(feld ? feld->Schrift : vorgaben.schrift, feld ? feld->Farbe : vorgaben.farbe, this);
  if (dialog.exec() != QDialog::Accepted) return;
  const platform::Schriftbeschreibung schrift = dialog.schrift();
  const long farbe = dialog.farbe();
  CKelvoDoc& d = *dokument_;
  // The recorded parts must name the same target as the branches that write below; if one side
  // gets a new case, the other needs it too.
  std::vector<Schildausschnitt> teile;
  if (editor_) teile = {{editierterAufkleber_, editiertesFeld_}};
  else if (gewaehlterAufkleber_ < 0) teile = alleSchilder(d);
  else teile = {{gewaehlterAufkleber_, std::max(gewaehltesFeld_, -1)}};
  // Undo gives the fields their font back, and the defaults for fields cleared later too.
  Aenderungsaufnahme aufnahme(d, aenderung::Schriftart, std::move(teile), true);
  // The choice is also what fields cleared later in this view take.
  vorgaben.schrift = schrift;
  vorgaben.farbe = farbe;
  auto setze = [&](FeldEintrag& f) {
    f.Schrift = schrift;
    f.Farbe = farbe;
  };
  if (editor_) {
    setze(d.Aufkleber[editierterAufkleber_].Felder[editiertesFeld_]);
    platziereEditor();
  } else if (gewaehlterAufkleber_ < 0) {
    // Bounded twice: the sheet's own label count may not lead past the maxAufkleber limit of the
    // array.
    for (int i = 0; i < d.bogen().aufkleberAnzahl && i < maxAufkleber; ++i)
      for (int j = 0; j < d.Aufkleber[i].genutzteFelder(); ++j) setze(d.Aufkleber[i].Felder[j]);
  } else if (gewaehltesFeld_ < 0) {
    AufkleberEintrag& a = d.Aufkleber[gewaehlterAufkleber_];
    for (int j = 0; j < a.genutzteFelder(); ++j) setze(a.Felder[j]);
  } else {
    setze(d.Aufkleber[gewaehlterAufkleber_].Felder[gewaehltesFeld_]);
  }
  aufnahme.abschliessen();
  viewport()->update();
}

// Works in both directions: an edited field becomes the current year, and a selected year field
// becomes an empty text field again.
void CKelvoView::jahreszahlUmschalten() {
  if (editor_) {
    // The typed text gives way to the year.
    const int i = editierterAufkleber_, j = editiertesFeld_;
    editorSchliessen();
    // Records the whole label, since jahreszahlSetzen() receives the label and not just field j.
    Aenderungsaufnahme aufnahme(*dokument_, aenderung::Jahreszahl, {{i, -1}});
    jahreszahlSetzen(dokument_->Aufkleber[i], j, QDate::currentDate().year());
    aufnahme.abschliessen();
    // Leaves the field selected with the editor closed, the state in which jahrFormatSetzen() and
    // a second call of this command look for their field.
    gewaehlterAufkleber_ = i;
    gewaehltesFeld_ = j;
  } else if (FeldEintrag* feld = gewaehltesFeldEintrag(); feld && feld->Typ == FeldTyp::Jahreszahl) {
    Aenderungsaufnahme aufnahme(*dokument_, aenderung::Jahreszahl, {{gewaehlterAufkleber_, gewaehltesFeld_}});
    feld->Typ = FeldTyp::Text;
    feld->Text.clear();
    aufnahme.abschliessen();
    // With no field selected, the next Tab starts at the label's first text field instead of
    // moving on from this one.
    gewaehltesFeld_ = -1;
  } else {
    platform::hinweis(tn::EingabefeldWaehlen);
    return;
  }
  viewport()->update();
}

// Format 1 is the short year, 0 the long one. An open editor counts as no year field, so the
// command then shows the hint.
void CKelvoView::jahrFormatSetzen(int format) {
  FeldEintrag* feld = editor_ ? nullptr : gewaehltesFeldEintrag();
  if (!feld || feld->Typ != FeldTyp::Jahreszahl) {
    platform::hinweis(tn::JahreszahlfeldMarkieren);
    return;
  }
  if (jahrFormat_ != format) {
    Aenderungsaufnahme aufnahme(*dokument_, format == 1 ? aenderung::JahrKurz : aenderung::JahrLang,
                                {{gewaehlterAufkleber_, gewaehltesFeld_}});
    feld->JahrKurz = format;
    aufnahme.abschliessen();
    jahrFormat_ = format;
    emit befehlsstatusGeaendert();
  }
  viewport()->update();
}

// Cut and paste change the editor's text only; the field gets it when the editor is committed,
// which is also where the undo step is made.
void CKelvoView::zwischenablage(int befehl) {
  if (!editor_) {
    platform::hinweis(tn::EingabefeldWaehlen);
    return;
  }
  if (dokument_->Aufkleber[editierterAufkleber_].Felder[editiertesFeld_].Typ != FeldTyp::Text) {
    platform::hinweis(tn::NichtFuerDiesenFeldtyp);
    return;
  }
  if (befehl == b::Ausschneiden) editor_->cut();
  else if (befehl == b::Kopieren) editor_->copy();
  else editor_->paste();
}

void CKelvoView::schildKopieren() {
  if (gewaehlterAufkleber_ < 0) {
    platform::hinweis(tn::SchildMarkieren);
    return;
  }
  kopierterAufkleber_ = gewaehlterAufkleber_;
}

void CKelvoView::schildEinfuegen() {
  // Closes without committing, so typed text is dropped and cannot overwrite the pasted content
  // later.
  editorSchliessen();
  if (kopierterAufkleber_ < 0) platform::hinweis(tn::ZuerstSchildKopieren);
  else if (kopierterAufkleber_ == gewaehlterAufkleber_) platform::hinweis(tn::AnderesSchildMarkieren);
  else if (gewaehlterAufkleber_ < 0) platform::hinweis(tn::SchildMarkieren);
  else {
    CKelvoDoc& d = *dokument_;
    Aenderungsaufnahme aufnahme(d, aenderung::SchildEinfuegen, {{gewaehlterAufkleber_, -1}});
    // The qualified name is needed: inside the class, the plain name finds the member function and
    // hides the free one.
    varnelo::editor::schildEinfuegen(d.Aufkleber[kopierterAufkleber_], d.Aufkleber[gewaehlterAufkleber_],
                                     d.bogen().felderJeAufkleber);
    aufnahme.abschliessen();
    viewport()->update();
  }
}

void CKelvoView::schildLeeren() {
  if (gewaehlterAufkleber_ < 0) {
    platform::hinweis(tn::SchildMarkieren);
    return;
  }
  // An open editor would write its text back into the emptied label.
  editorSchliessen();
  Aenderungsaufnahme aufnahme(*dokument_, aenderung::SchildLeeren, {{gewaehlterAufkleber_, -1}});
  varnelo::editor::schildLeeren(dokument_->Aufkleber[gewaehlterAufkleber_], dokument_->bogen().vorgaben, ausrichtung_);
  aufnahme.abschliessen();
  viewport()->update();
}

void CKelvoView::feldKopieren() {
  if (gewaehlterAufkleber_ < 0 || gewaehltesFeld_ < 0) {
    platform::hinweis(tn::FeldMarkieren);
    return;
  }
  kopierterAufkleber_ = gewaehlterAufkleber_;
  kopiertesFeld_ = gewaehltesFeld_;
}

// Source and target may share a label as long as the field differs: field 1 of label 2 can go to
// field 3 of label 2, whereas schildEinfuegen() refuses the same label.
void CKelvoView::feldEinfuegen() {
  editorSchliessen();
  if (kopiertesFeld_ < 0 || kopierterAufkleber_ < 0) platform::hinweis(tn::ZuerstFeldKopieren);
  else if (kopierterAufkleber_ == gewaehlterAufkleber_ && kopiertesFeld_ == gewaehltesFeld_)
    platform::hinweis(tn::AnderesSchildMarkieren);
  else if (gewaehlterAufkleber_ < 0 || gewaehltesFeld_ < 0) platform::hinweis(tn::FeldMarkieren);
  else {
    CKelvoDoc& d = *dokument_;
    Aenderungsaufnahme aufnahme(d, aenderung::FeldEinfuegen, {{gewaehlterAufkleber_, gewaehltesFeld_}});
    varnelo::editor::feldEinfuegen(d.Aufkleber[kopierterAufkleber_].Felder[kopiertesFeld_],
                                   d.Aufkleber[gewaehlterAufkleber_].Felder[gewaehltesFeld_]);
    aufnahme.abschliessen();
    viewport()->update();
  }
}

void CKelvoView::feldLeeren() {
  // Closing the editor keeps the selection, so the field that was being edited is still the one
  // cleared below.
  editorSchliessen();
  if (gewaehlterAufkleber_ < 0 || gewaehltesFeld_ < 0) {
    platform::hinweis(tn::FeldMarkieren);
    return;
  }
  Aenderungsaufnahme aufnahme(*dokument_, aenderung::FeldLeeren, {{gewaehlterAufkleber_, gewaehltesFeld_}});
  varnelo::editor::feldLeeren(dokument_->Aufkleber[gewaehlterAufkleber_].Felder[gewaehltesFeld_]);
  aufnahme.abschliessen();
  // The cleared field goes into the archive at once, without the demo question.
  dokument_->speichernMitMeldung(false);
  viewport()->update();
}

void CKelvoView::drehen180() {
  if (!editor_ && gewaehlterAufkleber_ < 0) {
    platform::hinweis(tn::EingabefeldWaehlen);
    return;
  }
  const int i = editor_ ? editierterAufkleber_ : gewaehlterAufkleber_;
  const int j = editor_ ? editiertesFeld_ : gewaehltesFeld_;
  AufkleberEintrag& a = dokument_->Aufkleber[i];
  // A single field that is not vertical is refused with a hint; for a whole label such fields are
  // skipped silently in the loop below.
  if (j >= 0 && a.Felder[j].Senkrecht != 1) {
    platform::hinweis(tn::NurImQuerformat);
    return;
  }
  Aenderungsaufnahme aufnahme(*dokument_, aenderung::Drehen, {{i, std::max(j, -1)}});
  if (j >= 0) {
    editor::drehen(a.Felder[j]);
  } else {
    for (int k = 0; k < a.genutzteFelder(); ++k)
      if (a.Felder[k].Senkrecht == 1) editor::drehen(a.Felder[k]);
  }
  aufnahme.abschliessen();
  viewport()->update();
}

void CKelvoView::gruppeZuweisen() {
  if (gewaehlterAufkleber_ < 0) {
    platform::hinweis(tn::EingabefeldWaehlen);
    return;
  }
  AufkleberEintrag& a = dokument_->Aufkleber[gewaehlterAufkleber_];
  const std::string& archiv = dokument_->bogen().archivDatei;
  // The groups are written by row position: the label's row is looked up by its identity
  // first, in case another workstation deleted rows in front of it.
  if (a.ArchivNummer >= 0 && a.ArchivKennung != 0) {
    const int jetzt = storage::archivablage(archiv).positionDerKennung(archiv, a.ArchivKennung);
    if (jetzt < 0) a.alsNeuesSchild();
    else a.ArchivNummer = jetzt;
  }
  // An empty result leaves the label's groups as they were.
  if (auto gruppen = rufeGruppenzuweisung(archiv, a.ArchivNummer, a.Gruppen, this)) a.Gruppen = *gruppen;
}

void CKelvoView::formatStartUmschalten() {
  Anwendungszustand& app = app::anwendung();
  const std::string datei = app.einstellungsDatei();
  // The mark the user sees decides: the demo start hides the format start.
  const bool an = app.demoStart != 1 && app.formatStart == 1;
  if (!an) {
    app.formatStart = 1;
    app.formatStartPfad = app.marke.verzeichnis;
    app.demoStart = 0;
    // The settings file is written along with the application state, so that both hold the same
    // choice.
    platform::iniSchreiben("FormatStart", "Start", "1", datei);
    platform::iniSchreiben("FormatStart", "Path", app.marke.verzeichnis, datei);
    platform::iniSchreiben("FormatStart", "Format", dokument_->Aufkleber[0].FormatName, datei);
    platform::iniSchreiben("DemoStart", "1685", "0", datei);
  } else {
    // demoStart needs no reset here, because this branch is reached only when it is not 1. The
    // stored "Format" entry stays in the file.
    app.formatStart = 0;
    app.formatStartPfad.clear();
    platform::iniSchreiben("FormatStart", "Start", "0", datei);
    platform::iniSchreiben("FormatStart", "Path", "", datei);
  }
  emit befehlsstatusGeaendert();
}

}  // namespace varnelo::editor
