#include "editor/liste/Tabelle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <new>
#include <vector>

#include "editor/liste/Bueroliste.h"
#include "editor/liste/Listengrenzen.h"
#include "editor/liste/Textliste.h"
#include "platform/kern/Dateioeffnung.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "platform/texte/Zeichentabelle.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;

namespace {

// 1000000 as "1.000.000", as a German reader writes it.
QString mitPunkten(qint64 zahl) {
  QString ziffern = QString::number(zahl);
  for (qsizetype i = ziffern.size() - 3; i > 0; i -= 3) ziffern.insert(i, u'.');
  return ziffern;
}

QString grenzmeldung(const Grenzueberschreitung& g, const QString& name) {
  switch (g.art) {
    case Grenzueberschreitung::Zeilen:
      return platform::setzeEin(platform::zeichenkette(tn::ZuVieleZeilen),
                                {name, mitPunkten(Listengrenzen::meisteZeilen)});
    case Grenzueberschreitung::Zellen:
      return platform::setzeEin(platform::zeichenkette(tn::ZuVieleZellen),
                                {name, mitPunkten(Listengrenzen::meisteZellen)});
    case Grenzueberschreitung::Zelle:
      break;
  }
  return platform::setzeEin(
      platform::zeichenkette(tn::ZelleZuLang),
      {name, QString::number(g.zeile), QString::number(g.spalte), mitPunkten(Listengrenzen::laengsteZelle)});
}

// The whole file, read from a descriptor that is known to be a regular file; empty with the
// message number when it cannot be read or is larger than a list may be.
std::optional<QByteArray> leseDatei(const std::string& datei, int& meldung) {
  const int d = platform::oeffneGewoehnlicheDatei(datei, O_RDONLY);
  if (d < 0) {
    meldung = errno == EINVAL ? tn::ListeKeineGewoehnlicheDatei : tn::ListeUnlesbar;
    return std::nullopt;
  }
  // The size first: a file far beyond the limit is never read at all.
  struct stat st {};
  if (::fstat(d, &st) != 0 || st.st_size > Listengrenzen::groessteDatei) {
    ::close(d);
    meldung = tn::ListeZuGross;
    return std::nullopt;
  }
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(st.st_size) + 1);
  bool ok = true;
  // The size is not taken on trust: a file that grows while it is read stops at the limit too.
  std::vector<char> stueck(1 << 16);
  for (;;) {
    const ssize_t n = ::read(d, stueck.data(), stueck.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n < 0) {
        meldung = tn::ListeUnlesbar;
        ok = false;
      }
      break;
    }
    if (bytes.size() + n > Listengrenzen::groessteDatei) {
      meldung = tn::ListeZuGross;
      ok = false;
      break;
    }
    bytes.append(stueck.data(), static_cast<qsizetype>(n));
  }
  ::close(d);
  if (!ok) return std::nullopt;
  return bytes;
}

bool lese(const std::string& datei, const QString& name, Tabelle& tabelle, QString& fehler) {
  {
    int meldung = 0;
    std::optional<QByteArray> bytes = leseDatei(datei, meldung);
    if (!bytes) {
      fehler = meldung == tn::ListeZuGross
                   ? platform::setzeEin(platform::zeichenkette(tn::ListeZuGross),
                                        {name, QString::number(Listengrenzen::groessteDatei >> 20)})
                   : platform::zeichenkette(meldung, name);
      return false;
    }
    bool ok = false;
    if (bytes->startsWith("PK\x03\x04")) {
      const Zipmappe mappe(std::move(*bytes));
      switch (mappe.offen() ? bueroformat(mappe) : Bueroformat::Keins) {
        case Bueroformat::OpenDocument:
          ok = leseOpenDocument(mappe, tabelle);
          break;
        case Bueroformat::OfficeOpenXml:
          ok = leseOfficeOpenXml(mappe, tabelle);
          break;
        case Bueroformat::Keins:
          fehler = platform::zeichenkette(mappe.offen() ? tn::KeineListe : tn::ListeBeschaedigt, name);
          return false;
      }
    } else {
      std::optional<Klartext> text = entschluessleText(*bytes);
      bytes.reset();
      // A NUL is in no list a user writes: such a file is some other kind of data.
      if (text && text->text.contains(QChar(0))) {
        fehler = platform::zeichenkette(tn::KeineListe, name);
        return false;
      }
      if (text) {
        ok = leseTextliste(text->text, erkenneTextformat(text->text), tabelle);
        tabelle.kodierung = text->kodierung;
        tabelle.nichtNurAscii =
            std::any_of(text->text.cbegin(), text->text.cend(), [](QChar c) { return c.unicode() >= 0x80; });
        if (ok && text->ersetzt)
          for (std::size_t i = 0; i < tabelle.zeilen.size(); ++i)
            if (std::any_of(tabelle.zeilen[i].begin(), tabelle.zeilen[i].end(),
                            [](const QString& z) { return z.contains(QChar::ReplacementCharacter); }))
              tabelle.ersetzteZeilen.push_back(static_cast<qint64>(i) + 1);
      }
    }
    if (!ok) {
      fehler = platform::zeichenkette(tn::ListeBeschaedigt, name);
      return false;
    }
  }
  // Trailing empty cells and rows are no part of the list.
  for (auto& zeile : tabelle.zeilen)
    while (!zeile.empty() && zeile.back().trimmed().isEmpty()) zeile.pop_back();
  while (!tabelle.zeilen.empty() && tabelle.zeilen.back().empty()) tabelle.zeilen.pop_back();
  // Every reader keeps to the cell length; the sheets are checked here, after their XML.
  for (std::size_t i = 0; i < tabelle.zeilen.size(); ++i)
    for (std::size_t j = 0; j < tabelle.zeilen[i].size(); ++j)
      if (tabelle.zeilen[i][j].size() > Listengrenzen::laengsteZelle)
        throw Grenzueberschreitung{Grenzueberschreitung::Zelle, static_cast<qint64>(i) + 1, static_cast<qint64>(j) + 1};
  return true;
}

}  // namespace

int Tabelle::spalten() const {
  std::size_t n = 0;
  for (const auto& zeile : zeilen) n = std::max(n, zeile.size());
  return static_cast<int>(n);
}

QString Tabelle::zelle(std::size_t zeile, int spalte) const {
  if (zeile >= zeilen.size() || spalte < 0 || static_cast<std::size_t>(spalte) >= zeilen[zeile].size()) return {};
  return zeilen[zeile][static_cast<std::size_t>(spalte)];
}

bool leseTabelle(const std::string& datei, Tabelle& aus, QString& fehler) {
  aus = {};
  const QString name = QString::fromStdString(datei);
  Tabelle tabelle;
  try {
    if (!lese(datei, name, tabelle, fehler)) return false;
  } catch (const Grenzueberschreitung& g) {
    fehler = grenzmeldung(g, name);
    return false;
  } catch (const std::bad_alloc&) {
    tabelle = {};
    fehler = platform::zeichenkette(tn::SpeicherReichtNichtFuerListe, name);
    return false;
  }
  aus = std::move(tabelle);
  return true;
}

QString kodierungshinweis(const Tabelle& tabelle) {
  if (tabelle.kodierung.isEmpty()) return {};
  if (tabelle.ersetzteZeilen.empty()) return platform::zeichenkette(tn::ListeGelesenAls, tabelle.kodierung);
  // A handful of rows is named; a list damaged all over says so by its first rows.
  constexpr std::size_t genannt = 5;
  QStringList zeilen;
  for (std::size_t i = 0; i < tabelle.ersetzteZeilen.size() && i < genannt; ++i)
    zeilen << QString::number(tabelle.ersetzteZeilen[i]);
  QString liste = zeilen.join(QStringLiteral(", "));
  if (tabelle.ersetzteZeilen.size() > genannt) liste += QStringLiteral(", …");
  return platform::zeichenkette(
      tn::UngueltigeBytes,
      platform::zeichenkette(tabelle.ersetzteZeilen.size() == 1 ? tn::InZeile : tn::InZeilen, liste));
}

}  // namespace varnelo::editor
