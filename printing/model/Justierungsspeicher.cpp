/*
 * Keeps the printers' side and height offsets in memory and in one binary file. laden decodes the
 * file into eintraege_, suche answers from there, and speichere changes a copy, writes it out
 * whole and only then takes it over. The store must therefore be loaded before speichere, or the
 * new file loses the other printers. ladeJustierung does the reading in one call and adds the
 * scale factors from a second file.
 */
#include "printing/model/Justierungsspeicher.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/kern/Dateioeffnung.h"
#include "printing/model/Massstabsspeicher.h"

namespace varnelo::printing {
namespace {

void schreibeU16(QByteArray& aus, std::uint16_t wert) {
  aus.append(static_cast<char>(wert & 0xFF));
  aus.append(static_cast<char>(wert >> 8));
}

std::uint16_t leseU16(const char* daten) {
  // Through unsigned char, as a plain char may be negative and its sign bits would spill into the
  // high byte. The bytes 0x2C 0x01 give 300.
  return static_cast<std::uint16_t>(static_cast<unsigned char>(daten[0]) | static_cast<unsigned char>(daten[1]) << 8);
}

void schreibeFloat(QByteArray& aus, double wert) {
  // Narrowed to 32 bits, so 99.9 comes back as slightly more than 99.9; glaubhaft leaves room for
  // that.
  const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(wert));
  for (int i = 0; i < 4; ++i) aus.append(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

double leseFloat(const char* daten) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(daten[i])) << (8 * i);
  return std::bit_cast<float>(bits);
}

// The text NUL-padded to the field size, every byte shifted by its position's amount.
void schreibeVerwuerfelt(QByteArray& aus, const std::string& text, int groesse) {
  for (int i = 0; i < groesse; ++i) {
    const auto klar = static_cast<std::uint8_t>(i < static_cast<int>(text.size()) ? text[i] : 0);
    // The sum wraps at 256. 'A' (65) at position 3 is stored as 65 + 90 + 3 = 158, and the padding
    // there as 93, so unused bytes are not zero in the file.
    aus.append(static_cast<char>(static_cast<std::uint8_t>(klar + Justierungsspeicher::verschiebung + i)));
  }
}

std::string leseVerwuerfelt(const char* daten, int groesse) {
  std::string text;
  for (int i = 0; i < groesse; ++i) {
    // The outer cast undoes the wrap: a stored 2 at position 10 gives 2 - 90 - 10 = -98, which
    // becomes 158 again.
    const auto klar =
        static_cast<std::uint8_t>(static_cast<std::uint8_t>(daten[i]) - Justierungsspeicher::verschiebung - i);
    // A text that fills its field has no NUL; then the loop ends at the field size.
    if (klar == 0) break;
    text += static_cast<char>(klar);
  }
  return text;
}

void schreibeEintrag(QByteArray& aus, const Justierungseintrag& e) {
  schreibeVerwuerfelt(aus, e.name, Justierungsspeicher::nameGroesse);
  schreibeVerwuerfelt(aus, e.kennung, Justierungsspeicher::kennungGroesse);
  schreibeFloat(aus, e.seitenabstand.wert());
  schreibeFloat(aus, e.hoehenabstand.wert());
  for (std::uint16_t w : e.reserviert) schreibeU16(aus, w);
}

}  // namespace

// "/d" and "pc" give "/d/pc/drgb.lib"; with an empty computer name the file lies directly in "/d".
std::string Justierungsspeicher::datei(const std::string& daten, const std::string& computer) {
  std::string pfad = daten;
  if (!pfad.empty() && pfad.back() != '/') pfad += '/';
  pfad += computer;
  if (!computer.empty() && pfad.back() != '/') pfad += '/';
  return pfad + "drgb.lib";
}

// If a two-byte character starts at byte 64, byte 65 is its second half, so the cut moves back and
// keeps 64 bytes.
std::string Justierungsspeicher::gekuerzterName(const std::string& name) {
  if (name.size() <= nameGroesse) return name;
  std::size_t laenge = nameGroesse;
  // Back to the first byte of a UTF-8 character.
  while (laenge > 0 && (static_cast<unsigned char>(name[laenge]) & 0xC0) == 0x80) --laenge;
  return name.substr(0, laenge);
}

void Justierungsspeicher::laden(const std::string& datei) {
  // Cleared before the file is opened, so that a failed load leaves an empty store and not the
  // entries of an earlier one.
  eintraege_.clear();
  // Only a regular file: a FIFO in its place would make every print wait for a writer.
  const int d = platform::oeffneGewoehnlicheDatei(datei, O_RDONLY);
  if (d < 0) return;
  QFile f;
  if (!f.open(d, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(d);
    return;
  }
  const QByteArray inhalt = f.readAll();
  if (inhalt.size() < 2) return;
  const int versprochen = leseU16(inhalt.constData());
  // Whole entries only: a file of 200 bytes holds (200 - 2) / 95 = 2, even if its count says 3.
  const int vorhanden = static_cast<int>((inhalt.size() - 2) / eintragsGroesse);
  for (int i = 0; i < versprochen && i < vorhanden; ++i) {
    const char* e = inhalt.constData() + 2 + i * eintragsGroesse;
    Justierungseintrag eintrag;
    eintrag.name = leseVerwuerfelt(e, nameGroesse);
    eintrag.kennung = leseVerwuerfelt(e + nameGroesse, kennungGroesse);
    // The offsets follow from the field sizes: 65 + 14 = 79, then two floats of 4 bytes, then four
    // words from 87 up to 95. They must change together with schreibeEintrag and eintragsGroesse.
    eintrag.seitenabstand = platform::Millimeter(leseFloat(e + 79));
    eintrag.hoehenabstand = platform::Millimeter(leseFloat(e + 83));
    for (int w = 0; w < 4; ++w) eintrag.reserviert[w] = leseU16(e + 87 + 2 * w);
    eintraege_.push_back(std::move(eintrag));
  }
}

bool Justierungsspeicher::glaubhaft(const Justierungseintrag& e) {
  // Up to the largest value the dialog takes, and the rounding of the stored float; a float
  // that is no number or infinite fails both comparisons.
  constexpr platform::Millimeter grenze = groessterAbstand + platform::Millimeter(0.05);
  auto passt = [grenze](platform::Millimeter mm) { return -grenze < mm && mm < grenze; };
  return passt(e.seitenabstand) && passt(e.hoehenabstand);
}

// The first entry of that name decides; if its values are not plausible, no later duplicate is
// tried.
Justierung Justierungsspeicher::suche(const std::string& name) const {
  for (const Justierungseintrag& e : eintraege_)
    if (e.name == name) return glaubhaft(e) ? Justierung{e.seitenabstand, e.hoehenabstand} : Justierung{};
  return {};
}

bool Justierungsspeicher::speichere(const std::string& datei, const std::string& name, const Justierung& j) {
  // Work on a copy, so that after a failed write the entries in memory still match the old file.
  std::vector<Justierungseintrag> neu = eintraege_;
  auto gefunden = std::find_if(neu.begin(), neu.end(), [&](const auto& e) { return e.name == name; });
  if (gefunden != neu.end()) {
    gefunden->seitenabstand = j.seitenabstand;
    gefunden->hoehenabstand = j.hoehenabstand;
    gefunden->reserviert = {};
  } else {
    if (neu.size() >= 0xFFFF) return false;  // the count has 16 bits
    Justierungseintrag e;
    e.name = gekuerzterName(name);
    // Numbered by the entries already there: the third one gets "VERRGB2.lib".
    e.kennung = "VERRGB" + std::to_string(neu.size()) + ".lib";
    e.seitenabstand = j.seitenabstand;
    e.hoehenabstand = j.hoehenabstand;
    neu.insert(neu.begin(), std::move(e));
  }
  QByteArray aus;
  schreibeU16(aus, static_cast<std::uint16_t>(neu.size()));
  for (const Justierungseintrag& e : neu) schreibeEintrag(aus, e);
  // Written beside the old file and renamed over it, so that a failed write loses nothing.
  QSaveFile f(QString::fromStdString(datei));
  if (!f.open(QIODevice::WriteOnly) || f.write(aus) != aus.size() || !f.commit()) return false;
  eintraege_ = std::move(neu);
  return true;
}

Justierung ladeJustierung(const std::string& datei, const std::string& drucker) {
  Justierungsspeicher speicher;
  speicher.laden(datei);
  Justierung j = speicher.suche(drucker);
  const Massstabsprozent prozent = Massstabsspeicher::lese(Massstabsspeicher::datei(datei), drucker);
  // Percent to factor: 99.6 becomes 0.996, and the fallback of 100 becomes 1, which changes
  // nothing.
  j.massstabX = prozent.x / 100;
  j.massstabY = prozent.y / 100;
  return j;
}

}  // namespace varnelo::printing
