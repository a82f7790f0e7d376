#include "platform/nachladen/Nachladen.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace varnelo {

const char* const bilddecoderBibliothek = "libvarnelo_bilddecoder.so";
const char* const cupsBibliothek = "libvarnelo_cups.so";

void* nachgeladen(const char* bibliothek, const char* name) {
  static std::mutex sperre;
  static std::map<std::string, void*> geladen;  // nullptr: could not be loaded
  std::lock_guard<std::mutex> g(sperre);
  auto [it, neu] = geladen.try_emplace(bibliothek, nullptr);
  if (neu) {
    // Beside the program first; else by the bare name, which dlopen looks up in the program's
    // run path (the build folder), never in the working folder.
    std::error_code fehler;
    const std::filesystem::path programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
    if (!fehler) it->second = dlopen((programm.parent_path() / bibliothek).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!it->second) it->second = dlopen(bibliothek, RTLD_NOW | RTLD_LOCAL);
    if (!it->second) std::fprintf(stderr, "%s\n", dlerror());
  }
  if (!it->second) return nullptr;
  void* funktion = dlsym(it->second, name);
  if (!funktion) std::fprintf(stderr, "%s: %s fehlt\n", bibliothek, name);
  return funktion;
}

}  // namespace varnelo
