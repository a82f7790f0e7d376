/*
 * Turns a command number from the context help into the name of its HTML page, through one fixed
 * table with the contents page as fallback.
 */
#include "Hilfeseiten.h"

#include <QHash>

namespace varnelo::app {

QString hilfeseiteFuerBefehl(unsigned kontext) {
  // Built on the first call and kept for the rest of the run. Several numbers may share a page:
  // 32788 and 32810 both give Font.htm. A new command needs a row here, or its help opens the
  // contents page.
  static const QHash<unsigned, const char*> seiten = {
      {669, "Markenauswahl.htm"},
      {670, "Daten_Verzeichnis.htm"},
      {671, "CHMHilfe_remote.htm"},
      {675, "Weitere_Schilder.htm"},
      {32780, "NeueFormatvorlage.htm"},
      {32781, "OpenFormatvorlage.htm"},
      {32783, "Druckerjustierung.htm"},
      {32784, "Schild_kopieren.htm"},
      {32785, "Schild_einfuegen.htm"},
      {32786, "Grafik_laden_-_Durchsuchen.htm"},
      {32787, "Grafik_loeschen.htm"},
      {32788, "Font.htm"},
      {32810, "Font.htm"},
      {32789, "AusrichtungLinks.htm"},
      {32790, "AusrichtungZentriert.htm"},
      {32791, "AusrichtungRechts.htm"},
      {32792, "Schild_leeren.htm"},
      {32793, "Jahrgang.htm"},
      {32794, "Jahrgang_kurz.htm"},
      {32795, "Jahrgang_lang.htm"},
      {32796, "Jahrgang_update.htm"},
      {32797, "Registerserien.htm"},
      {32798, "Registerserie_def.htm"},
      {32799, "Gruppe.htm"},
      {32800, "TextAusrichtung.htm"},
      {32801, "Vergrößern.htm"},
      {32803, "Erste_Schritte.htm"},
      {32806, "Neu.htm"},
      {32807, "Speichern.htm"},
      {32808, "Open.htm"},
      {32809, "Drucken.htm"},
      {32811, "Schild270.htm"},
      {32812, "Erste_Schritte_anzeigen.htm"},
      {32813, "Feld_kopieren.htm"},
      {32814, "Feld_einfuegen.htm"},
      {32815, "Feld_leeren.htm"},
      {57602, "Seite_schliessen.htm"},
      {57634, "EditCopy.htm"},
      {57635, "EditCut.htm"},
      {57637, "EditPaste.htm"},
      {57649, "Fenster_symbole.htm"},
      {57650, "Fenster_überlappend.htm"},
      {57651, "Fenster_nebeneinander.htm"},
      {57664, "Info.htm"},
      {57665, "Beenden.htm"},
      {57669, "DirektHilfe.htm"},
      {59392, "ID_VIEW_TOOLBAR.htm"},
      {59393, "ID_VIEW_STATUS_BAR.htm"},
      {57643, "Rueckgaengig.htm"},
      {57644, "Rueckgaengig.htm"},
      {32860, "Schilder_aus_Liste.htm"},
      {32851, "Strichcode.htm"},
  };
  // The mask is applied before the lookup: 98324 is 65536 + 32788, so it becomes 32788 and gives
  // Font.htm. Unmasked, such a number would miss its row.
  const char* seite = seiten.value(kontext & 0xFFFFu, "Inhalt.htm");
  // Some page names hold umlauts, so the bytes have to be read as UTF-8.
  return QString::fromUtf8(seite);
}

}  // namespace varnelo::app
