/*
 * Opens a list file once, tells by its first bytes whether a workbook or a text reader takes it,
 * and hands its rows one at a time to a receiver, as often as asked. A successful oeffne leaves
 * the descriptor and one reader, text_ or buero_, in place for durchlaufe. Rows from either reader
 * pass through the same wrapper, which trims them, checks cell lengths and notes damaged rows in
 * merkmale_, from which kodierungshinweis builds its message. A limit or an early stop leaves the
 * reader as an exception, which durchlaufe turns back into its result.
 */
#include "editor/liste/Listenstrom.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <new>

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

// The rows with damaged bytes a message names; one more tells that there are more.
constexpr std::size_t genannteZeilen = 5;

// 1000000 as "1.000.000", as a German reader writes it.
QString mitPunkten(qint64 zahl) {
  QString ziffern = QString::number(zahl);
  // Working from the right keeps the positions still to come valid: 1000000 gets its points at 4
  // and then at 1, while 999 starts at 0 and gets none.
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

QString meldungsText(int meldung, const QString& name) {
  // This text takes a second value, the limit in units of 1048576 bytes; the other messages take
  // the name alone.
  if (meldung == tn::ListeZuGross)
    return platform::setzeEin(platform::zeichenkette(tn::ListeZuGross),
                              {name, QString::number(Listengrenzen::groessteDatei >> 20)});
  return platform::zeichenkette(meldung, name);
}

// Thrown by the receiver's wrapper when the receiver has what it needs.
struct Genug {};

}  // namespace

Listenstrom::Listenstrom() = default;
// Defined here, where Textliste and Bueroliste are complete types, as the unique_ptr members need
// for deletion.
Listenstrom::~Listenstrom() { schliesse(); }

void Listenstrom::schliesse() {
  // The readers work on the descriptor, so they go before it is closed. The -1 afterwards makes a
  // second call harmless.
  text_.reset();
  buero_.reset();
  if (deskriptor_ >= 0) ::close(deskriptor_);
  deskriptor_ = -1;
}

bool Listenstrom::oeffne(const std::string& datei, QString& fehler) {
  schliesse();
  merkmale_ = {};
  name_ = QString::fromStdString(datei);
  deskriptor_ = platform::oeffneGewoehnlicheDatei(datei, O_RDONLY);
  if (deskriptor_ < 0) {
    fehler = meldungsText(errno == EINVAL ? tn::ListeKeineGewoehnlicheDatei : 4140, name_);
    return false;
  }
  // The size first: a file far beyond the limit is never read at all.
  struct stat st {};
  if (::fstat(deskriptor_, &st) != 0 || st.st_size > Listengrenzen::groessteDatei) {
    schliesse();
    fehler = meldungsText(4171, name_);
    return false;
  }
  char anfang[4] = {};
  ssize_t n;
  do n = ::pread(deskriptor_, anfang, sizeof anfang, 0);
  while (n < 0 && errno == EINTR);
  if (n < 0) {
    schliesse();
    fehler = meldungsText(4140, name_);
    return false;
  }
  int meldung = 0;
  try {
    // The signature that starts a ZIP archive, the container of both workbook kinds. A file
    // shorter than four bytes, even an empty one, goes to the text reader.
    if (n == 4 && std::equal(anfang, anfang + 4, "PK\x03\x04")) {
      buero_ = std::make_unique<Bueroliste>(deskriptor_);
      if (!buero_->offen() || buero_->format() == Bueroformat::Keins) meldung = buero_->offen() ? tn::KeineListe : 4141;
    } else {
      text_ = std::make_unique<Textliste>(deskriptor_);
      if (!text_->erkenne(meldung)) {
        // A refusal without a number still needs one, since 0 counts as success below.
        if (meldung == 0) meldung = tn::ListeBeschaedigt;
      } else {
        merkmale_.kodierung = text_->kodierung();
        merkmale_.nichtNurAscii = text_->nichtNurAscii();
      }
    }
  } catch (const std::bad_alloc&) {
    meldung = tn::SpeicherReichtNichtFuerListe;
  }
  if (meldung != 0) {
    schliesse();
    fehler = meldungsText(meldung, name_);
    return false;
  }
  return true;
}

bool Listenstrom::durchlaufe(const Zeilenempfang& je, QString& fehler) {
  if (deskriptor_ < 0) {
    fehler = meldungsText(4140, name_);
    return false;
  }
  // Each run counts afresh, or a second run would report the damaged rows twice. The encoding
  // stays as oeffne found it.
  merkmale_.ersetzteZeilen.clear();
  merkmale_.ersetzteAnzahl = 0;
  // U+FFFD counts as damage only when the text reader has judged the list to be UTF-8 with broken
  // bytes; elsewhere it is an ordinary character.
  const bool ersetzt = text_ && text_->ersetzt();
  const Zeilenziel ziel = [&](qint64 nummer, std::vector<QString>&& zellen) {
    // Trailing empty cells and rows are no part of the list.
    while (!zellen.empty() && zellen.back().trimmed().isEmpty()) zellen.pop_back();
    if (zellen.empty()) return;
    // Checked after trimming, for both kinds of list; the column reported counts from 1.
    for (std::size_t j = 0; j < zellen.size(); ++j)
      if (zellen[j].size() > Listengrenzen::laengsteZelle)
        throw Grenzueberschreitung{Grenzueberschreitung::Zelle, nummer, static_cast<qint64>(j) + 1};
    if (ersetzt && std::any_of(zellen.begin(), zellen.end(),
                               [](const QString& z) { return z.contains(QChar::ReplacementCharacter); })) {
      // Keeps up to six numbers but counts every damaged row once, however many of its cells are
      // hit: with eight such rows, six are stored and the count is 8.
      if (merkmale_.ersetzteZeilen.size() <= genannteZeilen) merkmale_.ersetzteZeilen.push_back(nummer);
      ++merkmale_.ersetzteAnzahl;
    }
    // A row target returns nothing, so only an exception can end the reader's loop early.
    if (!je(nummer, zellen)) throw Genug{};
  };
  int meldung = 0;
  try {
    const bool ok = text_ ? text_->durchlaufe(ziel, meldung) : buero_->durchlaufe(ziel);
    if (!ok) {
      // The workbook reader gives no number of its own, so its failures take the fallback.
      fehler = meldungsText(meldung != 0 ? meldung : 4141, name_);
      return false;
    }
  } catch (const Genug&) {
    // A stop the receiver asked for is a success, though merkmale_ then covers only the rows seen
    // so far.
    return true;
  } catch (const Grenzueberschreitung& g) {
    fehler = grenzmeldung(g, name_);
    return false;
  } catch (const std::bad_alloc&) {
    fehler = meldungsText(4174, name_);
    return false;
  }
  return true;
}

QString kodierungshinweis(const Listenmerkmale& merkmale) {
  if (merkmale.kodierung.isEmpty()) return {};
  if (merkmale.ersetzteAnzahl == 0) return platform::zeichenkette(tn::ListeGelesenAls, merkmale.kodierung);
  // A handful of rows is named; a list damaged all over says so by its first rows.
  QStringList zeilen;
  for (std::size_t i = 0; i < merkmale.ersetzteZeilen.size() && i < genannteZeilen; ++i)
    zeilen << QString::number(merkmale.ersetzteZeilen[i]);
  QString liste = zeilen.join(QStringLiteral(", "));
  // The count decides here, not the stored numbers: five damaged rows are listed in full, while
  // six show the first five and the ellipsis.
  if (merkmale.ersetzteAnzahl > static_cast<qint64>(genannteZeilen)) liste += QStringLiteral(", …");
  return platform::zeichenkette(tn::UngueltigeBytes,
                                platform::zeichenkette(merkmale.ersetzteAnzahl == 1 ? tn::InZeile : 4179, liste));
}

}  // namespace varnelo::editor
