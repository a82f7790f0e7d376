#include "storage/Schluessel.h"

// The key loop runs on OpenSSL's plain SHA-1 state, which OpenSSL 3 marks as deprecated.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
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

// SHA-1 of one message that fills a single block after a known state: the 20 bytes at the
// start of `block`, whose padding behind them is laid down once by the caller, and where the
// digest goes. The state is the HMAC key's padded block already hashed, so the message's
// length counts that block too. A block's compression reads and changes the chaining words
// alone; `lauf` is the caller's, wiped once at its end.
void hashNachZustand(const SHA_CTX& zustand, SHA_CTX& lauf, unsigned char* block) {
  lauf.h0 = zustand.h0;
  lauf.h1 = zustand.h1;
  lauf.h2 = zustand.h2;
  lauf.h3 = zustand.h3;
  lauf.h4 = zustand.h4;
  SHA1_Transform(&lauf, block);
  const SHA_LONG h[5] = {lauf.h0, lauf.h1, lauf.h2, lauf.h3, lauf.h4};
  for (int k = 0; k < 5; ++k)
    for (int b = 0; b < 4; ++b) block[4 * k + b] = static_cast<unsigned char>(h[k] >> (24 - 8 * b));
}

// One 20-byte block of PBKDF2-HMAC-SHA1 (block numbers count from 1). The HMAC's inner and
// outer states after the padded key are computed once. Every round hashes a 20-byte digest,
// which with its padding is one SHA-1 block: the padding is written once and each round runs
// that block's compression alone, where a digest context's update and final copy, pad and wipe
// it again every time (OpenSSL's own PBKDF2 also copies and frees a whole context twice per
// round and takes several times as long).
void pbkdf2Block(const std::string& passwort, const Salz& salz, unsigned nummer, unsigned char* aus) {
  unsigned char hmacSchluessel[SHA_CBLOCK] = {};
  if (passwort.size() > SHA_CBLOCK)
    SHA1(reinterpret_cast<const unsigned char*>(passwort.data()), passwort.size(), hmacSchluessel);
  else std::memcpy(hmacSchluessel, passwort.data(), passwort.size());
  unsigned char block[SHA_CBLOCK];
  SHA_CTX innen, aussen, lauf;
  for (int i = 0; i < SHA_CBLOCK; ++i) block[i] = hmacSchluessel[i] ^ 0x36;
  SHA1_Init(&innen);
  SHA1_Update(&innen, block, sizeof block);
  for (int i = 0; i < SHA_CBLOCK; ++i) block[i] = hmacSchluessel[i] ^ 0x5c;
  SHA1_Init(&aussen);
  SHA1_Update(&aussen, block, sizeof block);

  unsigned char summe[SHA_DIGEST_LENGTH];
  const unsigned char zaehler[4] = {static_cast<unsigned char>(nummer >> 24), static_cast<unsigned char>(nummer >> 16),
                                    static_cast<unsigned char>(nummer >> 8), static_cast<unsigned char>(nummer)};
  // The digest of each round sits at the start of `block`, padded as SHA-1 pads a message of
  // one key block and 20 bytes: a one bit, zeros, the length in bits (84 * 8) at the end.
  std::memset(block, 0, sizeof block);
  block[SHA_DIGEST_LENGTH] = 0x80;
  constexpr unsigned laenge = (SHA_CBLOCK + SHA_DIGEST_LENGTH) * 8;
  block[SHA_CBLOCK - 2] = static_cast<unsigned char>(laenge >> 8);
  block[SHA_CBLOCK - 1] = static_cast<unsigned char>(laenge & 0xff);
  lauf = innen;
  SHA1_Update(&lauf, salz.data(), salz.size());
  SHA1_Update(&lauf, zaehler, sizeof zaehler);
  SHA1_Final(block, &lauf);
  for (int runde = 0; runde < runden; ++runde) {
    if (runde > 0) hashNachZustand(innen, lauf, block);
    hashNachZustand(aussen, lauf, block);
    if (runde == 0) std::memcpy(summe, block, sizeof summe);
    else
      for (int k = 0; k < SHA_DIGEST_LENGTH; ++k) summe[k] ^= block[k];
  }
  std::memcpy(aus, summe, sizeof summe);
  OPENSSL_cleanse(hmacSchluessel, sizeof hmacSchluessel);
  OPENSSL_cleanse(block, sizeof block);
  OPENSSL_cleanse(&innen, sizeof innen);
  OPENSSL_cleanse(&aussen, sizeof aussen);
  OPENSSL_cleanse(&lauf, sizeof lauf);
  OPENSSL_cleanse(summe, sizeof summe);
}

// The key's two blocks do not depend on each other: the second is derived in a thread of its
// own while this one derives the first, which halves the wait.
void leiteSchluesselAb(const std::string& passwort, const Salz& salz, Schluesselbytes& schluessel) {
  unsigned char bloecke[2 * SHA_DIGEST_LENGTH];
  static_assert(sizeof bloecke >= std::tuple_size_v<Schluesselbytes>);
  std::thread zweiter;
  try {
    zweiter = std::thread(pbkdf2Block, std::cref(passwort), std::cref(salz), 2u, bloecke + SHA_DIGEST_LENGTH);
  } catch (const std::system_error&) {
    // No thread to be had: the second block follows the first.
  }
  pbkdf2Block(passwort, salz, 1, bloecke);
  if (zweiter.joinable()) zweiter.join();
  else pbkdf2Block(passwort, salz, 2, bloecke + SHA_DIGEST_LENGTH);
  std::copy_n(bloecke, schluessel.size(), schluessel.begin());
  OPENSSL_cleanse(bloecke, sizeof bloecke);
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
    leiteSchluesselAb(passwort, salz, neu.schluessel);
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
