/*
 * Builds a program group from three things on disk: a menu file, a directory entry and a folder of
 * numbered launchers, whose paths are all derived from gruppenKennung(). Nothing is kept in
 * memory; the launcher folder itself is the list of entries, and schreibeMenue() reads it again
 * whenever the menu is written. The menu file marks a group as existing, so legeProgrammgruppeAn()
 * has to run before launchers are added or the group is removed. Launcher text passes through two
 * layers of escaping, first for the command line in Exec=, then for the entry's value.
 */
#include "Startmenue.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <system_error>
#include <utility>
#include <vector>

#include "Systemordner.h"

namespace fs = std::filesystem;

namespace varnelo::platform {
namespace {

std::string launcherOrdner(const std::string& kennung) { return datenHeimOrdner() + "applications/" + kennung + "/"; }
std::string verzeichnisDatei(const std::string& kennung) {
  return datenHeimOrdner() + "desktop-directories/" + kennung + ".directory";
}
std::string menueDatei(const std::string& kennung) {
  return konfigurationsHeimOrdner() + "menus/applications-merged/" + kennung + ".menu";
}

// The text with every character that has an escape in the table replaced by it.
std::string maskiert(const std::string& text, std::initializer_list<std::pair<char, const char*>> tabelle) {
  // The result is built in one pass over the source, so an escape's own "&" or "\" is not escaped
  // again: "a<b&c" becomes "a&lt;b&amp;c" in the XML table.
  std::string wert;
  for (char c : text) {
    const auto* ersatz = std::find_if(tabelle.begin(), tabelle.end(), [c](const auto& e) { return e.first == c; });
    if (ersatz != tabelle.end()) wert += ersatz->second;
    else wert += c;
  }
  return wert;
}

// Values of desktop entries are one line; "\" escapes itself.
std::string eintragsWert(const std::string& text) {
  // A raw line break in a title would end the value and start a new key line in the entry.
  return maskiert(text, {{'\\', "\\\\"}, {'\n', "\\n"}, {'\t', "\\t"}, {'\r', "\\r"}});
}

std::string xmlText(const std::string& text) { return maskiert(text, {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}}); }

// One argument of Exec=: quoted when it holds a reserved character; "%" is doubled.
std::string argument(const std::string& text) {
  // An empty argument is quoted too, or it would vanish from the command line. A "%" starts a
  // field code in Exec=, hence the doubling, quoted or not. Inside the quotes just four characters
  // take a backslash: /opt/a b/50% gives "/opt/a b/50%%" with its quotes.
  const std::string reserviert = " \t\n\"'\\><~|&;$*?#()`";
  std::string ergebnis;
  const bool zitieren = text.empty() || text.find_first_of(reserviert) != std::string::npos;
  for (char c : text) {
    if (c == '%') ergebnis += "%%";
    else if (zitieren && (c == '"' || c == '`' || c == '$' || c == '\\')) ergebnis += std::string("\\") + c;
    else ergebnis += c;
  }
  return zitieren ? "\"" + ergebnis + "\"" : ergebnis;
}

// Replaces an existing file and makes missing parent folders. A failure to make them is not looked
// at here, as it shows when the file cannot be opened.
bool schreibeDatei(const std::string& pfad, const std::string& inhalt) {
  std::error_code fehler;
  fs::create_directories(fs::path(pfad).parent_path(), fehler);
  std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
  aus << inhalt;
  // Closed before the test, so that an error while flushing the last bytes counts as well.
  aus.close();
  return static_cast<bool>(aus);
}

// The launchers of a group in their order (their names are their numbers).
std::vector<std::string> gruppenEintraege(const std::string& kennung) {
  // With an error code the iterator of a missing folder is simply at its end, so a group without a
  // folder yields an empty list.
  std::vector<std::string> namen;
  std::error_code fehler;
  for (const auto& eintrag : fs::directory_iterator(launcherOrdner(kennung), fehler))
    if (eintrag.path().extension() == ".desktop") namen.push_back(eintrag.path().filename().string());
  // A directory is read in no particular order; the zero-padded numbers let a plain text sort put
  // 02 before 10.
  std::sort(namen.begin(), namen.end());
  return namen;
}

// The merged menu file puts the folder into the application menu with its entries in order.
bool schreibeMenue(const std::string& gruppe, const std::string& kennung) {
  // Menu readers take the file without a document type declaration.
  std::string inhalt = "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>" + xmlText(gruppe) +
                       "</Name>\n"
                       "    <Directory>" +
                       kennung + ".directory</Directory>\n    <Include>\n";
  // Read from the folder now, so a new launcher has to be written before this call. The one list
  // serves twice: Include picks the entries, Layout fixes their order.
  const auto eintraege = gruppenEintraege(kennung);
  // A launcher in a sub-folder of applications/ goes by the id "folder-file", so 01.desktop is
  // listed here with the group's id and a "-" before it.
  for (const auto& name : eintraege) inhalt += "      <Filename>" + kennung + "-" + name + "</Filename>\n";
  inhalt += "    </Include>\n    <Layout>\n";
  for (const auto& name : eintraege) inhalt += "      <Filename>" + kennung + "-" + name + "</Filename>\n";
  inhalt += "    </Layout>\n  </Menu>\n</Menu>\n";
  return schreibeDatei(menueDatei(kennung), inhalt);
}

std::string starterText(const Starter& starter) {
  std::string text = "[Desktop Entry]\nType=Application\nVersion=1.0\nName=" + eintragsWert(starter.titel) + "\n";
  if (!starter.beschreibung.empty()) text += "Comment=" + eintragsWert(starter.beschreibung) + "\n";
  // The reader undoes the value's escapes first and the quoting second, so they are applied the
  // other way round: "$" becomes "\$" in the command and "\\$" in the file.
  text += "Exec=" + eintragsWert(starterBefehl(starter)) + "\n";
  if (!starter.arbeitsordner.empty()) text += "Path=" + eintragsWert(starter.arbeitsordner) + "\n";
  if (!starter.symbol.empty()) text += "Icon=" + eintragsWert(starter.symbol) + "\n";
  text += "Terminal=false\n";
  return text;
}

}  // namespace

// The readable part drops other bytes and leading spaces and turns a run of spaces into one "_",
// so "Büro" and "Bro" both read "Bro"; the hash over all bytes tells them apart. A changed result
// would lose the files of groups already made.
std::string gruppenKennung(const std::string& gruppe) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  std::string lesbar;
  for (unsigned char c : gruppe) {
    hash = (hash ^ c) * 16777619u;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')
      lesbar += static_cast<char>(c);
    else if (c == ' ' && !lesbar.empty() && lesbar.back() != '_') lesbar += '_';
  }
  // Eight hex digits and the closing zero.
  char zahl[9];
  std::snprintf(zahl, sizeof zahl, "%08x", hash);
  return "varnelo-" + lesbar + "-" + zahl;
}

bool legeProgrammgruppeAn(const std::string& gruppe) {
  const std::string kennung = gruppenKennung(gruppe);
  std::error_code fehler;
  fs::create_directories(launcherOrdner(kennung), fehler);
  // The error is tested, not the return value, which is also false when the folder already exists.
  if (fehler) return false;
  const std::string verzeichnis = "[Desktop Entry]\nType=Directory\nVersion=1.0\nName=" + eintragsWert(gruppe) + "\n";
  // The menu file comes last: if the directory entry fails, no new group counts as existing.
  // Launchers already in the folder are listed again.
  return schreibeDatei(verzeichnisDatei(kennung), verzeichnis) && schreibeMenue(gruppe, kennung);
}

bool fuegeGruppeneintragHinzu(const std::string& gruppe, const Starter& starter) {
  const std::string kennung = gruppenKennung(gruppe);
  std::error_code fehler;
  if (!fs::is_regular_file(menueDatei(kennung), fehler)) return false;
  char name[16];
  // The next number is the count plus one: after 01 and 02 comes 03.desktop.
  std::snprintf(name, sizeof name, "%02zu.desktop", gruppenEintraege(kennung).size() + 1);
  return schreibeStarter(launcherOrdner(kennung) + name, starter) && schreibeMenue(gruppe, kennung);
}

bool entferneProgrammgruppe(const std::string& gruppe) {
  const std::string kennung = gruppenKennung(gruppe);
  std::error_code fehler;
  if (!fs::is_regular_file(menueDatei(kennung), fehler)) return false;
  // Removing the menu file decides the result, since it takes the group out of the menu; errors
  // with the other two are not reported.
  if (!fs::remove(menueDatei(kennung), fehler) || fehler) return false;
  fs::remove(verzeichnisDatei(kennung), fehler);
  fs::remove_all(launcherOrdner(kennung), fehler);
  return true;
}

std::vector<std::string> shellOrdner() {
  return {konfigurationsHeimOrdner() + "menus/", konfigurationsHeimOrdner() + "menus/applications-merged/",
          datenHeimOrdner() + "applications/", datenHeimOrdner() + "desktop-directories/", desktopOrdner()};
}

std::string desktopStarterDatei(const std::string& name) {
  // The name comes from the medium: it names a file in the desktop folder and nothing else.
  std::string datei = name;
  std::replace(datei.begin(), datei.end(), '/', '_');
  return desktopOrdner() + datei + ".desktop";
}

bool schreibeStarter(const std::string& datei, const Starter& starter) {
  if (!schreibeDatei(datei, starterText(starter))) return false;
  std::error_code fehler;
  // The rights are added to those the file has. A failure here leaves the result true, as the
  // launcher itself is written.
  fs::permissions(datei, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add,
                  fehler);
  return true;
}

std::string starterBefehl(const Starter& starter) {
  return starter.dokument ? "xdg-open " + argument(starter.ziel) : argument(starter.ziel);
}

}  // namespace varnelo::platform
