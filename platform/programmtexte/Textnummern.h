/*
 * Gives names to the text numbers that callers pass to hinweis, frage and auswahl, which look the
 * words up at run time. There is no code here, only compile-time constants, so they can also serve
 * as case labels. The groups follow subject, not value: numbers jump up and down between groups
 * and leave gaps within them. A number is the key into the table, so changing one here means
 * changing it there too. The nested namespace keeps plain words such as Von, System and Programm
 * from clashing with other names in varnelo::platform.
 */
#pragma once
// The numbers of the label program's string table (resources/Zeichenketten.txt) by name. The
// configure step checks that this list and the table hold the same numbers, each once here
// (platform/programmtexte/Textnummern.cmake).

namespace varnelo::platform::textnummer {

// Captions, words and short texts
constexpr int JahreszahlFeld = 130;
constexpr int Von = 132;
constexpr int Bis = 133;
// 134 is not in this list, so adding one to a constant does not reliably reach the next text; use
// the names.
constexpr int JustierungBrauchtSchild = 135;
constexpr int EingabeFehlt = 136;
// hinweisTitel() reads this number, so its text is the caption of every message sent by number
// through hinweis, frage and auswahl, and the default caption of zeigeFehler. A change to it shows
// in all of them.
constexpr int Hinweis = 999;
// A constant does not tell how many "%s" places its text has, and the compiler cannot check it.
// Look at the table entry before choosing the call: hinweis takes one value or a list, auswahl
// takes a list, and frage takes none.
constexpr int MindestensEinenEintragMarkieren = 1000;
constexpr int EintragInListeMarkieren = 1001;
constexpr int JahreszahlfeldMarkieren = 1002;
constexpr int EintragMarkieren = 1003;
constexpr int ComputernameUnbekannt = 1006;
constexpr int VerzeichnisNichtAngelegt = 1008;
constexpr int RegisterserieNichtGeloescht = 1090;
constexpr int NurImQuerformat = 1091;
constexpr int SeitenEinlegen = 1122;
constexpr int Justierabstaende = 1133;
constexpr int Justiermassstaebe = 1134;
constexpr int NichtGespeichert = 1156;
constexpr int TextMarkieren = 1157;
constexpr int FormatWaehlen = 1158;
constexpr int NameAngeben = 1159;
constexpr int AndererName = 1160;
constexpr int FormatvorlageWaehlen = 1161;
constexpr int TextEingeben = 1162;
constexpr int EingabefeldWaehlen = 1163;
constexpr int NichtFuerDiesenFeldtyp = 1164;
constexpr int SchildMarkieren = 1165;
constexpr int AnderesSchildMarkieren = 1166;
constexpr int ZuerstSchildKopieren = 1167;
constexpr int KeinDrucker = 1168;
constexpr int WeiterenBogenEinlegen = 1169;
constexpr int Durchsuchen = 1170;
constexpr int AutomatischAnzeigen = 1171;
constexpr int Anzeigen = 1172;
constexpr int Oeffnen = 1173;
constexpr int Hilfe = 1174;
constexpr int Anleitung = 1175;
constexpr int ZuVieleAufkleber = 1176;
constexpr int FeldMarkieren = 1181;
constexpr int ZuerstFeldKopieren = 1182;
constexpr int MarkeWaehlen = 1184;
constexpr int DateienNichtKopiert = 1185;
constexpr int DemodatenSpeichern = 1186;
constexpr int SchilderSpeichern = 1187;
constexpr int DatenKopieren = 1233;
constexpr int Programmtitel = 1998;
constexpr int Gruppe = 2000;
constexpr int Texteingabe = 2001;
// 2079 stands apart because the numbers right after 2001 are taken: the column heads below fill
// 2002 to 2016 without a gap.
constexpr int Textaendern = 2079;

// Column heads of the archive lists
constexpr int SpalteRecord = 2002;
constexpr int SpalteDatei = 2003;
constexpr int SpalteFormat = 2004;
// Fields 1 to 4 have the number 2004 plus the field's digit, so field 4 is 2008. The rule ends
// there: 2004 + 5 is 2009, which is SpalteName.
constexpr int SpalteFeld1 = 2005;
constexpr int SpalteFeld2 = 2006;
constexpr int SpalteFeld3 = 2007;
constexpr int SpalteFeld4 = 2008;
constexpr int SpalteName = 2009;
constexpr int SpalteNr = 2010;
constexpr int SpalteRegister = 2011;
// The fields go on here after three other columns, now as 2007 plus the digit: 5 gives 2012 and 9
// gives 2016. Code that loops over all nine fields needs both rules or a list of the names.
constexpr int SpalteFeld5 = 2012;
constexpr int SpalteFeld6 = 2013;
constexpr int SpalteFeld7 = 2014;
constexpr int SpalteFeld8 = 2015;
constexpr int SpalteFeld9 = 2016;

// The archive's filters, the help files, changed and deleted labels
constexpr int FilterSchildtyp = 3000;
constexpr int FilterAlleSchildtypen = 3001;
constexpr int FilterGruppe = 3002;
constexpr int FilterTextsuche = 3003;
constexpr int HilfedateiFehlt = 3004;
constexpr int HilfedateiUnlesbar = 3005;
constexpr int HilfeseiteFehlt = 3006;
constexpr int AndereFassung = 3100;
// Used as buttons of auswahl, these numbers only supply the captions. The answer is the position
// in the list passed: with 3101, 3102, 3103 in that order, the third button returns 2, not 3103.
// The one that changes nothing must come last, since Escape and Return take the last button.
constexpr int KnopfUeberschreiben = 3101;
constexpr int KnopfAndereFassung = 3102;
constexpr int KnopfAbbrechen = 3103;
constexpr int SchildGeloescht = 3120;
constexpr int SchilderGeloescht = 3121;

// Printing and the command line
constexpr int KeineAufkleberJeBogen = 4101;
constexpr int FormatdatenbankUnlesbar = 4102;
constexpr int DruckerNimmtNichtAn = 4103;
constexpr int InPdfDrucken = 4104;
constexpr int PdfDateien = 4105;
// From here to 4131 every number is taken. Further texts for this group fit at 4106 to 4109 or
// from 4132 to 4139, before the next group starts at 4140.
constexpr int AufrufDruck = 4110;
constexpr int UnbekannteOption = 4111;
constexpr int OptionOhneWert = 4112;
constexpr int OptionFehlt = 4113;
constexpr int DatenverzeichnisFehlt = 4114;
constexpr int MarkeFehlt = 4115;
constexpr int SchildtypFehlt = 4116;
constexpr int StartpositionNichtAufBogen = 4117;
constexpr int KeineSchilderGespeichert = 4118;
constexpr int PdfNichtGeschrieben = 4119;
constexpr int DatenbankUnlesbar = 4120;
constexpr int PdfWirdGelesen = 4121;
constexpr int KeinePdfImOrdner = 4122;
constexpr int KeineGewoehnlicheDatei = 4123;
constexpr int AufrufUmzug = 4124;
constexpr int AufServerKopiert = 4125;
constexpr int RegisterAufServerKopiert = 4126;
constexpr int InDateienKopiert = 4127;
constexpr int KeinArchivserver = 4128;
constexpr int UmzugUnvollstaendig = 4129;
constexpr int RegisterInDateiKopiert = 4130;
constexpr int DemoDatei = 4131;

// Labels from a list
constexpr int ListeUnlesbar = 4140;
constexpr int ListeBeschaedigt = 4141;
constexpr int KeineListe = 4142;
constexpr int SchilderGespeichert = 4143;
constexpr int SpaltenangabeUngueltig = 4144;
constexpr int DruckOderListe = 4145;
constexpr int OptionGehoertNichtDazu = 4146;
constexpr int EinSchildGespeichert = 4147;
constexpr int SpalteFehlt = 4148;
constexpr int FeldFehlt = 4149;
constexpr int FormatdatenbankDesTypsUnlesbar = 4150;
constexpr int ListeOhneText = 4151;
constexpr int ListeWaehlen = 4152;
constexpr int SpalteZuordnen = 4153;
constexpr int ListeNichtGespeichert = 4154;
constexpr int BoegenUngespeichert = 4155;
constexpr int ListeSpeichernUnbekannt = 4156;
// The group jumps from 4156 to 4170, so a test for a range of numbers would also cover values that
// have no name here.
constexpr int ZuVieleZeilen = 4170;
constexpr int ListeZuGross = 4171;
constexpr int ZelleZuLang = 4172;
constexpr int ListeKeineGewoehnlicheDatei = 4173;
constexpr int SpeicherReichtNichtFuerListe = 4174;
constexpr int ZuVieleZellen = 4175;
constexpr int ListeGelesenAls = 4176;
constexpr int UngueltigeBytes = 4177;
constexpr int InZeile = 4178;
constexpr int InZeilen = 4179;
constexpr int SpeicherReichtNicht = 4180;
constexpr int ListeGeaendert = 4181;
constexpr int InstallierteDaten = 4191;
constexpr int KeineAnzeige = 4192;

// QR and bar codes
constexpr int CodeNurZiffern = 4301;
constexpr int CodePruefziffer = 4302;
constexpr int CodeZuLang = 4303;
constexpr int CodeZuKlein = 4304;
constexpr int CodeFalscheZeichen = 4305;
constexpr int CodeartUnbekannt = 4306;
// 4307 to 4309 have no name here; the group is two runs, 4301 to 4306 and 4310 to 4315.
constexpr int CodeUngueltig = 4310;
constexpr int CodeOrt = 4311;
constexpr int CodesNichtGedruckt = 4312;
constexpr int CodeImGrafikfeld = 4313;
constexpr int CodeKleineModule = 4314;
constexpr int TrotzdemDrucken = 4315;

// The register series of the demo data
constexpr int Registerserie2 = 11201;
// The digits in these names are not an offset. The numbers simply count up from 11201 in the order
// of the list: Registerserie12 is 11205, while 11212 is Registerserie200. Compute nothing from the
// name; the lines must keep their own numbers even if a series is added between them.
constexpr int Registerserie4 = 11202;
constexpr int Registerserie6 = 11203;
constexpr int Registerserie8 = 11204;
constexpr int Registerserie12 = 11205;
constexpr int Registerserie24 = 11206;
constexpr int Registerserie36 = 11207;
constexpr int Registerserie50 = 11208;
constexpr int Registerserie75 = 11209;
constexpr int Registerserie100 = 11210;
constexpr int Registerserie150 = 11211;
constexpr int Registerserie200 = 11212;
// The last two names carry a range instead of a single figure, but their numbers continue the same
// count, so 11201 to 11214 is one unbroken run of fourteen.
constexpr int Registerserie1Bis25 = 11213;
constexpr int Registerserie26Bis50 = 11214;

// The printer calibration
constexpr int LinieSeitenabstand = 27900;
// Up to 28700 the numbers rise in steps of 100, and from 28800 in steps of one. A number between
// two hundreds, such as 28150, has no text in this list.
constexpr int LinieHoehenabstand = 28000;
constexpr int JustierungLineal = 28100;
constexpr int JustierungHoehenabstandMessen = 28200;
constexpr int JustierungHoehenabstandEintragen = 28300;
constexpr int JustierungSeitenabstandMessen = 28400;
constexpr int JustierungSeitenabstandEintragen = 28500;
constexpr int JustierungGenau = 28600;
constexpr int JustierungBestaetigen = 28700;
constexpr int DruckerEingestellt = 28800;
constexpr int Drucker = 28801;
constexpr int Programm = 28802;
constexpr int System = 28803;
constexpr int Anschluss = 28804;
constexpr int NurA4 = 28805;
constexpr int FormatNichtEinstellbar = 28806;
constexpr int DruckeDaten = 28807;
// 28808 and 28809 are skipped, so the single steps that began at 28800 break off before this line.
constexpr int MassstabAusserhalb = 28810;
constexpr int MesslinieWaagerecht = 28811;
constexpr int MesslinieSenkrecht = 28812;

// Status texts and tool tips of the commands ("status text\ntool tip")
constexpr int BefehlMarkenauswahl = 669;
// This number and the one before it lie far below the other commands, which start at 32780. Code
// that tells commands from other texts by a lower bound would miss both.
constexpr int BefehlWeitereSchilder = 675;
// From here on the values exceed 32767, the largest signed 16-bit number. Keep them in an int, as
// the functions taking a nummer do; stored in a short, 32780 would turn negative.
constexpr int BefehlNeueFormatvorlage = 32780;
constexpr int BefehlFormatvorlageOeffnen = 32781;
constexpr int BefehlDruckerjustierung = 32783;
constexpr int BefehlSchriftart = 32788;
constexpr int BefehlAusrichtungLinks = 32789;
constexpr int BefehlAusrichtungZentriert = 32790;
constexpr int BefehlAusrichtungRechts = 32791;
constexpr int BefehlJahreszahl = 32793;
constexpr int BefehlJahreszahlenUpdate = 32796;
constexpr int BefehlRegisterserien = 32797;
constexpr int BefehlRegisterserienDefinieren = 32798;
constexpr int BefehlGruppeZuweisen = 32799;
constexpr int BefehlStandardAusrichtung = 32800;
constexpr int BefehlVergroessern = 32801;
constexpr int BefehlHilfeInhalt = 32802;
constexpr int BefehlHilfeErstbenutzer = 32803;
constexpr int BefehlNeuesSchild = 32806;
constexpr int BefehlSpeichern = 32807;
constexpr int BefehlOeffnen = 32808;
constexpr int BefehlDrucken = 32809;
constexpr int BefehlStandardSchriftart = 32810;
constexpr int BefehlErsteSchritteAnzeigen = 32812;
constexpr int BefehlSeitenansicht = 32850;
constexpr int BefehlStrichcode = 32851;
constexpr int BefehlSchilderAusListe = 32860;
constexpr int BefehlSeiteSchliessen = 57602;
constexpr int BefehlKopieren = 57634;
constexpr int BefehlAusschneiden = 57635;
constexpr int BefehlEinfuegen = 57637;
constexpr int BefehlRueckgaengig = 57643;
constexpr int BefehlWiederholen = 57644;
constexpr int BefehlSymboleAnordnen = 57649;
constexpr int BefehlUeberlappend = 57650;
constexpr int BefehlNebeneinander = 57651;
constexpr int BefehlInfo = 57664;
constexpr int BefehlBeenden = 57665;
constexpr int BefehlDirekthilfe = 57669;
// This line and the next go back to the 32000s after 57669. The group is not sorted, so a binary
// search over it or a check against its last entry would fail.
constexpr int BefehlNeuerSchildtyp = 32870;
constexpr int BefehlSchildtypBearbeiten = 32871;
constexpr int BefehlSymbolleiste = 59392;
constexpr int BefehlStatusleiste = 59393;

// The label-sheet library and the label types made from it
constexpr int BibliotheksdateiBeschaedigt = 4400;
// These numbers follow on from the 4300s although the group stands after the commands. Look
// through the whole file, not just the neighbouring lines, before taking a new number in the
// 4000s.
constexpr int KeineBibliotheksdatei = 4401;
constexpr int BibliotheksdateiUnlesbar = 4402;
constexpr int RundeEtiketten = 4403;
constexpr int OvaleEtiketten = 4404;
constexpr int CdEtiketten = 4405;
constexpr int Rollenetiketten = 4406;
constexpr int EigeneUmrissform = 4407;
constexpr int PapierformatUnbekannt = 4408;
constexpr int MassKeineLaenge = 4409;
constexpr int BogenOhneLayout = 4410;
constexpr int GleichwertigerTeilFehlt = 4411;
constexpr int AnzahlUngueltig = 4412;
constexpr int BibliotheksdateiUngewoehnlich = 4413;
constexpr int EtikettOhneMass = 4414;
constexpr int BogenOhneEtikett = 4415;
constexpr int EtikettMassFehlt = 4416;
constexpr int PapierOhneMass = 4417;
constexpr int DateiGibtEsNicht = 4418;
// 4419 is left out here, as are 4424 and 4427 to 4429 further down, so the errors of this group
// cannot be walked by counting from 4400 to 4434.
constexpr int ZielKeineDatei = 4420;
constexpr int DateiNichtSchreibbar = 4421;
constexpr int SchilderUngleichGross = 4422;
constexpr int KeinSchildtypAusBogen = 4423;
constexpr int SchildtypOhneSchilder = 4425;
constexpr int FremdeDateiNichtErsetzt = 4426;
constexpr int TeilNichtInDatei = 4430;
constexpr int SchildtypNichtAngelegt = 4431;
constexpr int AufrufSchildtyp = 4432;
constexpr int FelderAnzahlUngueltig = 4433;
constexpr int ExportBrauchtZweiWerte = 4434;

// The status bar
constexpr int Bereit = 57345;
// 59137 to 59139 lie between the command numbers 57669 and 59392, and 57345 lies below 57602. The
// high numbers are therefore not all commands, and a range from the lowest to the highest command
// would take in these status bar texts as well.
constexpr int Feststelltaste = 59137;
constexpr int NumTaste = 59138;
constexpr int RollenTaste = 59139;

}  // namespace varnelo::platform::textnummer
