#include "editor/liste/Textliste.h"

#include <csv.h>

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "editor/liste/Listengrenzen.h"

namespace varnelo::editor {
namespace {

std::optional<QString> entschluessle(QStringDecoder&& decoder, QByteArrayView bytes) {
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::nullopt;
  return text;
}

// Walks the text as the parser will: a quote opens a quoted cell only at the cell's start,
// and a doubled quote inside one stands for itself. Counts the separator in each line outside
// quotes (up to `zeilenHoechstens` lines), tells whether a quoted cell is still open when
// the walk ends, and how many quoted cells end where a cell ends (with the separator, the line
// or the text) or run on into more text.
struct Durchsicht {
  std::vector<int> trennerJeZeile{0};
  bool offen = false;
  int geschlossen = 0, weiter = 0;
};
Durchsicht durchsieh(const QString& text, QChar trenner, QChar anfuehrung, std::size_t zeilenHoechstens) {
  Durchsicht d;
  bool zellanfang = true;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (d.offen) {
      if (c != anfuehrung) continue;
      if (i + 1 < text.size() && text[i + 1] == anfuehrung) {
        ++i;
        continue;
      }
      d.offen = false;
      const QChar danach = i + 1 < text.size() ? text[i + 1] : trenner;
      ++(danach == trenner || danach == u'\n' || danach == u'\r' ? d.geschlossen : d.weiter);
    } else if (c == anfuehrung && zellanfang) {
      d.offen = true;
    } else if (c == u'\n') {
      if (d.trennerJeZeile.size() >= zeilenHoechstens) break;
      d.trennerJeZeile.push_back(0);
      zellanfang = true;
      continue;
    } else if (c == trenner) {
      ++d.trennerJeZeile.back();
      zellanfang = true;
      continue;
    } else if (c == u' ' && zellanfang) {
      continue;  // blanks before a quote are skipped as the parser skips them
    }
    zellanfang = false;
  }
  return d;
}

struct Leser {
  Tabelle* tabelle;
  std::vector<QString> zeile;
  // Set by the parser's callbacks, which must not throw through the C library; the caller
  // looks after each piece it hands over.
  std::optional<Grenzueberschreitung> grenze;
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
  if (l->grenze) return;
  QString text = QString::fromUtf8(static_cast<const char*>(daten), static_cast<qsizetype>(laenge));
  einheitlicheZeilenumbrueche(text);
  if (text.size() > Listengrenzen::laengsteZelle) {
    l->grenze = Grenzueberschreitung{Grenzueberschreitung::Zelle, static_cast<qint64>(l->tabelle->zeilen.size()) + 1,
                                     static_cast<qint64>(l->zeile.size()) + 1};
    return;
  }
  l->zeile.push_back(std::move(text));
}

void zeileFertig(int, void* leser) {
  auto* l = static_cast<Leser*>(leser);
  if (l->grenze) return;
  if (static_cast<qint64>(l->tabelle->zeilen.size()) >= Listengrenzen::meisteZeilen) {
    l->grenze = Grenzueberschreitung{Grenzueberschreitung::Zeilen};
    return;
  }
  l->tabelle->zeilen.push_back(std::move(l->zeile));
  l->zeile.clear();
}

// Blanks around an unquoted cell are not part of it; a tab is a separator, never a blank.
int istLeerzeichen(unsigned char c) { return c == ' '; }

}  // namespace

std::optional<Klartext> entschluessleText(const QByteArray& bytes) {
  const QByteArrayView b(bytes);
  auto mit = [](std::optional<QString> text, const char* kodierung) -> std::optional<Klartext> {
    if (!text) return std::nullopt;
    return Klartext{std::move(*text), QString::fromLatin1(kodierung), false};
  };
  if (b.startsWith("\xEF\xBB\xBF"))
    return mit(entschluessle(QStringDecoder(QStringConverter::Utf8), b.sliced(3)), "UTF-8");
  if (b.startsWith("\xFF\xFE")) {
    if (b.size() % 2 != 0) return std::nullopt;
    return mit(entschluessle(QStringDecoder(QStringConverter::Utf16LE), b.sliced(2)), "UTF-16");
  }
  if (b.startsWith("\xFE\xFF")) {
    if (b.size() % 2 != 0) return std::nullopt;
    return mit(entschluessle(QStringDecoder(QStringConverter::Utf16BE), b.sliced(2)), "UTF-16");
  }
  // Text that is valid UTF-8 is taken as such; anything else is the Windows code page in
  // which spreadsheet programs on office desktops write their lists, unless the text holds
  // more valid UTF-8 characters beyond ASCII than bytes that are none: then it is UTF-8 with
  // a few damaged bytes, which read as U+FFFD, and every umlaut around them stays right.
  QStringDecoder utf8(QStringConverter::Utf8);
  QString text = utf8.decode(b);
  if (!utf8.hasError()) return Klartext{std::move(text), QStringLiteral("UTF-8"), false};
  qsizetype ersetzt = 0, echt = 0;
  for (const QChar c : std::as_const(text)) {
    if (c == QChar::ReplacementCharacter) ++ersetzt;
    else if (c.unicode() >= 0x80) ++echt;
  }
  if (echt > ersetzt) return Klartext{std::move(text), QStringLiteral("UTF-8"), true};
  text.clear();
  QStringDecoder windows("windows-1252");
  if (!windows.isValid()) return Klartext{QString::fromLatin1(bytes), QStringLiteral("ISO-8859-1"), false};
  return Klartext{windows.decode(b), QStringLiteral("Windows-1252"), false};
}

Textformat erkenneTextformat(const QString& text) {
  Textformat format;
  constexpr std::size_t zeilenHoechstens = 50;
  int besteGleich = -1, besteAnzahl = 0;
  for (const char trenner : std::array{';', ',', '\t', '|'}) {
    std::vector<int> anzahl = durchsieh(text, QChar::fromLatin1(trenner), u'"', zeilenHoechstens).trennerJeZeile;
    // A last line without text (the file's final line break) says nothing.
    while (anzahl.size() > 1 && anzahl.back() == 0) anzahl.pop_back();
    const int erste = anzahl.front();
    if (erste == 0) continue;
    int gleich = 0;
    for (const int n : anzahl) gleich += n == erste ? 1 : 0;
    if (gleich > besteGleich || (gleich == besteGleich && erste > besteAnzahl)) {
      besteGleich = gleich;
      besteAnzahl = erste;
      format.trenner = trenner;
    }
  }
  // Single quotes quote only in a list without double quotes whose every cell that starts with
  // one is closed by one where the cell ends: an apostrophe in a name (d'Artagnan, 's-Gravenhage)
  // stays text.
  if (!text.contains(u'"')) {
    const Durchsicht einfach = durchsieh(text, QChar::fromLatin1(format.trenner), u'\'', static_cast<std::size_t>(-1));
    if (einfach.geschlossen > 0 && einfach.weiter == 0 && !einfach.offen) format.anfuehrung = '\'';
  }
  return format;
}

bool leseTextliste(const QString& text, const Textformat& format, Tabelle& aus) {
  // A quoted cell still open at the end: the file was cut off, whatever came before.
  const QChar trenner = QChar::fromLatin1(format.trenner), anfuehrung = QChar::fromLatin1(format.anfuehrung);
  if (durchsieh(text, trenner, anfuehrung, static_cast<std::size_t>(-1)).offen) return false;
  csv_parser parser;
  if (csv_init(&parser, 0) != 0) return false;
  std::unique_ptr<csv_parser, void (*)(csv_parser*)> freigeben(&parser, csv_free);
  csv_set_delim(&parser, static_cast<unsigned char>(format.trenner));
  csv_set_quote(&parser, static_cast<unsigned char>(format.anfuehrung));
  csv_set_space_func(&parser, istLeerzeichen);
  Tabelle tabelle;
  Leser leser{&tabelle, {}, std::nullopt};
  const QByteArray utf8 = text.toUtf8();
  // In pieces, so that a limit stops the reading at once: a cell whose bytes so far can only
  // make more characters than a cell may hold (at most three bytes make one), or a row too many.
  constexpr std::size_t stueck = 64 * 1024;
  const std::size_t gesamt = static_cast<std::size_t>(utf8.size());
  for (std::size_t ab = 0; ab < gesamt; ab += stueck) {
    const std::size_t n = std::min(stueck, gesamt - ab);
    if (csv_parse(&parser, utf8.constData() + ab, n, zelleFertig, zeileFertig, &leser) != n) return false;
    if (!leser.grenze && parser.entry_pos > 3 * static_cast<std::size_t>(Listengrenzen::laengsteZelle))
      leser.grenze = Grenzueberschreitung{Grenzueberschreitung::Zelle, static_cast<qint64>(tabelle.zeilen.size()) + 1,
                                          static_cast<qint64>(leser.zeile.size()) + 1};
    if (leser.grenze) throw *leser.grenze;
  }
  if (csv_fini(&parser, zelleFertig, zeileFertig, &leser) != 0) return false;
  if (leser.grenze) throw *leser.grenze;
  aus = std::move(tabelle);
  return true;
}

}  // namespace varnelo::editor
