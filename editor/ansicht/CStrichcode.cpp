/*
 * Lets the user turn a field's text into a code and shows the result live. Each change of kind,
 * error correction or text builds a fresh copy of the field from the widgets, checks it, and hands
 * it to the preview with the verdict. The error text, the warning and the result of OK all start
 * from that same copy, so what is drawn and what is taken agree. The caller's field is not
 * changed: the choice is kept in two strings, filled only when OK succeeds, which the caller reads
 * afterwards.
 */
#include "editor/ansicht/CStrichcode.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <functional>

#include "controls/Dialogknoepfe.h"
#include "editor/model/Strichcode.h"
#include "editor/zeichnung/Codezeichnung.h"
#include "platform/meldungsdienst/Meldungsdienst.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;

// The field's box at its own proportions with the code in it, as the label will show it.
class Codevorschau : public QWidget {
 public:
  explicit Codevorschau(QWidget* eltern) : QWidget(eltern) {
    setMinimumSize(240, 160);
    setAccessibleName(QStringLiteral("Vorschau"));
    setAccessibleDescription(QStringLiteral("Der Code, wie ihn das Feld zeigt"));
  }
  // Takes its own copy of the field, so the caller's may be a temporary; update() only schedules
  // the repaint.
  void zeige(const FeldEintrag& feld, bool gueltig) {
    feld_ = feld;
    gueltig_ = gueltig;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter maler(this);
    maler.fillRect(rect(), palette().window());
    // A field without size, such as the default one before the first zeige(), would otherwise be
    // divided by below.
    if (feld_.W <= 0 || feld_.H <= 0) return;
    // Device units per mm so that the field fills the preview with a margin.
    const double s = std::min((width() - 16.0) / feld_.W, (height() - 16.0) / feld_.H);
    if (s <= 0) return;
    // Centres the box at the smaller of the two scales. A field of 60 x 40 mm in a 240 x 160
    // preview gives min(224/60, 144/40) = 3.6 units per mm, so a box of 216 x 144 at (12, 8).
    const QRect rahmen(static_cast<int>((width() - feld_.W * s) / 2), static_cast<int>((height() - feld_.H * s) / 2),
                       static_cast<int>(feld_.W * s), static_cast<int>(feld_.H * s));
    maler.fillRect(rahmen, Qt::white);
    maler.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edge one pixel outside the given rectangle, hence
    // the -1.
    maler.drawRect(rahmen.adjusted(0, 0, -1, -1));
    // Contents keep 1 mm from the edge on every side, since s is the length of one millimetre
    // here.
    const QRectF innen(rahmen.left() + s, rahmen.top() + s, rahmen.width() - 2 * s, rahmen.height() - 2 * s);
    if (feld_.Code.empty()) {
      maler.drawText(innen, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(codetext(feld_)));
      return;
    }
    // The error mark stands in for the code both when the check refused the choice and when
    // drawing itself reports failure.
    if (!gueltig_ || !zeichneFeldcode(maler, feld_, innen)) zeichneCodefehler(maler, innen.toRect(), s);
  }

 private:
  FeldEintrag feld_;
  bool gueltig_ = true;
};

namespace {

// The kinds in the order of the list; the first is "kein Code".
const char* const arten[] = {"", "QR", "DataMatrix", "Code128", "EAN13"};
// Same order as the entries of the error correction list; 0 stands for "automatisch". Both arrays
// are indexed directly by the combo boxes, so a new entry must go into the list and the array at
// the same place.
const char stufen[] = {0, 'L', 'M', 'Q', 'H'};

// The field stores its lines with CR LF, the text box works with LF alone; gewaehltesFeld() turns
// them back.
QString alsEingabe(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Return in the text presses OK, as in every other field of a dialog; Shift+Return still
// breaks the line of a code that carries several.
class EingabeBestaetigt : public QObject {
 public:
  EingabeBestaetigt(QObject* eltern, std::function<void()> ok) : QObject(eltern), ok_(std::move(ok)) {}

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::KeyPress) {
      const auto* taste = static_cast<QKeyEvent*>(ereignis);
      // Enter on the number pad carries the keypad modifier, which is not tested here, so it
      // presses OK as well.
      if ((taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) &&
          !(taste->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        ok_();
        // Returning true swallows the key; otherwise the text box would also insert a line break.
        return true;
      }
    }
    return QObject::eventFilter(objekt, ereignis);
  }

 private:
  std::function<void()> ok_;
};

}  // namespace

CStrichcode::CStrichcode(const FeldEintrag& feld, QWidget* eltern) : QDialog(eltern), feld_(feld) {
  setObjectName(QStringLiteral("Strichcode"));
  setWindowTitle(QStringLiteral("Strichcode"));
  auto* layout = new QVBoxLayout(this);
  // A warning that appears grows the dialog instead of covering the preview.
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  auto* form = new QFormLayout;

  art_ = new QComboBox(this);
  art_->setObjectName(QStringLiteral("Codeart"));
  art_->addItem(QStringLiteral("kein Code"));
  for (Codeart a : {Codeart::QR, Codeart::DataMatrix, Codeart::Code128, Codeart::EAN13}) art_->addItem(codeartName(a));
  art_->setAccessibleName(QStringLiteral("Codeart"));
  auto* artText = new QLabel(QStringLiteral("&Codeart:"), this);
  artText->setBuddy(art_);
  form->addRow(artText, art_);

  stufe_ = new QComboBox(this);
  stufe_->setObjectName(QStringLiteral("Fehlerkorrektur"));
  stufe_->addItems({QStringLiteral("automatisch"), QStringLiteral("L (7 %)"), QStringLiteral("M (15 %)"),
                    QStringLiteral("Q (25 %)"), QStringLiteral("H (30 %)")});
  stufe_->setAccessibleName(QStringLiteral("Fehlerkorrektur"));
  stufe_->setToolTip(QStringLiteral("Wie viel eines verschmutzten oder beschädigten QR-Codes noch gelesen wird"));
  auto* stufeText = new QLabel(QStringLiteral("&Fehlerkorrektur:"), this);
  stufeText->setBuddy(stufe_);
  form->addRow(stufeText, stufe_);

  eingabe_ = new QPlainTextEdit(this);
  eingabe_->setObjectName(QStringLiteral("Codetext"));
  eingabe_->setAccessibleName(QStringLiteral("Text"));
  eingabe_->setTabChangesFocus(true);
  eingabe_->setFixedHeight(eingabe_->fontMetrics().lineSpacing() * 3 + 12);
  eingabe_->setPlainText(alsEingabe(feld.Text));
  eingabe_->setAccessibleDescription(QStringLiteral("Eingabe drückt OK, Umschalt+Eingabe beginnt eine neue Zeile"));
  // The filter belongs to the text box and is deleted with it, so its pointer to the dialog does
  // not outlive the dialog.
  eingabe_->installEventFilter(new EingabeBestaetigt(eingabe_, [this] { bestaetigen(); }));
  // A year field carries its year, a series field its register: their texts come from there.
  eingabe_->setReadOnly(feld.Typ != FeldTyp::Text);
  auto* eingabeText = new QLabel(QStringLiteral("&Text:"), this);
  eingabeText->setBuddy(eingabe_);
  form->addRow(eingabeText, eingabe_);
  layout->addLayout(form);

  vorschau_ = new Codevorschau(this);
  layout->addWidget(vorschau_, 1);
  fehler_ = new QLabel(this);
  fehler_->setObjectName(QStringLiteral("Codefehler"));
  fehler_->setWordWrap(true);
  fehler_->setStyleSheet(QStringLiteral("color: #b00000"));
  layout->addWidget(fehler_);
  warnung_ = new QLabel(this);
  warnung_->setObjectName(QStringLiteral("Codewarnung"));
  warnung_->setWordWrap(true);
  layout->addWidget(warnung_);
  layout->addWidget(controls::dialogknoepfe(
      this, [this] { bestaetigen(); }, QStringLiteral("Strichcode.htm"), controls::Zweitknopf::Abbrechen));

  if (const std::optional<Codeangabe> angabe = leseCodeangabe(feld.Code)) {
    // The +1 skips "kein Code" and relies on the values of Codeart counting from 0 in the order of
    // the list. A code that is present but cannot be read leaves both lists on their first entry.
    art_->setCurrentIndex(static_cast<int>(angabe->art) + 1);
    for (int k = 0; k < 5; ++k)
      if (stufen[k] == angabe->stufe) stufe_->setCurrentIndex(k);
  } else if (feld.Code.empty()) {
    // A new code is a QR code with medium error correction, what most offices want.
    art_->setCurrentIndex(1);
    stufe_->setCurrentIndex(2);
  }
  // Connected only after the starting values are set, so filling the widgets triggers no update;
  // the single call below brings preview and messages up to date.
  connect(art_, &QComboBox::currentIndexChanged, this, [this] { aktualisieren(); });
  connect(stufe_, &QComboBox::currentIndexChanged, this, [this] { aktualisieren(); });
  connect(eingabe_, &QPlainTextEdit::textChanged, this, [this] { aktualisieren(); });
  aktualisieren();
}

// Builds the text stored in the field's Code: list entry 1 with level entry 2 gives "QR:M", with
// "automatisch" just "QR". A level left selected under another kind is ignored, and "kein Code"
// gives an empty string.
std::string CStrichcode::gewaehlteArt() const {
  const int index = art_->currentIndex();
  if (index <= 0) return {};
  std::string art = arten[index];
  if (art == "QR" && stufe_->currentIndex() > 0) art += std::string(":") + stufen[stufe_->currentIndex()];
  return art;
}

// Starts from the field as it was opened and replaces only what the dialog decides; the picture
// data is left out of the copy. A field that is no text field keeps its stored Text, whatever the
// read-only box displays.
FeldEintrag CStrichcode::gewaehltesFeld() const {
  FeldEintrag feld = feld_;
  feld.BildDaten = QImage();
  feld.Code = gewaehlteArt();
  if (feld.Typ == FeldTyp::Text)
    feld.Text = eingabe_->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
  return feld;
}

QString CStrichcode::fehlertext() const { return codefehlerText(pruefeFeldcode(gewaehltesFeld())); }

void CStrichcode::aktualisieren() {
  // Only entry 1, QR, has a level to choose. The disabled list keeps its selection, so returning
  // to QR restores it.
  stufe_->setEnabled(art_->currentIndex() == 1);
  const QString fehler = fehlertext();
  fehler_->setText(fehler);
  // An error hides the warning, as the module size matters only for a code that can be taken.
  warnung_->setText(fehler.isEmpty() ? warnungstext() : QString());
  vorschau_->zeige(gewaehltesFeld(), fehler.isEmpty());
}

// Encodes the text once more to learn how many modules it needs, then works out how large one
// becomes in this field. Without a code, or when encoding yields no form, there is nothing to warn
// of. The size is shown with two decimals and a comma, so 0.25 reads "0,25".
QString CStrichcode::warnungstext() const {
  const FeldEintrag feld = gewaehltesFeld();
  const std::optional<Codeangabe> angabe = leseCodeangabe(feld.Code);
  if (!angabe) return {};
  const Codeergebnis ergebnis = kodiere(*angabe, codetext(feld));
  if (!ergebnis.form) return {};
  const double modul = modulImFeld(*ergebnis.form, feld);
  if (modul >= telefonModul) return {};
  return platform::zeichenkette(tn::CodeKleineModule, QString::number(modul, 'f', 2).replace(u'.', u','));
}

// Reached from the OK button and from Return in the text box. It checks again instead of relying
// on the message shown; after a refusal or a cancel code_ and text_ stay empty.
void CStrichcode::bestaetigen() {
  const QString fehler = fehlertext();
  if (!fehler.isEmpty()) {
    platform::meldungen().meldeMit(fehler, platform::hinweisTitel(), platform::Meldungsdienst::Symbol::Ausrufezeichen);
    return;
  }
  const FeldEintrag feld = gewaehltesFeld();
  code_ = feld.Code;
  text_ = feld.Text;
  accept();
}

}  // namespace varnelo::editor
