#include "editor/liste/Textliste.h"

#include <csv.h>
#include <unistd.h>

#include <QByteArray>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "editor/liste/Listengrenzen.h"
#include "platform/programmtexte/Textnummern.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;
namespace {

constexpr std::size_t stueckGroesse = 64 * 1024;

// Walks the text as the parser will, a piece at a time: a quote opens a quoted cell only at
// the cell's start, and a doubled quote inside one stands for itself. Counts the separator in
// each line outside quotes (up to `zeilenHoechstens` lines), tells whether a quoted cell is
// still open when the walk ends, and how many quoted cells end where a cell ends (with the
// separator, the line or the text) or run on into more text.
class Durchsicht {
 public:
  Durchsicht(QChar trenner, QChar anfuehrung, std::size_t zeilenHoechstens)
      : trenner_(trenner), anfuehrung_(anfuehrung), zeilenHoechstens_(zeilenHoechstens) {}

  void weiter(QStringView text) {
    for (qsizetype i = 0; i < text.size() && !fertig; ++i) {
      const QChar c = text[i];
      if (zitat_) {
        // The character after a quote inside a quoted cell: another quote stands for itself,
        // anything else ends the cell's quotes and is read as text outside them.
        zitat_ = false;
        if (c == anfuehrung_) continue;
        offen = false;
        ++(c == trenner_ || c == u'\n' || c == u'\r' ? geschlossen : weiterGelaufen);
        zellanfang_ = false;
      } else if (offen) {
        if (c == anfuehrung_) zitat_ = true;
        continue;
      }
      if (c == anfuehrung_ && zellanfang_) {
        offen = true;
      } else if (c == u'\n') {
        if (trennerJeZeile.size() >= zeilenHoechstens_) {
          fertig = true;
          return;
        }
        trennerJeZeile.push_back(0);
        zellanfang_ = true;
        continue;
      } else if (c == trenner_) {
        ++trennerJeZeile.back();
        zellanfang_ = true;
        continue;
      } else if (c == u' ' && zellanfang_) {
        continue;  // blanks before a quote are skipped as the parser skips them
      }
      zellanfang_ = false;
    }
  }
  // A quote as the text's last character closes its cell.
  void ende() {
    if (!zitat_) return;
    zitat_ = false;
    offen = false;
    ++geschlossen;
  }

  std::vector<int> trennerJeZeile{0};
  bool offen = false, fertig = false;
  int geschlossen = 0, weiterGelaufen = 0;

 private:
  QChar trenner_, anfuehrung_;
  std::size_t zeilenHoechstens_;
  bool zellanfang_ = true, zitat_ = false;
};

struct Leser {
  const Zeilenziel* ziel;
  qint64 zeilen = 0;
  std::vector<QString> zeile;
  // Set by the parser's callbacks, which must not throw through the C library; the caller
  // looks after each piece it hands over.
  std::optional<Grenzueberschreitung> grenze;
  std::exception_ptr fehler;
  bool halt() const { return grenze || fehler; }
};

// A line break inside a cell is one, however the file ends its lines: "\r\n" becomes "\n" in one
// pass (a replace per break would copy the rest of the cell each time).
void einheitlicheZeilenumbrueche(QString& text) {
  const qsizetype erstes = text.indexOf(u'\r');
  if (erstes < 0) return;
  QChar* z = text.data();
  qsizetype aus = erstes;
  for (qsizetype i = erstes; i < text.size(); ++i) {
    if (z[i] == u'\r' && i + 1 < text.size() && z[i + 1] == u'\n') continue;
    z[aus++] = z[i];
  }
  text.truncate(aus);
}

void zelleFertig(void* daten, std::size_t laenge, void* leser) {
  auto* l = static_cast<Leser*>(leser);
  if (l->halt()) return;
  QString text = QString::fromUtf8(static_cast<const char*>(daten), static_cast<qsizetype>(laenge));
  einheitlicheZeilenumbrueche(text);
  if (text.size() > Listengrenzen::laengsteZelle) {
    l->grenze =
        Grenzueberschreitung{Grenzueberschreitung::Zelle, l->zeilen + 1, static_cast<qint64>(l->zeile.size()) + 1};
    return;
  }
  l->zeile.push_back(std::move(text));
}

void zeileFertig(int, void* leser) {
  auto* l = static_cast<Leser*>(leser);
  if (l->halt()) return;
  if (l->zeilen >= Listengrenzen::meisteZeilen) {
    l->grenze = Grenzueberschreitung{Grenzueberschreitung::Zeilen};
    return;
  }
  ++l->zeilen;
  try {
    (*l->ziel)(l->zeilen, std::move(l->zeile));
  } catch (...) {
    l->fehler = std::current_exception();
  }
  l->zeile.clear();
}

// Blanks around an unquoted cell are not part of it; a tab is a separator, never a blank.
int istLeerzeichen(unsigned char c) { return c == ' '; }

}  // namespace

bool Textliste::lies(const std::function<bool(const char*, std::size_t)>& stueck, int& meldung) const {
  std::vector<char> puffer(stueckGroesse);
  qint64 gesamt = 0;
  for (;;) {
    const ssize_t n = ::pread(deskriptor_, puffer.data(), puffer.size(), static_cast<off_t>(gesamt));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      meldung = tn::ListeUnlesbar;
      return false;
    }
    if (n == 0) return true;
    // The size is not taken on trust: a file that grows while it is read stops at the limit.
    gesamt += n;
    if (gesamt > Listengrenzen::groessteDatei) {
      meldung = tn::ListeZuGross;
      return false;
    }
    if (!stueck(puffer.data(), static_cast<std::size_t>(n))) return true;
  }
}

bool Textliste::liesText(const std::function<bool(QStringView)>& stueck, int& meldung) const {
  std::optional<QStringDecoder> decoder;
  qsizetype bom = 0;
  switch (art_) {
    case Art::Utf8:
      decoder.emplace(QStringConverter::Utf8);
      break;
    case Art::Utf8Bom:
      decoder.emplace(QStringConverter::Utf8);
      bom = 3;
      break;
    case Art::Utf16Le:
      decoder.emplace(QStringConverter::Utf16LE);
      bom = 2;
      break;
    case Art::Utf16Be:
      decoder.emplace(QStringConverter::Utf16BE);
      bom = 2;
      break;
    case Art::Windows1252:
      decoder.emplace("windows-1252");
      break;
    case Art::Latin1:
      decoder.emplace(QStringConverter::Latin1);
      break;
  }
  qint64 bytes = 0;
  bool weiter = true;
  QString text;
  const bool ok = lies(
      [&](const char* daten, std::size_t n) {
        bytes += static_cast<qint64>(n);
        QByteArrayView b(daten, static_cast<qsizetype>(n));
        if (bom > 0) {
          const qsizetype weg = std::min(bom, b.size());
          b = b.sliced(weg);
          bom -= weg;
        }
        text = decoder->decode(b);
        weiter = stueck(text);
        return weiter;
      },
      meldung);
  if (!ok) return false;
  if (!weiter) return true;
  // Bytes that cannot be read as the encoding they claim (a cut UTF-16 file): no text list.
  const bool utf16 = art_ == Art::Utf16Le || art_ == Art::Utf16Be;
  if ((utf16 && bytes % 2 != 0) || ((utf16 || art_ == Art::Utf8Bom) && decoder->hasError())) {
    meldung = tn::ListeBeschaedigt;
    return false;
  }
  return true;
}

bool Textliste::erkenne(int& meldung) {
  if (erkannt_) return true;
  // The byte order mark, else UTF-8 when the text is valid UTF-8; anything else is the Windows
  // code page in which spreadsheet programs on office desktops write their lists, unless the
  // text holds more valid UTF-8 characters beyond ASCII than bytes that are none: then it is
  // UTF-8 with a few damaged bytes, which read as U+FFFD, and every umlaut around them stays
  // right.
  QByteArray anfang;
  if (!lies(
          [&](const char* daten, std::size_t n) {
            anfang.append(
                daten, static_cast<qsizetype>(std::min<std::size_t>(n, 3 - static_cast<std::size_t>(anfang.size()))));
            return anfang.size() < 3;
          },
          meldung))
    return false;
  if (anfang.startsWith("\xEF\xBB\xBF")) {
    art_ = Art::Utf8Bom;
    kodierung_ = QStringLiteral("UTF-8");
  } else if (anfang.startsWith("\xFF\xFE") || anfang.startsWith("\xFE\xFF")) {
    art_ = anfang.startsWith("\xFF\xFE") ? Art::Utf16Le : Art::Utf16Be;
    kodierung_ = QStringLiteral("UTF-16");
  } else {
    QStringDecoder utf8(QStringConverter::Utf8);
    qint64 ersetzt = 0, echt = 0;
    QString text;
    if (!lies(
            [&](const char* daten, std::size_t n) {
              text = utf8.decode(QByteArrayView(daten, static_cast<qsizetype>(n)));
              for (const QChar c : std::as_const(text)) {
                if (c == QChar::ReplacementCharacter) ++ersetzt;
                else if (c.unicode() >= 0x80) ++echt;
              }
              return true;
            },
            meldung))
      return false;
    kodierung_ = QStringLiteral("UTF-8");
    art_ = Art::Utf8;
    if (utf8.hasError()) {
      if (echt > ersetzt) {
        ersetzt_ = true;
      } else if (QStringDecoder("windows-1252").isValid()) {
        art_ = Art::Windows1252;
        kodierung_ = QStringLiteral("Windows-1252");
      } else {
        art_ = Art::Latin1;
        kodierung_ = QStringLiteral("ISO-8859-1");
      }
    }
  }

  // The separator (";", ",", tab or "|") that splits the first lines most evenly; on the way,
  // whether the text holds a NUL, a double quote, anything beyond ASCII.
  constexpr std::size_t zeilenHoechstens = 50;
  constexpr std::array<char, 4> trenner{';', ',', '\t', '|'};
  std::vector<Durchsicht> sichten;
  for (const char t : trenner) sichten.emplace_back(QChar::fromLatin1(t), u'"', zeilenHoechstens);
  bool nul = false, doppelt = false;
  if (!liesText(
          [&](QStringView text) {
            for (Durchsicht& d : sichten) d.weiter(text);
            for (const QChar c : text) {
              nul = nul || c.unicode() == 0;
              doppelt = doppelt || c == u'"';
              nichtNurAscii_ = nichtNurAscii_ || c.unicode() >= 0x80;
            }
            return !nul;
          },
          meldung))
    return false;
  if (nul) {
    meldung = tn::KeineListe;
    return false;
  }
  int besteGleich = -1, besteAnzahl = 0;
  for (std::size_t k = 0; k < trenner.size(); ++k) {
    std::vector<int>& anzahl = sichten[k].trennerJeZeile;
    // A last line without text (the file's final line break) says nothing.
    while (anzahl.size() > 1 && anzahl.back() == 0) anzahl.pop_back();
    const int erste = anzahl.front();
    if (erste == 0) continue;
    int gleich = 0;
    for (const int n : anzahl) gleich += n == erste ? 1 : 0;
    if (gleich > besteGleich || (gleich == besteGleich && erste > besteAnzahl)) {
      besteGleich = gleich;
      besteAnzahl = erste;
      format_.trenner = trenner[k];
    }
  }
  // Single quotes quote only in a list without double quotes whose every cell that starts with
  // one is closed by one where the cell ends: an apostrophe in a name (d'Artagnan, 's-Gravenhage)
  // stays text. A quoted cell still open at the end: the file was cut off, whatever came before.
  Durchsicht ganz(QChar::fromLatin1(format_.trenner), doppelt ? u'"' : u'\'', static_cast<std::size_t>(-1));
  if (!liesText(
          [&](QStringView text) {
            ganz.weiter(text);
            return true;
          },
          meldung))
    return false;
  ganz.ende();
  if (!doppelt && ganz.geschlossen > 0 && ganz.weiterGelaufen == 0 && !ganz.offen) format_.anfuehrung = '\'';
  if (doppelt && ganz.offen) {
    meldung = tn::ListeBeschaedigt;
    return false;
  }
  erkannt_ = true;
  return true;
}

bool Textliste::durchlaufe(const Zeilenziel& ziel, int& meldung) {
  if (!erkenne(meldung)) return false;
  csv_parser parser;
  if (csv_init(&parser, 0) != 0) {
    meldung = tn::ListeBeschaedigt;
    return false;
  }
  std::unique_ptr<csv_parser, void (*)(csv_parser*)> freigeben(&parser, csv_free);
  csv_set_delim(&parser, static_cast<unsigned char>(format_.trenner));
  csv_set_quote(&parser, static_cast<unsigned char>(format_.anfuehrung));
  csv_set_space_func(&parser, istLeerzeichen);
  Leser leser{&ziel, 0, {}, std::nullopt, nullptr};
  bool kaputt = false;
  // In pieces, so that a limit stops the reading at once: a cell whose bytes so far can only
  // make more characters than a cell may hold (at most three bytes make one), or a row too many.
  auto pruefe = [&] {
    if (!leser.halt() && parser.entry_pos > 3 * static_cast<std::size_t>(Listengrenzen::laengsteZelle))
      leser.grenze = Grenzueberschreitung{Grenzueberschreitung::Zelle, leser.zeilen + 1,
                                          static_cast<qint64>(leser.zeile.size()) + 1};
    if (leser.fehler) std::rethrow_exception(leser.fehler);
    if (leser.grenze) throw *leser.grenze;
  };
  QByteArray utf8;
  if (!liesText(
          [&](QStringView text) {
            utf8 = text.toUtf8();
            const std::size_t gesamt = static_cast<std::size_t>(utf8.size());
            for (std::size_t ab = 0; ab < gesamt; ab += stueckGroesse) {
              const std::size_t n = std::min(stueckGroesse, gesamt - ab);
              if (csv_parse(&parser, utf8.constData() + ab, n, zelleFertig, zeileFertig, &leser) != n) {
                kaputt = true;
                return false;
              }
              pruefe();
            }
            return true;
          },
          meldung))
    return false;
  if (kaputt || csv_fini(&parser, zelleFertig, zeileFertig, &leser) != 0) {
    meldung = tn::ListeBeschaedigt;
    return false;
  }
  pruefe();
  return true;
}

}  // namespace varnelo::editor
