#pragma once
// Every command of the program window in one table: its number, strings, menu item, keys,
// tool bar picture, help page and handler. The menus, the tool bar, the accelerators, the
// context help and the dispatch are built from it, so that a new command is one row (and its
// strings in resources/Zeichenketten.txt).
#include <QString>
#include <vector>

namespace varnelo::app {

class CKelvoApp;

struct Befehl {
  int nummer = 0;  // editor::befehl
  int text = 0;    // string "status text\ntool tip"; 0: none
  // The menu item: the menu's path ("&Datei/&Einstellung"), or none for a command that only a
  // key, a button or the program sends. The text shows the key after a tab.
  const char* menue = nullptr;
  const char* menuetext = nullptr;
  bool trennerDavor = false;                    // a line before the item, or before the sub-menu it opens
  bool nurMitDokument = false;                  // only in the menu of an open document (129)
  const char* menuetextOhneDokument = nullptr;  // where the menu without a document (128) says otherwise
  bool markierbar = false;                      // shows a check mark or stays pressed
  const char* tasten = nullptr;                 // accelerators, "Ctrl+C; Ctrl+Ins"
  // The tool bar button: its picture in resources/symbolleiste/ and its place, tens as the
  // group (groups are parted by lines), units as the order within it.
  const char* symbol = nullptr;
  int symbolplatz = 0;
  const char* hilfeseite = nullptr;  // the context help's page; none: "Inhalt.htm"
  // Run by the application when the active view does not take the command; none: the view's.
  void (*ausfuehren)(CKelvoApp&) = nullptr;
};

// The rows in menu order.
const std::vector<Befehl>& befehlstabelle();
// The row of a command; null for a number the table does not hold.
const Befehl* befehlZu(int nummer);

// The help page of a command for the context help; only the low 16 bits of the help context
// decide (the framework adds its command base). Unknown commands show "Inhalt.htm".
QString hilfeseiteFuerBefehl(unsigned kontext);

}  // namespace varnelo::app
