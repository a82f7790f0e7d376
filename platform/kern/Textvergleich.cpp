#include "platform/kern/Textvergleich.h"

#include <cstddef>

namespace varnelo::platform {
namespace {

// Next code point; a byte that does not start valid UTF-8 stands for itself.
char32_t naechstes(std::string_view t, std::size_t& i) {
  const unsigned char b = static_cast<unsigned char>(t[i]);
  int folge = 0;
  if (b >= 0xC2 && b < 0xE0) folge = 1;
  else if (b >= 0xE0 && b < 0xF0) folge = 2;
  else if (b >= 0xF0 && b < 0xF5) folge = 3;
  if (folge == 0 || i + static_cast<std::size_t>(folge) >= t.size()) {
    ++i;
    return b;
  }
  char32_t c = b & (0x3F >> folge);
  for (int k = 1; k <= folge; ++k) {
    const unsigned char f = static_cast<unsigned char>(t[i + k]);
    if ((f & 0xC0) != 0x80) {
      ++i;
      return b;
    }
    c = (c << 6) | (f & 0x3F);
  }
  i += folge + 1;
  return c;
}

char32_t klein(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0xC0) return c;
  if (c <= 0xDE && c != 0xD7) return c + 32;  // Latin-1 capitals: Ä Ö Ü and the rest
  switch (c) {
    case 0x152:
      return 0x153;  // Œ
    case 0x160:
      return 0x161;  // Š
    case 0x17D:
      return 0x17E;  // Ž
    case 0x178:
      return 0xFF;  // Ÿ
    case 0x1E9E:
      return 0xDF;  // capital sharp s
    default:
      return c;
  }
}

void alsUtf8(char32_t c, std::string& aus) {
  if (c < 0x80) {
    aus += static_cast<char>(c);
  } else if (c < 0x800) {
    aus += static_cast<char>(0xC0 | (c >> 6));
    aus += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    aus += static_cast<char>(0xE0 | (c >> 12));
    aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    aus += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    aus += static_cast<char>(0xF0 | (c >> 18));
    aus += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    aus += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string kleinschreibung(std::string_view text) {
  std::string aus;
  aus.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t anfang = i;
    const char32_t c = naechstes(text, i);
    // Bytes that are no valid UTF-8 stay as they were.
    const bool einzelnesByte = i - anfang == 1 && c >= 0x80;
    const char32_t k = einzelnesByte ? c : klein(c);
    if (k == c) aus.append(text.substr(anfang, i - anfang));
    else alsUtf8(k, aus);
  }
  return aus;
}

int vergleicheOhneGrossKlein(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t x = klein(naechstes(a, i));
    const char32_t y = klein(naechstes(b, j));
    if (x != y) return x < y ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace varnelo::platform
