#pragma once
// Command numbers of the label program, shared by the view and the application. Menus, tool
// bar, accelerators and context help all address a command by its number.

namespace varnelo::editor::befehl {

// Application commands
constexpr int StartMitDemo = 665;
constexpr int StartMitFormat = 666;
constexpr int Markenauswahl = 669;
constexpr int EinstellungDatenVerzeichnis = 670;
constexpr int EinstellungChmDateien = 671;
constexpr int WeitereSchilder = 675;
constexpr int Speichern1999 = 1999;  // store the active document (sent by commands)
constexpr int NaechstesFeld = 2999;
constexpr int Neuzeichnen = 3999;
constexpr int DatenbankPruefen = 14639;
constexpr int NeueFormatvorlage = 32780;
constexpr int FormatvorlageOeffnen = 32781;
constexpr int Druckerjustierung = 32783;
constexpr int SchildKopieren = 32784;
constexpr int SchildEinfuegen = 32785;
constexpr int GrafikEinfuegen = 32786;
constexpr int GrafikLoeschen = 32787;
constexpr int Schriftart = 32788;
constexpr int AusrichtungLinks = 32789;
constexpr int AusrichtungZentriert = 32790;
constexpr int AusrichtungRechts = 32791;
constexpr int SchildLeeren = 32792;
constexpr int Jahreszahl = 32793;
constexpr int JahrKurz = 32794;
constexpr int JahrLang = 32795;
constexpr int JahreszahlenUpdate = 32796;
constexpr int Registerserien = 32797;
constexpr int RegisterserienDefinieren = 32798;
constexpr int GruppeZuweisen = 32799;
constexpr int StandardAusrichtung = 32800;
constexpr int Vergroessern = 32801;
constexpr int HilfeInhalt = 32802;
constexpr int HilfeErstbenutzer = 32803;
constexpr int NeuesSchild = 32806;
constexpr int Speichern = 32807;
constexpr int Oeffnen = 32808;
constexpr int Drucken = 32809;
constexpr int StandardSchriftart = 32810;
constexpr int Drehen180 = 32811;
constexpr int ErsteSchritteAnzeigen = 32812;
constexpr int FeldKopieren = 32813;
constexpr int FeldEinfuegen = 32814;
constexpr int FeldLeeren = 32815;
constexpr int Seitenansicht = 32850;        // print preview of the active document
constexpr int SchilderAusListe = 32860;     // labels of the active type from a spreadsheet or text list
constexpr int Strichcode = 32851;           // the field's text as a QR code or bar code
constexpr int NeuerSchildtyp = 32870;       // the designer of an own label type
constexpr int SchildtypBearbeiten = 32871;  // change or delete an own label type

// Framework commands
constexpr int SeiteSchliessen = 57602;
constexpr int Kopieren = 57634;
constexpr int Ausschneiden = 57635;
constexpr int Einfuegen = 57637;
constexpr int SymboleAnordnen = 57649;
constexpr int Ueberlappend = 57650;
constexpr int Nebeneinander = 57651;
constexpr int Info = 57664;
constexpr int Beenden = 57665;
constexpr int Direkthilfe = 57669;
constexpr int NaechsterBereich = 57680;
constexpr int VorigerBereich = 57681;
constexpr int Symbolleiste = 59392;
constexpr int Statusleiste = 59393;

// Undo and redo of the label view
constexpr int Rueckgaengig = 57643;
constexpr int Wiederholen = 57644;

}  // namespace varnelo::editor::befehl
