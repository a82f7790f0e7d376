#include "editor/model/Bildladen.h"

#include <sys/stat.h>

#include <map>
#include <tuple>

#include "platform/bild/Bilddatei.h"

namespace varnelo::editor {
namespace {

// A picture file as it is now: the same path with the same identity, size and time of change
// is the same picture.
struct Bildschluessel {
  std::string pfad;
  dev_t geraet = 0;
  ino_t knoten = 0;
  off_t groesse = 0;
  long long geaendert = 0;  // nanoseconds
  bool operator<(const Bildschluessel& b) const {
    return std::tie(pfad, geraet, knoten, groesse, geaendert) <
           std::tie(b.pfad, b.geraet, b.knoten, b.groesse, b.geaendert);
  }
};

// The decoded pictures that some field still holds. Fields share one image (QImage is shared
// until written), so a picture that many labels show is decoded once and held once; an entry
// that only this map still holds is dropped on the next load and whenever fields give their
// pictures up. Used by the user-interface thread (and the batch print) only.
std::map<Bildschluessel, QImage>& geladeneBilder() {
  static std::map<Bildschluessel, QImage> bilder;
  return bilder;
}

QImage teilbaresBild(const std::string& pfad) {
  struct stat st {};
  if (::stat(pfad.c_str(), &st) != 0) return {};
  const Bildschluessel schluessel{pfad, st.st_dev, st.st_ino, st.st_size,
                                  static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
  auto& bilder = geladeneBilder();
  std::erase_if(bilder, [&](const auto& e) { return e.second.isDetached() && e.first.pfad != pfad; });
  if (auto it = bilder.find(schluessel); it != bilder.end()) return it->second;
  QImage bild = platform::leseBilddatei(pfad);
  if (!bild.isNull()) bilder.emplace(schluessel, bild);
  return bild;
}

}  // namespace

void gibUngenutzteBilderFrei() {
  std::erase_if(geladeneBilder(), [](const auto& e) { return e.second.isDetached(); });
}

bool ladeBild(FeldEintrag& feld) {
  QImage bild = teilbaresBild(feld.Text);
  if (bild.isNull()) return false;
  feld.BildDaten = bild;
  feld.BildBreite = bild.width();
  feld.BildHoehe = bild.height();
  gibUngenutzteBilderFrei();  // the picture the field showed before, when it was the last to
  return true;
}

}  // namespace varnelo::editor
