/*
 * Builds the spoken descriptions in layers: kind and content of a field are worked out separately,
 * then joined into the name of a field or a whole label. Nothing is stored, so each call describes
 * the record as it is at that moment.
 */
#include "editor/ansicht/Schildbeschreibung.h"

#include <QFileInfo>
#include <QStringList>

#include "editor/model/Strichcode.h"

namespace varnelo::editor {
namespace {

const QString leer = QStringLiteral("leer");

}  // namespace

QString bogenBeschreibung(int aufkleberAnzahl) {
  return aufkleberAnzahl == 1 ? QStringLiteral("Schildbogen mit 1 Schild")
                              : QStringLiteral("Schildbogen mit %1 Schildern").arg(aufkleberAnzahl);
}

QString feldArt(const FeldEintrag& feld) {
  QString art;
  switch (feld.Typ) {
    case FeldTyp::Text:
      art = QStringLiteral("Text");
      break;
    case FeldTyp::Jahreszahl:
      art = QStringLiteral("Jahreszahl");
      break;
    case FeldTyp::Bild:
      // Returns at once, so a picture is never described as a code.
      return QStringLiteral("Bild");
    case FeldTyp::Registerserie:
      art = feld.Serie.empty() ? QStringLiteral("Registerserie")
                               : QStringLiteral("Registerserie ") + QString::fromStdString(feld.Serie);
      break;
  }
  if (const auto code = leseCodeangabe(feld.Code)) art += QStringLiteral(" als ") + codeartName(code->art);
  return art;
}

QString feldInhalt(const FeldEintrag& feld) {
  if (feld.Typ == FeldTyp::Bild)
    return feld.Text.empty() ? QString() : QFileInfo(QString::fromStdString(feld.Text)).fileName();
  // Lines of a field are read as one sentence.
  QStringList zeilen = QString::fromStdString(codetext(feld)).split(QLatin1Char('\n'));
  for (QString& zeile : zeilen) {
    // Stored lines end in CR LF, and splitting at LF leaves the CR behind.
    // "Rechnungen\r\n\r\n2027" thus becomes "Rechnungen 2027", the blank line being dropped below.
    if (zeile.endsWith(QLatin1Char('\r'))) zeile.chop(1);
    zeile = zeile.trimmed();
  }
  zeilen.removeAll(QString());
  return zeilen.join(QLatin1Char(' '));
}

QString feldName(const FeldEintrag& feld, int feldnummer) {
  const QString inhalt = feldInhalt(feld);
  // Kind and content go in with one arg() call: in separate calls, a "%3" inside the first text
  // would be taken for a placeholder.
  return QStringLiteral("Feld %1, %2: %3").arg(feldnummer).arg(feldArt(feld), inhalt.isEmpty() ? leer : inhalt);
}

QString schildName(const AufkleberEintrag& aufkleber, int schildnummer) {
  QStringList inhalte;
  for (int j = 0; j < aufkleber.genutzteFelder(); ++j) {
    const FeldEintrag& feld = aufkleber.Felder[j];
    QString inhalt = feldInhalt(feld);
    // Empty fields are skipped, so no stray commas are heard.
    if (inhalt.isEmpty()) continue;
    if (feld.Typ == FeldTyp::Bild) inhalt = QStringLiteral("Bild ") + inhalt;
    inhalte << inhalt;
  }
  return QStringLiteral("Schild %1: %2")
      .arg(schildnummer)
      .arg(inhalte.isEmpty() ? leer : inhalte.join(QStringLiteral(", ")));
}

}  // namespace varnelo::editor
