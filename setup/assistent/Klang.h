#pragma once
// The welcome sound of setup, played through libcanberra, the desktop's library for event
// sounds: a small library over the sound system, where a media framework would bring a whole
// multimedia stack for one short file.
#include <QString>

struct ca_context;

namespace varnelo::setup {

class Klang {
 public:
  Klang() = default;
  Klang(const Klang&) = delete;
  Klang& operator=(const Klang&) = delete;
  ~Klang();
  // Plays the sound file asynchronously; without a sound system nothing is heard.
  void spiele(const QString& datei);
  void stoppe();

 private:
  ca_context* kontext_ = nullptr;
};

}  // namespace varnelo::setup
