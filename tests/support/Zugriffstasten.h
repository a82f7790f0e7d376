#pragma once
// The access keys of menus and dialogs: every entry of one menu or window has its own letter.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace varnelo::test {

// The accelerator letter of a text ("&&" is a plain "&"), lower case; none when it has none.
inline QChar zugriffsbuchstabe(QString text) {
  text.replace(QStringLiteral("&&"), QString());
  const qsizetype stelle = text.indexOf(QLatin1Char('&'));
  return stelle >= 0 && stelle + 1 < text.size() ? text.at(stelle + 1).toLower() : QChar();
}

// Letters that two entries of one menu or dialog share, as "where: letter: text, text".
inline QStringList doppelteBuchstaben(const QString& wo, const QStringList& texte) {
  QMap<QChar, QStringList> nachBuchstabe;
  for (const QString& text : texte)
    if (const QChar c = zugriffsbuchstabe(text); !c.isNull()) nachBuchstabe[c] << text;
  QStringList doppelt;
  for (auto it = nachBuchstabe.cbegin(); it != nachBuchstabe.cend(); ++it)
    if (it.value().size() > 1)
      doppelt << wo + QStringLiteral(": ") + it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
  return doppelt;
}

// The accelerator texts of a dialog: buttons, group titles, labels and tabs.
inline QStringList zugriffstexte(QWidget* dialog) {
  QStringList texte;
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(dialog)) continue;
    if (auto* knopf = qobject_cast<QAbstractButton*>(w)) texte << knopf->text();
    else if (auto* gruppe = qobject_cast<QGroupBox*>(w)) texte << gruppe->title();
    else if (auto* beschriftung = qobject_cast<QLabel*>(w); beschriftung && beschriftung->buddy())
      texte << beschriftung->text();
    else if (auto* reiter = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < reiter->count(); ++i) texte << reiter->tabText(i);
  }
  return texte;
}

}  // namespace varnelo::test
