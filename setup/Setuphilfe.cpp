/*
 * Maps help requests in the old form, a file name and a context number, to the file and page that
 * the help window shows.
 */
#include "Setuphilfe.h"

#include <utility>

#include "platform/Textvergleich.h"

namespace varnelo::setup {

// The length is compared first, since a shorter name would make the substr position wrap round.
// "N1.HLP" becomes "N1.chm": the stem keeps its case.
std::string alsChmDatei(const std::string& winhelpDatei) {
  const std::string endung = ".hlp";
  if (winhelpDatei.size() < endung.size() ||
      !gleichOhneGrossKlein(winhelpDatei.substr(winhelpDatei.size() - endung.size()), endung))
    return winhelpDatei;
  return winhelpDatei.substr(0, winhelpDatei.size() - endung.size()) + ".chm";
}

std::string hilfeseite(int kontext, int dialog) {
  // The wizard pages by their dialog numbers.
  static const std::pair<int, const char*> seiten[] = {
      {316, "Startseite.htm"},      {300, "Willkommen.htm"},         {302, "Benutzer.htm"},
      {304, "Zielordner.htm"},      {305, "Programmordner.htm"},     {307, "Zusammenfassung.htm"},
      {310, "Abschluss.htm"},       {320, "Serverinstallation.htm"}, {319, "Datenverzeichnis.htm"},
      {321, "Applikationsserver.htm"}, {322, "CHM_Hilfedateien.htm"},
  };
  // Context 0 with dialog 304 gives "Zielordner.htm"; a dialog not in the table falls through to
  // the contents page.
  if (kontext == 0)
    for (const auto& [nummer, seite] : seiten)
      if (nummer == dialog) return seite;
  return "Inhalt.htm";
}

}  // namespace varnelo::setup
