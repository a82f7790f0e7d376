/*
 * Plays one sound at a time through a libcanberra context that is created on the first request and
 * kept until destruction.
 */
#include "setup/assistent/Klang.h"

#include <canberra.h>

namespace varnelo::setup {
namespace {
constexpr uint32_t klangKennung = 1;
}

Klang::~Klang() {
  if (kontext_) ca_context_destroy(kontext_);
}

void Klang::spiele(const QString& datei) {
  if (!kontext_ && ca_context_create(&kontext_) != CA_SUCCESS) {
    // Back to null, so the next call tries again and the destructor has nothing to destroy.
    kontext_ = nullptr;
    return;
  }
  // Playing and cancelling share one id, so a new sound replaces the one still running.
  ca_context_cancel(kontext_, klangKennung);
  ca_context_play(kontext_, klangKennung, CA_PROP_MEDIA_FILENAME, datei.toLocal8Bit().constData(), CA_PROP_MEDIA_ROLE,
                  "event", CA_PROP_APPLICATION_NAME, "Varnelo setup", nullptr);
}

void Klang::stoppe() {
  if (kontext_) ca_context_cancel(kontext_, klangKennung);
}

}  // namespace varnelo::setup
