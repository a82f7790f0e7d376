#include "storage/Schluessel.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "storage/Datenbankfehler.h"

namespace varnelo::storage {
namespace {

constexpr int runden = 64000;  // SQLCipher 3 default
using Schluesselbytes = std::array<unsigned char, 32>;

struct Eintrag {
  Salz salz;
  Schluesselbytes schluessel;
};

struct Speicher {
  std::mutex sperre;
  // Per password the keys in the order they were derived; the first one's salt goes to new files.
  std::map<std::string, std::vector<Eintrag>> eintraege;

  ~Speicher() { leeren(); }
  void leeren() {
    for (auto& [passwort, liste] : eintraege)
      for (auto& e : liste) OPENSSL_cleanse(e.schluessel.data(), e.schluessel.size());
    eintraege.clear();
  }
};

Speicher& speicher() {
  static Speicher s;
  return s;
}

void hexAnhaengen(std::string& aus, const unsigned char* daten, std::size_t n) {
  static const char ziffern[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < n; ++i) {
    aus += ziffern[daten[i] >> 4];
    aus += ziffern[daten[i] & 15];
  }
}

}  // namespace

std::string rohschluessel(const std::string& passwort, const Salz& salz) {
  Speicher& s = speicher();
  std::lock_guard<std::mutex> lock(s.sperre);
  auto& liste = s.eintraege[passwort];
  const Eintrag* gefunden = nullptr;
  for (const auto& e : liste)
    if (e.salz == salz) gefunden = &e;
  if (!gefunden) {
    Eintrag neu{salz, {}};
    if (PKCS5_PBKDF2_HMAC(passwort.data(), static_cast<int>(passwort.size()), salz.data(),
                          static_cast<int>(salz.size()), runden, EVP_sha1(),
                          static_cast<int>(neu.schluessel.size()), neu.schluessel.data()) != 1)
      throw Datenbankfehler("Der Schlüssel der Datenbank konnte nicht berechnet werden.");
    liste.push_back(neu);
    OPENSSL_cleanse(neu.schluessel.data(), neu.schluessel.size());
    gefunden = &liste.back();
  }
  std::string text = "x'";
  text.reserve(2 + 64 + 32 + 1);
  hexAnhaengen(text, gefunden->schluessel.data(), gefunden->schluessel.size());
  hexAnhaengen(text, gefunden->salz.data(), gefunden->salz.size());
  text += '\'';
  return text;
}

Salz salzFuerNeueDatei(const std::string& passwort) {
  Speicher& s = speicher();
  {
    std::lock_guard<std::mutex> lock(s.sperre);
    auto it = s.eintraege.find(passwort);
    if (it != s.eintraege.end() && !it->second.empty()) return it->second.front().salz;
  }
  Salz salz;
  if (RAND_bytes(salz.data(), static_cast<int>(salz.size())) != 1)
    throw Datenbankfehler("Für die neue Datenbank konnten keine Zufallszahlen erzeugt werden.");
  return salz;
}

void loeschen(std::string& geheim) {
  if (!geheim.empty()) OPENSSL_cleanse(geheim.data(), geheim.size());
  geheim.clear();
}

void leereSchluesselspeicher() {
  Speicher& s = speicher();
  std::lock_guard<std::mutex> lock(s.sperre);
  s.leeren();
}

}  // namespace varnelo::storage
