/*
 * Presents the drawn sheet to assistive technology as a tree: the view is a document, its viewport
 * a list, the labels are list items and their fields the leaves. Qt asks the factory for the two
 * widget parts; labels and fields are created on first request and kept by their registered ids.
 * Positions, texts and states are read from the view at each query, while meldeAenderungen
 * compares the current position and names with those last told and sends events for the
 * differences. A view has to call gibAnsichtzugangFrei while its members still exist, since the
 * parts read them.
 */
#include "editor/ansicht/Ansichtzugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <map>

#include "editor/ansicht/CEditEx.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/ansicht/Schildbeschreibung.h"
#include "editor/zeichnung/Geraeteeinheiten.h"

namespace varnelo::editor {
namespace {

// Zero until the view is ready, and no more than the records there are, so an index below this
// count can be used on Aufkleber.
int schildAnzahl(const CKelvoView& ansicht) {
  return ansicht.bereit() ? std::clamp(ansicht.dokument().bogen().aufkleberAnzahl, 0, maxAufkleber) : 0;
}

// The label and field the keyboard stands on: the edited field while the editor is open.
std::pair<int, int> aktuellePosition(const CKelvoView& ansicht) {
  // A negative field number means that the label itself is current and none of its fields.
  if (ansicht.editor()) return {ansicht.editierterAufkleber(), ansicht.editiertesFeld()};
  return {ansicht.gewaehlterAufkleber(), ansicht.gewaehltesFeld()};
}

// A box of the sheet in millimetres, on the screen.
QRect aufDemBildschirm(const CKelvoView& ansicht, int x, int y, int w, int h) {
  const double s = ansicht.massstab();
  const int links = geraet(s, x - ansicht.horizontalePosition());
  const int oben = geraet(s, y - ansicht.vertikalePosition());
  // Width and height are differences of converted edges, not w and h converted alone. So the
  // widths of two adjoining boxes add up to the width of the box around both, whatever the
  // rounding.
  const QRect rahmen(links, oben, geraet(s, x + w) - geraet(s, x), geraet(s, y + h) - geraet(s, y));
  return QRect(ansicht.viewport()->mapToGlobal(rahmen.topLeft()), rahmen.size());
}

// Declared ahead because the map and Schildzugang hold pointers to it; the parent() methods that
// need more are defined after the class.
class Bogenflaeche;
// The label lists by view, so that a view on its way out takes its labels with it before its
// members go.
std::map<const CKelvoView*, Bogenflaeche*>& flaechen() {
  // The map owns nothing: an area enters itself in its constructor and is taken out by its
  // destructor or by gibAnsichtzugangFrei.
  static std::map<const CKelvoView*, Bogenflaeche*> alle;
  return alle;
}

// Labels and fields have no widget of their own; they read the view each time they are
// asked, so that they always say what the sheet shows.
class Teilzugang : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  Teilzugang(CKelvoView* ansicht, int aufkleber) : ansicht_(ansicht), aufkleber_(aufkleber) {}

  // Without an object Qt cannot find these parts through a widget, so they have to be registered
  // and reached by id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    QWidget* fenster = ansicht_ ? ansicht_->window() : nullptr;
    return fenster ? fenster->windowHandle() : nullptr;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Where boxes overlap, the child with the lowest index wins. The search creates the children
    // it passes.
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface* kind = child(i); kind->rect().contains(x, y)) return kind;
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  void* interface_cast(QAccessible::InterfaceType art) override {
    // The result travels as void*, so the cast to the action base must happen here: that base lies
    // at another address than the object's start.
    return art == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The name last told to the reader; a change is announced once.
  QString gemeldeterName;

 protected:
  // Selected: the keyboard stands on it; focused as well while the view has the keyboard.
  QAccessible::State grundzustand(bool gewaehlt) const {
    QAccessible::State zustand;
    // Returning here keeps the lines below from using a view that is gone.
    if (!isValid()) {
      zustand.invalid = true;
      return zustand;
    }
    zustand.focusable = zustand.selectable = true;
    zustand.selected = gewaehlt;
    zustand.focused = gewaehlt && ansicht_->hasFocus();
    zustand.invisible = !ansicht_->isVisible();
    return zustand;
  }

  // Turns null only when the base class destructor runs, after CKelvoView's own members are gone.
  // Until then it still looks usable, which is why the view has to release its parts beforehand.
  QPointer<CKelvoView> ansicht_;
  int aufkleber_;
};

class Feldzugang : public Teilzugang {
 public:
  Feldzugang(CKelvoView* ansicht, int aufkleber, int feld) : Teilzugang(ansicht, aufkleber), feld_(feld) {}

  // Checked anew at each query, because a rebuilt sheet may have fewer labels or a label fewer
  // fields than when this part was created. eintrag() relies on it and does no check of its own.
  bool isValid() const override {
    return ansicht_ && aufkleber_ < schildAnzahl(*ansicht_) &&
           feld_ < ansicht_->dokument().Aufkleber[aufkleber_].genutzteFelder();
  }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text art) const override {
    if (!isValid()) return {};
    // Indices count from 0, spoken numbers from 1: field index 2 is named with number 3.
    if (art == QAccessible::Name) return feldName(eintrag(), feld_ + 1);
    if (art == QAccessible::Value) return feldInhalt(eintrag());
    return {};
  }
  QRect rect() const override {
    if (!isValid()) return {};
    const AufkleberEintrag& a = ansicht_->dokument().Aufkleber[aufkleber_];
    const FeldEintrag& f = eintrag();
    // Field positions are relative to their label: a label at X 10 with a field at X 5 puts the
    // field at 15 mm on the sheet.
    return aufDemBildschirm(*ansicht_, a.X + f.X, a.Y + f.Y, f.W, f.H);
  }
  QAccessible::Role role() const override {
    return isValid() && eintrag().Typ == FeldTyp::Bild ? QAccessible::Graphic : QAccessible::StaticText;
  }
  QAccessible::State state() const override {
    if (!isValid()) return grundzustand(false);
    const auto [i, j] = aktuellePosition(*ansicht_);
    QAccessible::State zustand = grundzustand(i == aufkleber_ && j == feld_);
    // Only fields of type Text are reported as editable.
    if (!zustand.invalid) zustand.readOnly = eintrag().Typ != FeldTyp::Text;
    return zustand;
  }
  // Pressing and focusing do the same here: both move the view to the field.
  void doAction(const QString& aktion) override {
    if (isValid() && (aktion == pressAction() || aktion == setFocusAction())) ansicht_->geheZuFeld(aufkleber_, feld_);
  }

 private:
  const FeldEintrag& eintrag() const { return ansicht_->dokument().Aufkleber[aufkleber_].Felder[feld_]; }
  int feld_;
};

class Schildzugang : public Teilzugang {
 public:
  Schildzugang(CKelvoView* ansicht, int aufkleber, Bogenflaeche* flaeche)
      : Teilzugang(ansicht, aufkleber), flaeche_(flaeche) {}
  // A label owns its fields through their ids; without this they would stay registered after the
  // label is gone.
  ~Schildzugang() override {
    for (const auto& [feld, kennung] : felder_) QAccessible::deleteAccessibleInterface(kennung);
  }

  bool isValid() const override { return ansicht_ && aufkleber_ < schildAnzahl(*ansicht_); }
  QAccessibleInterface* parent() const override;
  int childCount() const override {
    return isValid() ? ansicht_->dokument().Aufkleber[aufkleber_].genutzteFelder() : 0;
  }
  QAccessibleInterface* child(int feld) const override {
    // The range check comes before the map access, since operator[] would otherwise leave an entry
    // for a field that does not exist.
    if (feld < 0 || feld >= childCount()) return nullptr;
    auto& kennung = felder_[feld];
    // A new map entry starts as id 0, which means not created yet. Later calls return the same
    // object, so pointers to a part can be compared.
    if (!kennung) kennung = QAccessible::registerAccessibleInterface(new Feldzugang(ansicht_, aufkleber_, feld));
    return QAccessible::accessibleInterface(kennung);
  }
  // The created fields only: asking a label for its fields creates none.
  Feldzugang* vorhandenesFeld(int feld) const {
    const auto gefunden = felder_.find(feld);
    return gefunden == felder_.end() ? nullptr
                                     : static_cast<Feldzugang*>(QAccessible::accessibleInterface(gefunden->second));
  }
  template <class F>
  void fuerVorhandeneFelder(F tue) const {
    for (const auto& [feld, kennung] : felder_)
      if (auto* zugang = static_cast<Feldzugang*>(QAccessible::accessibleInterface(kennung))) tue(*zugang);
  }
  int indexOfChild(const QAccessibleInterface* kind) const override {
    // Searching the created fields is enough, as an interface handed in must have been created
    // before.
    for (const auto& [feld, kennung] : felder_)
      if (QAccessible::accessibleInterface(kennung) == kind) return feld;
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    if (!isValid()) return nullptr;
    const auto [i, j] = aktuellePosition(*ansicht_);
    // Null when the label itself is current, so the focus stays on the label.
    return i == aufkleber_ && j >= 0 ? child(j) : nullptr;
  }
  QString text(QAccessible::Text art) const override {
    if (!isValid() || art != QAccessible::Name) return {};
    return schildName(ansicht_->dokument().Aufkleber[aufkleber_], aufkleber_ + 1);
  }
  QRect rect() const override {
    if (!isValid()) return {};
    const AufkleberEintrag& a = ansicht_->dokument().Aufkleber[aufkleber_];
    return aufDemBildschirm(*ansicht_, a.X, a.Y, a.W, a.H);
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    if (!isValid()) return grundzustand(false);
    const auto [i, j] = aktuellePosition(*ansicht_);
    QAccessible::State zustand = grundzustand(i == aufkleber_);
    // With a field of the label current, the field has the focus.
    zustand.focused = zustand.focused && j < 0;
    return zustand;
  }
  void doAction(const QString& aktion) override {
    // Field -1 selects the label without entering one of its fields.
    if (isValid() && (aktion == pressAction() || aktion == setFocusAction())) ansicht_->geheZuFeld(aufkleber_, -1);
  }

 private:
  // Stays valid for the label's lifetime, because the area deletes its labels in its own
  // destructor.
  Bogenflaeche* flaeche_;
  // Mutable because Qt's child queries are const, yet create the fields on demand.
  mutable std::map<int, QAccessible::Id> felder_;
};

// The area the labels are drawn on: a list of the sheet's labels, then the widgets on it
// (the in-place editor).
class Bogenflaeche : public QAccessibleWidget {
 public:
  Bogenflaeche(QWidget* flaeche, CKelvoView* ansicht)
      : QAccessibleWidget(flaeche, QAccessible::List), ansicht_(ansicht) {
    flaechen()[ansicht] = this;
  }
  ~Bogenflaeche() override {
    // Searched by value, not by view: the entry may already be removed or belong to a newer area,
    // and ansicht_ may be null by now.
    for (auto eintrag = flaechen().begin(); eintrag != flaechen().end(); ++eintrag)
      if (eintrag->second == this) {
        flaechen().erase(eintrag);
        break;
      }
    for (const auto& [schild, kennung] : schilder_) QAccessible::deleteAccessibleInterface(kennung);
  }

  int childCount() const override { return anzahl() + QAccessibleWidget::childCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0) return nullptr;
    // Labels come first, widgets after them: with 12 labels, index 11 is the last label and index
    // 12 is the first child widget.
    if (index >= anzahl()) return QAccessibleWidget::child(index - anzahl());
    return schild(index);
  }
  int indexOfChild(const QAccessibleInterface* kind) const override {
    // A label created earlier may lie beyond the present count after the sheet shrank; it is then
    // no child any more and gives -1.
    for (const auto& [schild, kennung] : schilder_)
      if (QAccessible::accessibleInterface(kennung) == kind) return schild < anzahl() ? schild : -1;
    const int index = QAccessibleWidget::indexOfChild(kind);
    return index < 0 ? -1 : anzahl() + index;
  }
  QAccessibleInterface* focusChild() const override {
    if (ansicht_ && ansicht_->editor() && ansicht_->editor()->hasFocus())
      return QAccessible::queryAccessibleInterface(ansicht_->editor());
    return aktuell();
  }
  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Description && ansicht_) return bogenBeschreibung(anzahl());
    return QAccessibleWidget::text(art);
  }

  // Creates the label on first use and returns null outside the present range, including for -1,
  // which callers use as "no label".
  Schildzugang* schild(int index) const {
    if (!ansicht_ || index < 0 || index >= anzahl()) return nullptr;
    auto& kennung = schilder_[index];
    if (!kennung)
      kennung =
          QAccessible::registerAccessibleInterface(new Schildzugang(ansicht_, index, const_cast<Bogenflaeche*>(this)));
    return static_cast<Schildzugang*>(QAccessible::accessibleInterface(kennung));
  }
  // The label, or its field, the keyboard stands on.
  QAccessibleInterface* aktuell() const {
    if (!ansicht_) return nullptr;
    // A current field that the label no longer has gives null, because child() checks the range.
    const auto [i, j] = aktuellePosition(*ansicht_);
    Schildzugang* zugang = schild(i);
    if (!zugang || j < 0) return zugang;
    return zugang->child(j);
  }

  // Tells the reader what changed since it was last told: the selected label, the field the
  // keyboard stands on, and names that changed with the labels' texts.
  void meldeAenderungen() {
    // Nobody listens without the desktop's accessibility bus.
    if (!ansicht_ || !QAccessible::isActive()) return;
    const std::pair<int, int> jetzt = aktuellePosition(*ansicht_);
    // Selection is told per label: moving from {2, -1} to {2, 3} sends no selection event, only
    // the focus event below. On the first call gemeldet_.first is -1, so nothing is reported as
    // deselected.
    if (jetzt.first != gemeldet_.first) {
      if (Schildzugang* alt = schild(gemeldet_.first)) {
        QAccessibleEvent abgewaehlt(alt, QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&abgewaehlt);
      }
      if (Schildzugang* neu = schild(jetzt.first)) {
        QAccessibleEvent gewaehlt(neu, QAccessible::Selection);
        QAccessible::updateAccessibility(&gewaehlt);
      }
    }
    gemeldet_ = jetzt;
    // With the editor open the editor has the focus and says so itself.
    if (ansicht_->editor()) {
      // Forgetting the part makes the field count as new when the editor closes, so it is
      // announced again even if the keyboard returns to the same one.
      fokusGemeldet_ = nullptr;
    } else if (ansicht_->hasFocus()) {
      QAccessibleInterface* ziel = aktuell();
      // Comparing pointers works because each label and field keeps one object for as long as it
      // is registered.
      if (ziel && ziel != fokusGemeldet_) {
        QAccessibleEvent fokus(ziel, QAccessible::Focus);
        QAccessible::updateAccessibility(&fokus);
      }
      fokusGemeldet_ = ziel;
    }
    // Walks the created parts only; names that nobody has asked for so far are neither built nor
    // announced.
    for (const auto& [index, kennung] : schilder_) {
      auto* zugang = static_cast<Schildzugang*>(QAccessible::accessibleInterface(kennung));
      if (!zugang) continue;
      meldeName(*zugang);
      zugang->fuerVorhandeneFelder([](Feldzugang& feld) { meldeName(feld); });
    }
  }
  // The view took the keyboard: Qt announces the sheet, the label or field comes after it.
  void ansichtFokussiert() { fokusGemeldet_ = nullptr; }

 private:
  static void meldeName(Teilzugang& zugang) {
    const QString name = zugang.text(QAccessible::Name);
    if (name == zugang.gemeldeterName) return;
    // The first name is only remembered, since there is no earlier one it could have changed from.
    // A part that turns invalid has a null name: that change is announced, and the next valid name
    // counts as a first one again.
    const bool ersterName = zugang.gemeldeterName.isNull();
    zugang.gemeldeterName = name;
    if (ersterName) return;
    QAccessibleEvent geaendert(&zugang, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&geaendert);
  }
  int anzahl() const { return ansicht_ ? schildAnzahl(*ansicht_) : 0; }

  QPointer<CKelvoView> ansicht_;
  mutable std::map<int, QAccessible::Id> schilder_;
  std::pair<int, int> gemeldet_{-1, -1};
  QAccessibleInterface* fokusGemeldet_ = nullptr;  // the part last announced with the focus
};

QAccessibleInterface* Feldzugang::parent() const {
  // Looked up through the viewport instead of a stored pointer; the dynamic cast gives null if
  // some other kind of interface answers for it.
  auto* flaeche =
      ansicht_ ? dynamic_cast<Bogenflaeche*>(QAccessible::queryAccessibleInterface(ansicht_->viewport())) : nullptr;
  return flaeche ? flaeche->schild(aufkleber_) : nullptr;
}

QAccessibleInterface* Schildzugang::parent() const { return flaeche_; }

// The sheet: a document named by its title, told apart by how many labels it holds.
class Bogenzugang : public QAccessibleWidget {
 public:
  explicit Bogenzugang(CKelvoView* ansicht) : QAccessibleWidget(ansicht, QAccessible::Document) {}
  QString text(QAccessible::Text art) const override {
    // The cast holds because the constructor accepts nothing but a CKelvoView.
    auto* ansicht = static_cast<CKelvoView*>(widget());
    if (art == QAccessible::Description) return bogenBeschreibung(schildAnzahl(*ansicht));
    return QAccessibleWidget::text(art);
  }
  QAccessibleInterface* focusChild() const override {
    auto* ansicht = static_cast<CKelvoView*>(widget());
    // Passes over the viewport level and names the current label or field directly; without one,
    // the widget's usual answer applies.
    if (ansicht->hasFocus())
      if (auto* flaeche = dynamic_cast<Bogenflaeche*>(QAccessible::queryAccessibleInterface(ansicht->viewport())))
        if (QAccessibleInterface* ziel = flaeche->aktuell()) return ziel;
    return QAccessibleWidget::focusChild();
  }
};

// Qt calls this for objects of every kind, and null leaves the object to other factories. The view
// is recognised by its class name, the viewport by its parent, whatever its own class.
QAccessibleInterface* ansichtBeschreibung(const QString& klasse, QObject* objekt) {
  if (!objekt || !objekt->isWidgetType()) return nullptr;
  if (klasse == QLatin1String(CKelvoView::staticMetaObject.className()))
    return new Bogenzugang(static_cast<CKelvoView*>(objekt));
  if (auto* ansicht = qobject_cast<CKelvoView*>(objekt->parent()); ansicht && ansicht->viewport() == objekt)
    return new Bogenflaeche(static_cast<QWidget*>(objekt), ansicht);
  return nullptr;
}

}  // namespace

void meldeAnsichtzugangAn() {
  // Installing the factory once is enough for all views; later calls do nothing.
  static bool angemeldet = false;
  if (angemeldet) return;
  QAccessible::installFactory(ansichtBeschreibung);
  angemeldet = true;
}

// Must run while the view is still whole. Deleting the area deletes its labels, and each label its
// fields. The pointer is copied and the entry erased first, because the area's destructor changes
// the same map.
void gibAnsichtzugangFrei(const CKelvoView& ansicht) {
  if (const auto eintrag = flaechen().find(&ansicht); eintrag != flaechen().end()) {
    Bogenflaeche* flaeche = eintrag->second;
    flaechen().erase(eintrag);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(flaeche));
  }
}

// The query creates the area if there is none yet; whether anybody listens is checked in
// meldeAenderungen.
void meldeAuswahlUndTexte(CKelvoView& ansicht) {
  if (auto* flaeche = dynamic_cast<Bogenflaeche*>(QAccessible::queryAccessibleInterface(ansicht.viewport())))
    flaeche->meldeAenderungen();
}

// Forgetting the announced part first makes the queued call announce it again, even if it is the
// one from before. The view is the context of that call, so Qt drops it if the view is destroyed
// in the meantime.
void meldeAnsichtFokussiert(CKelvoView& ansicht) {
  if (!QAccessible::isActive()) return;
  if (auto* flaeche = dynamic_cast<Bogenflaeche*>(QAccessible::queryAccessibleInterface(ansicht.viewport())))
    flaeche->ansichtFokussiert();
  // Qt announces the sheet once the focus event is done; the part follows (and not at all when
  // the keyboard goes on into an editor meanwhile).
  QMetaObject::invokeMethod(
      &ansicht, [ziel = &ansicht] { meldeAuswahlUndTexte(*ziel); }, Qt::QueuedConnection);
}

}  // namespace varnelo::editor
