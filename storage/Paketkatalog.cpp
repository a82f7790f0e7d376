/*
 * Turns a catalogue record into an INI file and back, and computes the hashes such a record
 * carries. inhaltVon digests one format database, and standVon digests the listed brands and types
 * including those content hashes, so a change in a single database reaches the stand of the whole
 * catalogue. Both feed the same length-prefixed SHA-256. Reader and writer share a numbering from
 * 1 with stored counts, and must be changed together.
 */
#include "storage/Paketkatalog.h"

// Values stay UTF-8 bytes; no character conversion is needed.
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/kern/Pfade.h"
#include "platform/kern/Textvergleich.h"
#include "storage/Anweisung.h"
#include "storage/Datenbank.h"
#include "storage/Tabellenlesen.h"

namespace varnelo::storage {
namespace {

// SHA-256 over length-prefixed parts: no two different lists of texts give the same input.
class Pruefsumme {
 public:
  Pruefsumme() : ctx_(EVP_MD_CTX_new(), EVP_MD_CTX_free) { EVP_DigestInit_ex(ctx_.get(), EVP_sha256(), nullptr); }
  // The parts "ab", "c" are hashed as "2:ab1:c", but "a", "bc" as "1:a2:bc"; without the lengths
  // both would be "abc".
  void teil(std::string_view text) {
    const std::string laenge = std::to_string(text.size()) + ":";
    EVP_DigestUpdate(ctx_.get(), laenge.data(), laenge.size());
    EVP_DigestUpdate(ctx_.get(), text.data(), text.size());
  }
  // Ends the digest, so it is called once, after the last part. Each byte gives two digits, high
  // half first: 0xAF becomes "af".
  std::string hex() {
    unsigned char wert[EVP_MAX_MD_SIZE];
    unsigned int laenge = 0;
    EVP_DigestFinal_ex(ctx_.get(), wert, &laenge);
    static constexpr char ziffern[] = "0123456789abcdef";
    std::string aus;
    for (unsigned int i = 0; i < laenge; ++i) {
      aus += ziffern[wert[i] >> 4];
      aus += ziffern[wert[i] & 15];
    }
    return aus;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx_;
};

// A missing key and an empty value both come back as "", which the reader treats alike.
std::string lies(const CSimpleIniA& ini, const std::string& abschnitt, const std::string& schluessel) {
  const char* wert = ini.GetValue(abschnitt.c_str(), schluessel.c_str(), nullptr);
  return wert ? wert : "";
}

}  // namespace

// The pointer leads into marken and holds only while that list is unchanged.
const Paketmarke* Paketkatalog::marke(const std::string& markenname) const {
  for (const Paketmarke& m : marken)
    if (platform::gleichOhneGrossKlein(m.markenname, markenname)) return &m;
  return nullptr;
}

// A folder that matches without holding the type does not end the search: a later brand may be
// stored under the same folder.
const Pakettyp* Paketkatalog::typ(const std::string& verzeichnis, const std::string& name) const {
  for (const Paketmarke& m : marken) {
    if (!platform::gleichOhneGrossKlein(platform::nativerOrdner(m.verzeichnis), platform::nativerOrdner(verzeichnis)))
      continue;
    for (const Pakettyp& t : m.typen)
      if (platform::gleichOhneGrossKlein(t.name, name)) return &t;
  }
  return nullptr;
}

std::string inhaltVon(const std::string& datei) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  std::vector<std::string> tabellen;
  {
    // The escape makes the underscore literal; unescaped it would match any character and also
    // leave out a user table such as "sqlitex". The fixed order keeps the hash independent of the
    // order in which tables were created.
    Anweisung a(
        db.handle(),
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
        db.pfad());
    while (a.schritt()) tabellen.push_back(a.text(0));
  }
  Pruefsumme summe;
  for (const std::string& tabelle : tabellen) {
    // The words "Tabelle" and "Zeile" mark where a table or row begins, so an empty table still
    // counts and column names stay apart from values.
    summe.teil("Tabelle");
    summe.teil(tabelle);
    const std::vector<std::string> spalten = spaltenNamen(db, tabelle);
    for (const std::string& spalte : spalten) summe.teil(spalte);
    for (const std::vector<std::string>& zeile : leseSpalten(db, tabelle, spalten)) {
      summe.teil("Zeile");
      for (const std::string& wert : zeile) summe.teil(wert);
    }
  }
  return summe.hex();
}

// Order counts: the same types listed in another sequence give another stand.
std::string standVon(const Paketkatalog& katalog) {
  Pruefsumme summe;
  for (const Paketmarke& m : katalog.marken) {
    summe.teil("Marke");
    for (const std::string* wert : {&m.markenname, &m.verzeichnis, &m.text}) summe.teil(*wert);
    for (const Pakettyp& t : m.typen)
      for (const std::string* wert : {&t.name, &t.bezeichnung, &t.inhalt}) summe.teil(*wert);
  }
  return summe.hex();
}

std::optional<Paketkatalog> lesePaketkatalog(const std::string& datei) {
  CSimpleIniA ini;
  ini.SetUnicode(true);
  const std::string pfad = platform::findeOhneGrossKlein(datei);
  if (!platform::dateiExistiert(pfad) || ini.LoadFile(pfad.c_str()) < 0) return std::nullopt;
  Paketkatalog katalog;
  katalog.stand = lies(ini, "Katalog", "Stand");
  // The stand is what tells a record from any other INI file.
  if (katalog.stand.empty()) return std::nullopt;
  // The stored count decides what is read: with Marken = 2, a section Marke3 is ignored, and a
  // missing count reads as 0.
  const long marken = ini.GetLongValue("Katalog", "Marken", 0);
  for (long i = 1; i <= marken; ++i) {
    const std::string abschnitt = "Marke" + std::to_string(i);
    Paketmarke m{
        lies(ini, abschnitt, "Markenname"), lies(ini, abschnitt, "Verzeichnis"), lies(ini, abschnitt, "Text"), {}};
    if (m.markenname.empty() || m.verzeichnis.empty()) return std::nullopt;
    const long typen = ini.GetLongValue(abschnitt.c_str(), "Typen", 0);
    for (long j = 1; j <= typen; ++j) {
      const std::string n = std::to_string(j);
      Pakettyp t{lies(ini, abschnitt, "Name" + n), lies(ini, abschnitt, "Bezeichnung" + n),
                 lies(ini, abschnitt, "Inhalt" + n)};
      // One incomplete entry rejects the whole record rather than shortening the list. Text and
      // Inhalt may be empty.
      if (t.name.empty() || t.bezeichnung.empty()) return std::nullopt;
      m.typen.push_back(std::move(t));
    }
    katalog.marken.push_back(std::move(m));
  }
  return katalog;
}

bool schreibePaketkatalog(const std::string& datei, const Paketkatalog& katalog) {
  CSimpleIniA ini;
  ini.SetUnicode(true);
  // A null key attaches the comment to the section itself; SimpleIni expects the text to bring its
  // own semicolon.
  ini.SetValue("Katalog", nullptr, nullptr,
               "; The label types a package's data brought, and the hash of each format database's content.");
  ini.SetValue("Katalog", "Stand", katalog.stand.c_str());
  ini.SetLongValue("Katalog", "Marken", static_cast<long>(katalog.marken.size()));
  for (std::size_t i = 0; i < katalog.marken.size(); ++i) {
    const Paketmarke& m = katalog.marken[i];
    // Index 0 becomes section Marke1, and likewise the first type's keys end in 1, as
    // lesePaketkatalog counts.
    const std::string abschnitt = "Marke" + std::to_string(i + 1);
    const char* a = abschnitt.c_str();
    ini.SetValue(a, "Markenname", m.markenname.c_str());
    ini.SetValue(a, "Verzeichnis", m.verzeichnis.c_str());
    ini.SetValue(a, "Text", m.text.c_str());
    ini.SetLongValue(a, "Typen", static_cast<long>(m.typen.size()));
    for (std::size_t j = 0; j < m.typen.size(); ++j) {
      const std::string n = std::to_string(j + 1);
      ini.SetValue(a, ("Name" + n).c_str(), m.typen[j].name.c_str());
      ini.SetValue(a, ("Bezeichnung" + n).c_str(), m.typen[j].bezeichnung.c_str());
      ini.SetValue(a, ("Inhalt" + n).c_str(), m.typen[j].inhalt.c_str());
    }
  }
  const std::string pfad = platform::findeOhneGrossKlein(datei);
  // The process id keeps two processes on one machine from writing into the same temporary file.
  const std::string neu = pfad + ".neu" + std::to_string(::getpid());
  std::FILE* strom = std::fopen(neu.c_str(), "wb");
  if (!strom) return false;
  const bool geschrieben = ini.SaveFile(strom, false) >= 0;
  // The data must reach the disk before the rename; otherwise a power loss could leave the new
  // name on an incomplete file.
  const bool gesichert = std::fflush(strom) == 0 && ::fsync(::fileno(strom)) == 0;
  // fclose stands first so that the stream is closed even when an earlier step failed; it can also
  // report a late write error itself.
  if (std::fclose(strom) != 0 || !geschrieben || !gesichert) {
    std::remove(neu.c_str());
    return false;
  }
  // A record that the users of a shared data directory replace in turn stays writable for all.
  struct stat alt {};
  if (::stat(pfad.c_str(), &alt) == 0) ::chmod(neu.c_str(), alt.st_mode & 07777);
  if (std::rename(neu.c_str(), pfad.c_str()) != 0) {
    std::remove(neu.c_str());
    return false;
  }
  return true;
}

}  // namespace varnelo::storage
