/*
 * Keeps one password per process, starting with the build-time default; a replacement shows
 * through references handed out earlier.
 */
#include "storage/Passwort.h"

#include "storage/PasswortVorgabe.h"

namespace varnelo::storage {
namespace {

std::string& passwort() {
  static std::string wert(passwortVorgabe, sizeof passwortVorgabe - 1);
  return wert;
}

}  // namespace

const std::string& datenbankPasswort() { return passwort(); }

void setzeDatenbankPasswort(std::string neu) { passwort() = std::move(neu); }

}  // namespace varnelo::storage
