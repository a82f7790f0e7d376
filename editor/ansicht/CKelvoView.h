#pragma once
// The label view: one document shown as a picture of its label sheet. The whole sheet
// height fits the window; zoom doubles the scale and the view scrolls in millimetres with
// its own rules (the scroll area's own scrolling is not used).
#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QUndoCommand>
#include <memory>
#include <optional>

#include "editor/model/CKelvoDoc.h"

namespace varnelo::editor {

class CEditEx;

class CKelvoView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit CKelvoView(QWidget* eltern = nullptr);
  CKelvoView(std::unique_ptr<CKelvoDoc> dokument, QWidget* eltern);
  ~CKelvoView() override;

  // A view with a new, empty document; the caller runs erstAktualisierung() and sets the
  // title.
  static CKelvoView* neuesDokument(QWidget* eltern);

  CKelvoDoc& dokument() { return *dokument_; }
  const CKelvoDoc& dokument() const { return *dokument_; }

  // Builds the document from the open request of the application state; the view draws
  // from then on.
  void erstAktualisierung();
  bool bereit() const { return bereit_; }

  // The document's title (the sheet name); also the view's accessible name. Set by the
  // caller, or taken over from the title of the frame that holds the view.
  void setzeTitel(const QString& titel);

  // Commands of the view by number; false for a command the view does not handle.
  bool fuehreBefehlAus(int befehl);
  // Check state of a command's menu item and tool bar button; none when the view does not
  // decide it.
  std::optional<bool> befehlMarkiert(int befehl) const;
  // Whether a command can run now, and its menu text when that follows the state ("&Rückgängig:
  // Schriftart\tStrg+Z"); none when the view does not decide it.
  std::optional<bool> befehlMoeglich(int befehl) const;
  std::optional<QString> befehlMenuetext(int befehl) const;
  // The menu text of undo or redo naming what it would change (nothing: the bare command).
  static QString verlaufsMenuetext(int befehl, const QString& was);

  // The question on closing the document (see CKelvoDoc::schliessenFragen).
  bool schliessenFragen();

  // Scale in device units per millimetre: window height / sheet height, doubled when zoomed.
  double massstab() const;
  bool gezoomt() const { return zoom_; }

  enum class Rollanfrage { ZeileZurueck, ZeileVor, SeiteZurueck, SeiteVor, Daumen, Anfang, Ende, Ziehen };
  // One scroll request; positions are millimetres, clamped to 0 ... maximum.
  void rollen(Qt::Orientation richtung, Rollanfrage anfrage, int daumenPosition = 0);
  int horizontalePosition() const { return hPos_; }
  int vertikalePosition() const { return vPos_; }
  int rollMaximum() const { return rollMax_; }

  int gewaehlterAufkleber() const { return gewaehlterAufkleber_; }
  int gewaehltesFeld() const { return gewaehltesFeld_; }
  void waehle(int aufkleber, int feld);

  // A click at a point of the viewport: selects the label and field under it, and opens the
  // editor over a text field (committing an open editor first).
  void klicke(QPoint punkt);
  // Selects label i and its field j (-1: the label alone) as the keyboard would reach it: the
  // editor opens over a text field.
  void geheZuFeld(int aufkleber, int feld);
  // The in-place editor while it is open (nullptr otherwise).
  CEditEx* editor() const { return editor_; }
  int editierterAufkleber() const { return editierterAufkleber_; }
  int editiertesFeld() const { return editiertesFeld_; }
  // Takes the editor's text into its field and closes it; closing without commit drops it.
  void editorUebernehmen();
  void editorSchliessen();
  // The alignment that cleared fields take and the marks show; the year form of the marks.
  int aktuelleAusrichtung() const { return ausrichtung_; }
  int jahrFormat() const { return jahrFormat_; }

 signals:
  // Check states changed (zoom); the frame refreshes menu and tool bar.
  void befehlsstatusGeaendert();

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  void scrollContentsBy(int dx, int dy) override;
  // The wheel scrolls 3 mm per notch through the view's own positions (Shift: sideways).
  void wheelEvent(QWheelEvent* ereignis) override;
  // The frame that holds the view carries the document title; the view follows it.
  bool event(QEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  // The field's own commands at the pointer: the field under it is selected first.
  void contextMenuEvent(QContextMenuEvent* ereignis) override;

 private:
  void zoomen();
  // The editor over field j of label i, filled with the field's text, all of it selected.
  void oeffneEditor(int aufkleber, int feld);
  // The open editor's text into its field (an undo step); the editor stays open.
  void editorTextUebernehmen();
  void platziereEditor();
  void naechstesFeld();
  // The keyboard's way onto the sheet: the first text field of label i (selected only when it
  // has none), and the first text field of the label before or after the current one.
  void erstesTextfeld(int aufkleber);
  void schildWechseln(int schritt);
  // Tab, Return and Ctrl+PageUp/PageDown typed into the view or its editor; true when used.
  bool tasteFuerFelder(const QKeyEvent& taste);
  // The field the commands act on: the edited one while the editor is open, else the
  // selected one (nullptr for none).
  FeldEintrag* gewaehltesFeldEintrag();
  // The view's commands, grouped by what they change.
  bool ausrichtungSetzen(int ausrichtung);
  void schriftart();
  void jahreszahlUmschalten();
  void jahrFormatSetzen(int format);
  void zwischenablage(int befehl);
  void schildKopieren();
  void schildEinfuegen();
  void schildLeeren();
  void feldKopieren();
  void feldEinfuegen();
  void feldLeeren();
  void drehen180();
  void grafikEinfuegen();
  void registerserieZuweisen();
  void gruppeZuweisen();
  void grafikLoeschen();
  void formatStartUmschalten();
  void neuzeichnen();
  // Undo and redo: typing in the open editor first, as in any text field; then the
  // document's history, once the editor holds nothing that is not in its field.
  void verlaufSchritt(bool zurueck);
  bool editorKann(bool zurueck) const;   // the open editor has typing to undo (redo)
  bool verlaufKann(bool zurueck) const;  // the document's history has a step to undo (redo)
  bool editorHatEingabe() const;
  // What undo or redo just changed becomes the selection, and the marks follow it.
  void zeigeAenderung(const QUndoCommand* aenderung);
  // "Strichcode": the edited or selected field shows its text as a code, or letters again.
  void strichcodeZuweisen();
  // Watches the frame that holds the view and takes over its title when it has one.
  void folgeRahmen();
  void verbindeRollbalken(Qt::Orientation richtung);
  void setzeRollbalken();

  std::unique_ptr<CKelvoDoc> dokument_;
  bool bereit_ = false;
  bool zoom_ = false;
  int hPos_ = 0, vPos_ = 0, rollMax_ = 0;
  int gewaehlterAufkleber_ = -1, gewaehltesFeld_ = -1;
  CEditEx* editor_ = nullptr;
  int editierterAufkleber_ = -1, editiertesFeld_ = -1;
  int kopierterAufkleber_ = -1, kopiertesFeld_ = -1;
  int ausrichtung_ = 0;
  int jahrFormat_ = 0;
};

}  // namespace varnelo::editor
