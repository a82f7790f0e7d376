// The label view's selection and its in-place editor: clicks, opening the editor over a text
// field, committing or dropping its text, Tab to the next field, the keys onto the sheet.
#include <QMouseEvent>

#include <algorithm>

#include "editor/ansicht/Ansichtzugang.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CEditEx.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/ansicht/Schildbeschreibung.h"
#include "editor/model/Schildaenderung.h"
#include "editor/zeichnung/Geraeteeinheiten.h"
#include "platform/schrift/SchriftQt.h"

namespace varnelo::editor {
namespace {

// Strict on both sides, in device units cut as the drawing cuts them.
bool getroffen(double s, int punkt, int rollen, int anfang, int laenge) {
  const int p = punkt + geraet(s, rollen);
  return geraet(s, anfang) < p && p < geraet(s, anfang + laenge);
}

}  // namespace

void CKelvoView::mousePressEvent(QMouseEvent* ereignis) {
  if (ereignis->button() == Qt::LeftButton) klicke(ereignis->position().toPoint());
  QAbstractScrollArea::mousePressEvent(ereignis);
}

void CKelvoView::resizeEvent(QResizeEvent* ereignis) {
  // The scale follows the window; an open editor would sit at the old scale.
  if (editor_) editorUebernehmen();
  QAbstractScrollArea::resizeEvent(ereignis);
}

void CKelvoView::klicke(QPoint punkt) {
  gewaehlterAufkleber_ = gewaehltesFeld_ = -1;
  if (editor_) editorUebernehmen();
  const double s = massstab();
  CKelvoDoc& d = *dokument_;
  const int anzahl = std::min(d.bogen().aufkleberAnzahl, maxAufkleber);
  for (int i = 0; i < anzahl && s > 0; ++i) {
    const AufkleberEintrag& a = d.Aufkleber[i];
    if (!getroffen(s, punkt.x(), hPos_, a.X, a.W) || !getroffen(s, punkt.y(), vPos_, a.Y, a.H)) continue;
    gewaehlterAufkleber_ = i;
    for (int j = 0; j < a.genutzteFelder(); ++j) {
      const FeldEintrag& f = a.Felder[j];
      if (!getroffen(s, punkt.x(), hPos_, a.X + f.X, f.W) || !getroffen(s, punkt.y(), vPos_, a.Y + f.Y, f.H)) continue;
      gewaehltesFeld_ = j;
      editierterAufkleber_ = i;
      editiertesFeld_ = j;
      if (f.Typ == FeldTyp::Text) oeffneEditor(i, j);
      break;
    }
    break;
  }
  viewport()->update();
  emit befehlsstatusGeaendert();
}

void CKelvoView::oeffneEditor(int aufkleber, int feld) {
  // An open editor goes once the new one has the keyboard: the focus passes from field to
  // field, and a screen reader hears the new field, not the sheet in between.
  CEditEx* alt = editor_;
  editor_ = nullptr;
  editierterAufkleber_ = aufkleber;
  editiertesFeld_ = feld;
  const FeldEintrag& f = dokument_->Aufkleber[aufkleber].Felder[feld];
  editor_ = new CEditEx(viewport());
  editor_->setAccessibleName(QStringLiteral("Schild %1, Feld %2").arg(aufkleber + 1).arg(feld + 1));
  // What the label holds beside this field, as the reader heard it on the sheet.
  editor_->setAccessibleDescription(schildName(dokument_->Aufkleber[aufkleber], aufkleber + 1));
  connect(editor_, &CEditEx::naechstesFeld, this, [this] { fuehreBefehlAus(befehl::NaechstesFeld); });
  // Typing decides what undo and redo do next; the menu follows it.
  connect(editor_, &QTextEdit::undoAvailable, this, &CKelvoView::befehlsstatusGeaendert);
  connect(editor_, &QTextEdit::redoAvailable, this, &CKelvoView::befehlsstatusGeaendert);
  connect(editor_, &QTextEdit::textChanged, this, &CKelvoView::befehlsstatusGeaendert);
  editor_->setzeFeldbefehl(QStringLiteral("&Strichcode..."), [this] { fuehreBefehlAus(befehl::Strichcode); });
  editor_->setzeText(f.Text);
  platziereEditor();
  editor_->selectAll();
  editor_->show();
  editor_->setFocus();
  if (alt) {
    // Deleted later: the old editor may be the sender of the Tab that moves on.
    alt->hide();
    alt->deleteLater();
  }
  // The marks show the alignment of the field being edited.
  ausrichtung_ = f.Ausrichtung;
  emit befehlsstatusGeaendert();
}

void CKelvoView::platziereEditor() {
  if (!editor_) return;
  const AufkleberEintrag& a = dokument_->Aufkleber[editierterAufkleber_];
  const FeldEintrag& f = a.Felder[editiertesFeld_];
  const double s = massstab();
  const int links = geraet(s, a.X + f.X) - 1 - geraet(s, hPos_);
  const int oben = geraet(s, a.Y + f.Y) - 1 - geraet(s, vPos_);
  // A vertical field is edited across: the box takes its width from the field's height.
  const bool senkrecht = f.Senkrecht == 1;
  const int breite = static_cast<int>(s * (senkrecht ? f.H : f.W) + 0.5) + 2;
  const int hoehe = static_cast<int>(s * (senkrecht ? f.W : f.H) + 0.5) + 2;
  editor_->setGeometry(links, oben, breite, hoehe);
  editor_->setzeSchrift(zuQFont(f.Schrift, schriftGeraeteHoehe(f.Schrift.hoehe, s)));
  editor_->setzeTextfarbe(platform::farbeAlsQColor(f.Farbe));
  editor_->setzeAusrichtung(f.Ausrichtung);
}

void CKelvoView::editorUebernehmen() {
  if (!editor_) return;
  editorTextUebernehmen();
  editorSchliessen();
}

void CKelvoView::editorTextUebernehmen() {
  if (!editor_) return;
  Aenderungsaufnahme aufnahme(*dokument_, aenderung::Texteingabe, {{editierterAufkleber_, editiertesFeld_}});
  dokument_->Aufkleber[editierterAufkleber_].Felder[editiertesFeld_].Text = editor_->text();
  aufnahme.abschliessen();
}

void CKelvoView::editorSchliessen() {
  if (!editor_) return;
  CEditEx* alt = editor_;
  editor_ = nullptr;
  // Deleted later: the editor may be the sender of the Tab that closes it.
  alt->hide();
  alt->deleteLater();
  setFocus();
  viewport()->update();
}

void CKelvoView::naechstesFeld() {
  // Nothing being edited and no field selected (a new sheet, a click beside the fields): Tab
  // starts at the first text field of the selected label, or of the first label.
  if (!editor_ && (gewaehltesFeld_ < 0 || editierterAufkleber_ < 0 || editiertesFeld_ < 0)) {
    erstesTextfeld(gewaehlterAufkleber_ >= 0 ? gewaehlterAufkleber_ : 0);
    return;
  }
  // What was typed lands in its field; the editor itself stays until the next one is open.
  if (editor_) {
    editorTextUebernehmen();
    gewaehltesFeld_ = -1;
  }
  const AufkleberEintrag& a = dokument_->Aufkleber[editierterAufkleber_];
  int naechstes = editiertesFeld_ + 1;
  if (naechstes >= a.genutzteFelder()) naechstes = 0;
  if (naechstes >= a.genutzteFelder()) {  // a label without fields
    editorSchliessen();
    return;
  }
  gewaehlterAufkleber_ = editierterAufkleber_;
  gewaehltesFeld_ = naechstes;
  editiertesFeld_ = naechstes;
  if (a.Felder[naechstes].Typ == FeldTyp::Text) oeffneEditor(editierterAufkleber_, naechstes);
  else editorSchliessen();
  viewport()->update();
  meldeAuswahlUndTexte(*this);
}

void CKelvoView::geheZuFeld(int aufkleber, int feld) {
  const int anzahl = std::min(dokument_->bogen().aufkleberAnzahl, maxAufkleber);
  if (aufkleber < 0 || aufkleber >= anzahl || feld >= dokument_->Aufkleber[aufkleber].genutzteFelder()) return;
  if (editor_) editorUebernehmen();
  setFocus();
  gewaehlterAufkleber_ = aufkleber;
  gewaehltesFeld_ = feld < 0 ? -1 : feld;
  if (feld >= 0) {
    editierterAufkleber_ = aufkleber;
    editiertesFeld_ = feld;
    if (dokument_->Aufkleber[aufkleber].Felder[feld].Typ == FeldTyp::Text) oeffneEditor(aufkleber, feld);
  }
  viewport()->update();
  emit befehlsstatusGeaendert();
}

void CKelvoView::erstesTextfeld(int aufkleber) {
  const int anzahl = std::min(dokument_->bogen().aufkleberAnzahl, maxAufkleber);
  if (aufkleber < 0 || aufkleber >= anzahl) return;
  if (editor_) editorTextUebernehmen();
  const AufkleberEintrag& a = dokument_->Aufkleber[aufkleber];
  gewaehlterAufkleber_ = aufkleber;
  gewaehltesFeld_ = -1;
  for (int j = 0; j < a.genutzteFelder(); ++j)
    if (a.Felder[j].Typ == FeldTyp::Text) {
      gewaehltesFeld_ = editiertesFeld_ = j;
      editierterAufkleber_ = aufkleber;
      oeffneEditor(aufkleber, j);
      break;
    }
  // A label without a text field: the editor of the label before goes, the sheet has the keys.
  if (gewaehltesFeld_ < 0) editorSchliessen();
  viewport()->update();
  emit befehlsstatusGeaendert();
}

void CKelvoView::schildWechseln(int schritt) {
  const int anzahl = std::min(dokument_->bogen().aufkleberAnzahl, maxAufkleber);
  if (anzahl <= 0) return;
  const int jetzt = editor_ ? editierterAufkleber_ : gewaehlterAufkleber_;
  // From no label at all both keys go to the first one; the ends of the sheet stop the move.
  const int ziel = jetzt < 0 ? 0 : std::clamp(jetzt + schritt, 0, anzahl - 1);
  erstesTextfeld(ziel);
}

bool CKelvoView::tasteFuerFelder(const QKeyEvent& taste) {
  const Qt::KeyboardModifiers mod = taste.modifiers() & ~Qt::KeypadModifier;
  if (mod == Qt::ControlModifier && (taste.key() == Qt::Key_PageDown || taste.key() == Qt::Key_PageUp)) {
    schildWechseln(taste.key() == Qt::Key_PageDown ? 1 : -1);
    return true;
  }
  if (mod != Qt::NoModifier) return false;
  if (taste.key() == Qt::Key_Tab) {
    fuehreBefehlAus(befehl::NaechstesFeld);
    return true;
  }
  // Return belongs to the open editor (a new line); on the sheet it opens a field like Tab.
  if (!editor_ && (taste.key() == Qt::Key_Return || taste.key() == Qt::Key_Enter)) {
    fuehreBefehlAus(befehl::NaechstesFeld);
    return true;
  }
  return false;
}

FeldEintrag* CKelvoView::gewaehltesFeldEintrag() {
  if (editor_) return &dokument_->Aufkleber[editierterAufkleber_].Felder[editiertesFeld_];
  if (gewaehlterAufkleber_ < 0 || gewaehltesFeld_ < 0) return nullptr;
  return &dokument_->Aufkleber[gewaehlterAufkleber_].Felder[gewaehltesFeld_];
}

}  // namespace varnelo::editor
