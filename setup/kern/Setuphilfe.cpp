#include "Setuphilfe.h"

#include "platform/kern/Textvergleich.h"

namespace varnelo::setup {

std::string alsChmDatei(const std::string& winhelpDatei) {
  const std::string endung = ".hlp";
  if (winhelpDatei.size() < endung.size() ||
      !platform::gleichOhneGrossKlein(winhelpDatei.substr(winhelpDatei.size() - endung.size()), endung))
    return winhelpDatei;
  return winhelpDatei.substr(0, winhelpDatei.size() - endung.size()) + ".chm";
}

}  // namespace varnelo::setup
