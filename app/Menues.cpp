/*
 * Builds two menu bars and a tool bar as plain data, without creating a widget. Small builders
 * make the entries; the one for a sub-menu takes a list of entries itself, so menus can nest. The
 * parts that both bars share (settings, view, extras, help) are written once, and a flag adds the
 * entries meant for an open document. Each public function keeps its list in a local static, built
 * on the first call, and hands out a reference that stays valid for the rest of the run.
 */
#include "Menues.h"

#include "editor/ansicht/Befehle.h"

namespace varnelo::app {
namespace {

using Art = Menueeintrag::Art;
namespace b = editor::befehl;

// The braces fill the fields of Menueeintrag by position (art, befehl, text, eintraege), here and
// in the builders below, so reordering the struct would break them. In the text, & marks the key
// letter and a tab sets off the shortcut, as in Qt menus: "&Speichern\tStrg+S" has the key letter
// S and the shortcut text Strg+S.
Menueeintrag e(int nummer, const char* text) { return {Art::Befehl, nummer, QString::fromUtf8(text), {}}; }
// Carries neither number nor text; only its place in the list counts.
Menueeintrag trenner() { return {Art::Trenner, 0, {}, {}}; }
// The list is taken by value and moved in, so a caller can pass a braced list or give up a vector
// it has filled. befehl stays 0, since a sub-menu stands for no command.
Menueeintrag unter(const char* text, std::vector<Menueeintrag> eintraege) {
  return {Art::Untermenue, 0, QString::fromUtf8(text), std::move(eintraege)};
}

// Gives three commands and a separator, and with a document a fifth entry for starting with its
// format. That one is appended, so it comes last whatever is added to the list above it.
Menueeintrag einstellungen(bool mitDokument) {
  std::vector<Menueeintrag> liste = {e(b::EinstellungDatenVerzeichnis, "Einstellung Daten-Verzeichnis"),
                                     e(b::EinstellungChmDateien, "Einstellung CHM-Dateien"), trenner(),
                                     e(b::StartMitDemo, "&Mit Demo Datei starten")};
  if (mitDokument) liste.push_back(e(b::StartMitFormat, "Mit diesem &Format starten"));
  return unter("&Einstellung", std::move(liste));
}

Menueeintrag extras() {
  return unter("E&xtras", {e(b::StandardSchriftart, "S&tandard Schriftart definieren"),
                           e(b::StandardAusrichtung, "Sta&ndard Ausrichtung definieren"), trenner(),
                           e(b::JahreszahlenUpdate, "&Update Jahreszahlen ..."),
                           e(b::RegisterserienDefinieren, "Registerserien &definieren")});
}

// Two entries without a document, four with one: the separator is added together with the zoom
// command, as it would otherwise leave a stray line at the end of the shorter menu.
Menueeintrag ansicht(bool mitDokument) {
  std::vector<Menueeintrag> liste = {e(b::Symbolleiste, "&Symbolleiste"), e(b::Statusleiste, "Status&leiste")};
  if (mitDokument) {
    liste.push_back(trenner());
    liste.push_back(e(b::Vergroessern, "&Vergrößern"));
  }
  return unter("&Ansicht", std::move(liste));
}

Menueeintrag hilfe(const char* inhalt) {
  return unter("&Hilfe", {e(b::HilfeInhalt, inhalt), e(b::HilfeErstbenutzer, "Für &Erstbenutzer"),
                          e(b::ErsteSchritteAnzeigen, "Erste &Schritte anzeigen"), trenner(), e(b::Info, "&Info")});
}

}  // namespace

// Four top-level entries in bar order, each a sub-menu. Both flags are false here, so the entry
// for starting with a format and the zoom command are left out.
const std::vector<Menueeintrag>& menue128() {
  static const std::vector<Menueeintrag> menue = {
      unter("&Datei",
            {e(b::Markenauswahl, "&Markenauswahl"), e(b::NeuesSchild, "&Neues Schild erstellen\tStrg+N"),
             e(b::Oeffnen, "Schild aus Archiv &öffnen...\tStrg+O"), trenner(),
             e(b::NeuerSchildtyp, "Neuer Schild&typ..."), e(b::SchildtypBearbeiten, "Schildtyp bea&rbeiten..."),
             trenner(), e(b::NeueFormatvorlage, "Neue &Formatvorlage erstellen...\tStrg+Alt+N"),
             e(b::FormatvorlageOeffnen, "Format&vorlage öffnen...\tStrg+Alt+O"), trenner(), einstellungen(false),
             trenner(), e(b::Druckerjustierung, "Dru&ckerjustierung..."), e(b::Drucken, "Schilder &drucken...\tStrg+P"),
             trenner(), e(b::Beenden, "&Beenden\tAlt+F4")}),
      ansicht(false), extras(),
      hilfe("I&nhalt"),  // "&Info" has the I
  };
  return menue;
}

// Seven top-level entries. The file menu is written out here and in menue128, so a change to a
// command they share has to be made in both. Captions may differ on the way: the printer
// adjustment shows Strg+J only here.
const std::vector<Menueeintrag>& menue129() {
  static const std::vector<Menueeintrag> menue = {
      unter("&Datei", {e(b::Markenauswahl, "&Markenauswahl"),
                       e(b::NeuesSchild, "&Neues Schild erstellen...\tStrg+N"),
                       e(b::WeitereSchilder, "Weitere Schilder dieses Types erstellen"),
                       e(b::SchilderAusListe, "Schilder aus &Liste..."),
                       e(b::Oeffnen, "Schild aus Archiv &öffnen...\tStrg+O"),
                       e(b::Speichern, "&Speichern\tStrg+S"),
                       e(b::SeiteSchliessen, "Seite schlie&ßen"),
                       trenner(),
                       e(b::NeuerSchildtyp, "Neuer Schild&typ..."),
                       e(b::SchildtypBearbeiten, "Schildtyp bea&rbeiten..."),
                       trenner(),
                       e(b::NeueFormatvorlage, "Neue &Formatvorlage erstellen...\tStrg+Alt+N"),
                       e(b::FormatvorlageOeffnen, "Format&vorlage öffnen...\tStrg+Alt+O"),
                       trenner(),
                       einstellungen(true),
                       trenner(),
                       e(b::Druckerjustierung, "Druckerjustierung\tStrg+J"),
                       e(b::Seitenansicht, "Seiten&ansicht..."),
                       e(b::Drucken, "Schilder &drucken...\tStrg+P"),
                       trenner(),
                       e(b::Beenden, "&Beenden")}),
      unter("&Bearbeiten", {e(b::Rueckgaengig, "Rü&ckgängig\tStrg+Z"), e(b::Wiederholen, "&Wiederholen\tStrg+Y"),
                            trenner(), e(b::Ausschneiden, "&Ausschneiden\tStrg+X"), e(b::Kopieren, "&Kopieren\tStrg+C"),
                            e(b::Einfuegen, "&Einfügen\tStrg+V"), trenner(), e(b::SchildKopieren, "Schild k&opieren"),
                            e(b::SchildEinfuegen, "Schild einf&ügen"), e(b::SchildLeeren, "Schild leere&n"), trenner(),
                            e(b::FeldKopieren, "Fel&d kopieren"), e(b::FeldEinfuegen, "Feld ein&fügen"),
                            e(b::FeldLeeren, "Feld lee&ren")}),
      unter("F&ormat",
            {e(b::Schriftart, "&Schriftart einstellen"),
             unter("A&usrichtung", {e(b::AusrichtungLinks, "links"), e(b::AusrichtungZentriert, "&zentriert"),
                                    e(b::AusrichtungRechts, "&rechts")}),
             trenner(), e(b::Jahreszahl, "&Jahreszahl-Feld"),
             unter("Ja&hreszahl", {e(b::JahrKurz, "&kurz"), e(b::JahrLang, "&lang")}),
             e(b::Registerserien, "&Registerserien"), e(b::GruppeZuweisen, "Gruppe &zuweisen"), trenner(),
             e(b::GrafikEinfuegen, "&Grafik einfügen"), e(b::GrafikLoeschen, "Grafik l&öschen"), trenner(),
             e(b::Drehen180, "quer Schilder um 1&80 ° drehen"), trenner(), e(b::Strichcode, "S&trichcode...")}),
      ansicht(true),
      extras(),
      unter("&Fenster", {e(b::Ueberlappend, "Ü&berlappend"),
                         e(b::Nebeneinander, "&Nebeneinander"),
                         e(b::SymboleAnordnen, "&Symbole anordnen"),
                         {Art::Fensterliste, 0, {}, {}}}),
      hilfe("I&nhalt"),
  };
  return menue;
}

// Whoever walks the list must test for 0 before looking up a command. The function takes no
// document flag, so the list also holds commands that menue128 lacks, such as Speichern, and
// Direkthilfe, which is in neither menu.
const std::vector<int>& symbolleiste128() {
  static const std::vector<int> knoepfe = {b::Markenauswahl,
                                           0,
                                           b::NeuesSchild,
                                           b::WeitereSchilder,
                                           b::Oeffnen,
                                           b::Speichern,
                                           0,
                                           b::Ausschneiden,
                                           b::Kopieren,
                                           b::Einfuegen,
                                           0,
                                           b::Schriftart,
                                           0,
                                           b::AusrichtungLinks,
                                           b::AusrichtungZentriert,
                                           b::AusrichtungRechts,
                                           0,
                                           b::Jahreszahl,
                                           b::Registerserien,
                                           0,
                                           b::GruppeZuweisen,
                                           0,
                                           b::Drucken,
                                           b::Vergroessern,
                                           0,
                                           b::Info,
                                           b::Direkthilfe,
                                           0,
                                           b::Rueckgaengig,
                                           b::Wiederholen,
                                           0,
                                           b::Strichcode};
  return knoepfe;
}

}  // namespace varnelo::app
