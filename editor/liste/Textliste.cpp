#include "editor/liste/Textliste.h"

#include <csv.h>

#include <QStringDecoder>
#include <array>
#include <memory>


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
};

void zelleFertig(void* daten, std::size_t laenge, void* leser) {
  auto* l = static_cast<Leser*>(leser);
  QString text = QString::fromUtf8(static_cast<const char*>(daten), static_cast<qsizetype>(laenge));
  // A line break inside a cell is one, however the file ends its lines.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  l->zeile.push_back(std::move(text));
}

void zeileFertig(int, void* leser) {
  auto* l = static_cast<Leser*>(leser);
  l->tabelle->zeilen.push_back(std::move(l->zeile));
  l->zeile.clear();
}

// Blanks around an unquoted cell are not part of it; a tab is a separator, never a blank.
int istLeerzeichen(unsigned char c) { return c == ' '; }

}  // namespace

std::optional<QString> entschluessleText(const QByteArray& bytes) {
  const QByteArrayView b(bytes);
  if (b.startsWith("\xEF\xBB\xBF")) return entschluessle(QStringDecoder(QStringConverter::Utf8), b.sliced(3));
  if (b.startsWith("\xFF\xFE")) {
    if (b.size() % 2 != 0) return std::nullopt;
    return entschluessle(QStringDecoder(QStringConverter::Utf16LE), b.sliced(2));
  }
  if (b.startsWith("\xFE\xFF")) {
    if (b.size() % 2 != 0) return std::nullopt;
    return entschluessle(QStringDecoder(QStringConverter::Utf16BE), b.sliced(2));
  }
  // Text that is valid UTF-8 is taken as such; anything else is the Windows code page in
  // which spreadsheet programs on office desktops write their lists.
  if (auto utf8 = entschluessle(QStringDecoder(QStringConverter::Utf8), b)) return utf8;
  QStringDecoder windows("windows-1252");
  if (!windows.isValid()) return QString::fromLatin1(bytes);
  return windows.decode(b);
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
  Leser leser{&tabelle, {}};
  const QByteArray utf8 = text.toUtf8();
  const std::size_t gelesen = csv_parse(&parser, utf8.constData(), static_cast<std::size_t>(utf8.size()), zelleFertig,
                                        zeileFertig, &leser);
  if (gelesen != static_cast<std::size_t>(utf8.size()) || csv_fini(&parser, zelleFertig, zeileFertig, &leser) != 0)
    return false;
  aus = std::move(tabelle);
  return true;
}

}  // namespace varnelo::editor
