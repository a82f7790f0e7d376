#pragma once
// Keys of protected files. A file keyed with a password carries a 16-byte salt in its first
// bytes; the key is PBKDF2-HMAC-SHA1 (64000 rounds, 32 bytes) of password and salt, exactly
// as SQLCipher derives it from a passphrase, so every file still opens in any SQLCipher client
// given only the password. Deriving costs several milliseconds even with its two blocks side
// by side, so derived keys are kept in memory for the life of the process (never written or
// logged) and the files this system creates reuse the salt of a key already known for the
// password.
#include <array>
#include <string>

namespace varnelo::storage {

using Salz = std::array<unsigned char, 16>;

// The key in SQLCipher's raw form "x'<64 hex key><32 hex salt>'". The caller wipes it.
std::string rohschluessel(const std::string& passwort, const Salz& salz);

// Salt for a new file: that of a key already derived for the password, else a fresh random one.
Salz salzFuerNeueDatei(const std::string& passwort);

// Overwrites a text that held key material.
void loeschen(std::string& geheim);

// Forgets every derived key (benchmarks measure a cold start with it).
void leereSchluesselspeicher();

}  // namespace varnelo::storage
