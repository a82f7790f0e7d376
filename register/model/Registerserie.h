#pragma once
// Register series on labels: a label whose register-series field names a series of n > 1
// registers stands for n labels at printing, copy k showing the text of register k in that
// field. The screen shows the label as stored. Reads go to the register database the caller
// names (register.mdb of the data directory); engine errors (a series entry whose table is missing, a locked file)
// throw storage::Datenbankfehler for the command to show.
#include <ctime>
#include <string>
#include <vector>

#include "editor/model/Aufkleber.h"

namespace varnelo::registerserie {

// Index of the label's register-series field (the first field in use of that type); -1: none.
int registerFeld(const editor::AufkleberEintrag& aufkleber);

// The Anzahl of the series that the label's register-series field names; 1 when the label has
// no such field or its series is not found (deleted). A series created with 0 registers
// gives 0: printing reserves max(1, count) positions.
int registerAnzahl(const std::string& datei, const editor::AufkleberEintrag& aufkleber);

// The label as printed copy k (0-based): with a count of n > 1, its register-series field
// reads the text of register k (empty when the series table holds fewer registers than its
// count says); with a count of 1 or 0 the label is printed once, unchanged.
editor::AufkleberEintrag registerKopie(const std::string& datei, const editor::AufkleberEintrag& aufkleber, int k);
// Every copy in register order, the series read once: max(1, count) labels.
std::vector<editor::AufkleberEintrag> registerKopien(const std::string& datei,
                                                     const editor::AufkleberEintrag& aufkleber);

// Text of register 0 of the series, as a field shows it when the series is assigned; empty
// when the series is not found or has no registers.
std::string ersterRegisterText(const std::string& datei, const std::string& serie);

// A table name "REG_%S%H%d%Y" for a new series from the given local time; when the file
// already holds that table (another series of the same second, or a deleted one), a counter
// is added ("REG_0512312026_2") so that every series gets a table of its own.
std::string neuerRegisterTabellenname(const std::string& datei, std::time_t zeit);

// Creates the series table with the placeholder registers (strings 132 "_von%d" and 133
// "_bis%d") and then adds the Registernamen entry, each through its own open.
void legeRegisterserieAn(const std::string& datei, const std::string& tabelle, const std::string& serie, int anzahl);

}  // namespace varnelo::registerserie
