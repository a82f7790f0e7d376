#include "platform/nachladen/Nachladen.h"

#include <dlfcn.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace varnelo::platform {

const char* const bilddecoderBibliothek = "libvarnelo_bilddecoder.so";
const char* const cupsBibliothek = "libvarnelo_cups.so";
const char* const serverablageBibliothek = "libvarnelo_serverablage.so";

namespace {

std::function<void(const std::string&)>& melder() {
  static std::function<void(const std::string&)> m = [](const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
  };
  return m;
}

// The folders the dynamic linker searches for the program's own libraries, in its order.
std::vector<std::string> suchpfadeDesProgramms() {
  std::vector<std::string> pfade;
  void* programm = dlopen(nullptr, RTLD_NOW);
  if (!programm) return pfade;
  Dl_serinfo groesse;
  if (dlinfo(programm, RTLD_DI_SERINFOSIZE, &groesse) == 0) {
    std::vector<std::max_align_t> puffer(groesse.dls_size / sizeof(std::max_align_t) + 1);
    auto* info = reinterpret_cast<Dl_serinfo*>(puffer.data());
    *info = groesse;
    if (dlinfo(programm, RTLD_DI_SERINFOSIZE, info) == 0 && dlinfo(programm, RTLD_DI_SERINFO, info) == 0)
      for (unsigned int i = 0; i < info->dls_cnt; ++i) pfade.emplace_back(info->dls_serpath[i].dls_name);
  }
  dlclose(programm);
  return pfade;
}

}  // namespace

void* nachgeladen(const char* bibliothek, const char* name) {
  static std::mutex sperre;
  static std::map<std::string, void*> geladen;  // nullptr: could not be loaded
  std::lock_guard<std::mutex> g(sperre);
  auto [it, neu] = geladen.try_emplace(bibliothek, nullptr);
  if (neu) {
    // Beside the program first; else in the folders of the program's own search path (its run
    // path: the build folder), never in the working folder. The folders are asked for and
    // tried by full path, because dlopen by bare name searches the run path of whoever calls
    // it, and a sanitizer's interceptor is then the caller.
    std::error_code fehler;
    const std::filesystem::path programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
    std::vector<std::filesystem::path> ordner;
    if (!fehler) ordner.push_back(programm.parent_path());
    for (const std::string& pfad : suchpfadeDesProgramms()) ordner.emplace_back(pfad);
    // The reason told is the first one: beside the program, where the module belongs.
    std::string grund;
    auto versuche = [&](const char* pfad) {
      it->second = dlopen(pfad, RTLD_NOW | RTLD_LOCAL);
      const char* fehlerText = it->second ? nullptr : dlerror();
      if (fehlerText && grund.empty()) grund = fehlerText;
      return it->second != nullptr;
    };
    bool gefunden = false;
    for (const std::filesystem::path& o : ordner)
      if ((gefunden = versuche((o / bibliothek).c_str()))) break;
    if (!gefunden && !versuche(bibliothek)) melder()(nachlademeldung(bibliothek, grund));
  }
  if (!it->second) return nullptr;
  void* funktion = dlsym(it->second, name);
  if (!funktion && neu) melder()(nachlademeldung(bibliothek, std::string(name) + " fehlt"));
  return funktion;
}

std::string nachlademeldung(const char* bibliothek, const std::string& grund) {
  const std::string modul = bibliothek;
  std::string was;
  if (modul == bilddecoderBibliothek)
    was = "Bilder auf Schildern können nicht gelesen werden: Sie werden weder gezeigt noch gedruckt. "
          "Es fehlt die Bibliothek GraphicsMagick (Debian-Paket libgraphicsmagick++-q16-12).";
  else if (modul == cupsBibliothek)
    was = "Die Anschlüsse der Drucker können nicht abgefragt werden; gedruckt wird trotzdem. "
          "Es fehlt die CUPS-Bibliothek (Debian-Paket libcups2).";
  else if (modul == serverablageBibliothek)
    was = "Das Archiv auf dem Archivserver kann weder gelesen noch beschrieben werden: Der Programmteil " +
          modul + " kann nicht geladen werden. Er liegt neben dem Programm und braucht die PostgreSQL-Bibliothek "
          "libpqxx (Debian-Paket libpqxx-6.4).";
  else was = "Ein Teil des Programms fehlt.";
  return grund.empty() ? was : was + " (" + grund + ")";
}

void setzeNachlademelder(std::function<void(const std::string&)> neuerMelder) { melder() = std::move(neuerMelder); }

}  // namespace varnelo::platform
