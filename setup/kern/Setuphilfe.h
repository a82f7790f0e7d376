#pragma once
// Setup's own help. The medium names a WinHelp file, "n1.hlp", opened at context number 0,
// its start topic. This system has no WinHelp viewer: the help is a compiled HTML help file
// of the same name with ".chm" in place of ".hlp" (built from setup/medium/hilfe/), shown
// in the help window at its start topic.
#include <string>

namespace varnelo::setup {

inline constexpr const char* setupHilfedatei = "n1.hlp";

// "n1.hlp" -> "n1.chm"; a name without ".hlp" (any case) is returned unchanged.
std::string alsChmDatei(const std::string& winhelpDatei);

}  // namespace varnelo::setup
