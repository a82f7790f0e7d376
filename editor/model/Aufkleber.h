#pragma once
// The in-memory records of one label sheet: a label position with its field boxes and logo
// boxes, in whole millimetres. Strings are UTF-8 like the stored values. The sizes of the
// fixed arrays are the limits of the model; rows of a format database beyond them are ignored.
#include <QImage>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/kern/Schriftbeschreibung.h"
#include "schildtyp/model/Schildtyp.h"
#include "storage/Archiv.h"

namespace varnelo::editor {

constexpr int maxAufkleber = schildtyp::maxAufkleber;  // labels per sheet
constexpr int maxFelder = schildtyp::maxFelder;        // fields per label
constexpr int maxLogos = schildtyp::maxLogos;          // logo boxes per label

enum class FeldTyp { Text = 0, Bild = 1, Jahreszahl = 2, Registerserie = 3 };

struct FeldEintrag {
  int Nummer = 0;
  int X = 0, Y = 0, W = 0, H = 0;
  FeldTyp Typ = FeldTyp::Text;
  int Drehung = 0;      // vertical text: 0 reads upwards (90°), otherwise downwards (270°)
  int JahrKurz = 0;     // 1: a year field shows its year without the first two characters
  int Ausrichtung = 0;  // 0 left/start, 1 centred, 2 right/end
  int Senkrecht = 0;    // 1: the text runs along the field's height
  std::string Serie;    // register series of a Registerserie field
  std::string Text;     // a Bild field holds the picture's full path here
  // The kind of code the text is shown as ("QR:M", "DataMatrix", "Code128", "EAN13"); empty:
  // the text is written in letters. Text, year and series fields can be codes.
  std::string Code;
  platform::Schriftbeschreibung Schrift;
  long Farbe = 0;  // 0x00BBGGRR
  // The loaded picture of a Bild field; a null image means none. It frees itself when the
  // field is cleared, replaced or destroyed.
  QImage BildDaten;
  int BildBreite = 0, BildHoehe = 0;
};

struct LogoEintrag {
  int Nummer = 0;
  int X = 0, Y = 0, W = 0, H = 0;
  int Sichtbar = 0;
  int Reserviert = 0;
  std::string Name;  // number of a built-in logo picture; empty draws a black box
  QImage BildDaten;
  int BildBreite = 0, BildHoehe = 0;
};

struct AufkleberEintrag {
  int Nummer = 0;
  int X = 0, Y = 0;
  int EckeW = 0, EckeH = 0;
  int W = 0, H = 0;
  int Reserviert1 = 0, Reserviert2 = 0;
  int FeldAnzahl = 0;
  std::array<FeldEintrag, maxFelder> Felder{};
  int LogoAnzahl = 0;
  std::array<LogoEintrag, maxLogos> Logos{};
  int AufkleberAnzahl = 0;  // labels of the sheet, the same in every record
  std::string FormatName;   // Bogen_Name of the label type
  std::string FormatDatei;  // full path of the format database
  int ArchivNummer = -1;    // row in Inhalt_Feld of the archive; -1 never stored
  // The row's hidden identity, learnt when the row was last read or written (0: not known).
  // Rows deleted on another workstation shift every position behind them; the identity
  // still finds this label's own row.
  long long ArchivKennung = 0;
  // The row's fields as this document last read or wrote them (empty: not known). A store
  // that finds anything else in the row knows someone else changed the label meanwhile.
  std::vector<storage::Rohfeld> ArchivStand;
  std::string Gruppen;  // "A;B;"
  int IstVorlage = 0;   // 1: holds a format template, not a real label

  // The label owns no archive row (again): storing gives it a new one.
  void alsNeuesSchild() {
    ArchivNummer = -1;
    ArchivKennung = 0;
    ArchivStand.clear();
  }

  // How many fields and logo boxes are in use: the counts of the format, never more than the
  // record holds (a damaged format database may claim more).
  int genutzteFelder() const { return std::clamp(FeldAnzahl, 0, maxFelder); }
  int genutzteLogos() const { return std::clamp(LogoAnzahl, 0, maxLogos); }

  // True when some field in use holds text.
  bool hatInhalt() const {
    for (int j = 0; j < genutzteFelder(); ++j)
      if (!Felder[j].Text.empty()) return true;
    return false;
  }
};

}  // namespace varnelo::editor
