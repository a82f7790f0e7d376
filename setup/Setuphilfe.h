#pragma once
// Setup's own help. The medium names a WinHelp file, "n1.hlp", opened at a context number.
// This system has no WinHelp viewer: the help is a compiled HTML help file of the same name
// with ".chm" in place of ".hlp" (built from setup/medium/hilfe/), shown in the help window,
// and the context number becomes a page name. Context 0, the topic of the window that asks,
// is the page about the wizard page that asked.
#include <string>

namespace varnelo::setup {

inline constexpr const char* setupHilfedatei = "n1.hlp";

// "n1.hlp" -> "n1.chm"; a name without ".hlp" (any case) is returned unchanged.
std::string alsChmDatei(const std::string& winhelpDatei);

// The page of the help file for a context number asked by the wizard page with dialog number
// `dialog`; the contents page for a page without one of its own and for other contexts.
std::string hilfeseite(int kontext, int dialog);

}  // namespace varnelo::setup
