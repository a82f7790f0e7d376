#pragma once
// The calibration store "drgb.lib" in the computer's folder: per printer its side and height
// offset. Binary, little-endian: a 16-bit entry count, then entries of 95 bytes (name 65,
// tag 14, both scrambled; two 32-bit floats; four reserved 16-bit words).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "printing/model/Bogengeometrie.h"

namespace varnelo::printing {

struct Justierungseintrag {
  std::string name;     // printer device name, at most 65 bytes
  std::string kennung;  // "VERRGB<n>.lib", n = entries before this one was added
  platform::Millimeter seitenabstand;
  platform::Millimeter hoehenabstand;
  std::array<std::uint16_t, 4> reserviert{};
};

class Justierungsspeicher {
 public:
  static constexpr int eintragsGroesse = 95;
  static constexpr int nameGroesse = 65;
  static constexpr int kennungGroesse = 14;
  // Each byte of a text field is stored shifted by this amount plus its position in the field.
  static constexpr std::uint8_t verschiebung = 0x5A;

  // "drgb.lib" in the folder of the per-computer settings file.
  static std::string datei(const std::string& datenVerzeichnis, const std::string& computerOrdner);

  // Releases what was loaded and reads the file again. A missing or empty file is an empty
  // store; a count that promises more entries than the file holds yields those it holds.
  void laden(const std::string& datei);
  const std::vector<Justierungseintrag>& eintraege() const { return eintraege_; }

  // The offsets stored for the device name (exact, case-sensitive); 0 and 0 without one, and
  // 0 and 0 for an entry that cannot be a measurement (the file keeps it as it is).
  Justierung suche(const std::string& name) const;

  // The calibration dialog takes at most "##.#" millimetres either way; an entry beyond that,
  // or one that is no number at all, would move every label off the sheet.
  static constexpr platform::Millimeter groessterAbstand{99.9};
  static bool glaubhaft(const Justierungseintrag& eintrag);

  // Writes the store with the new offsets of the device: an existing entry changes in place,
  // otherwise a new one goes first. False when the file could not be written; the file is
  // then left as it was.
  bool speichere(const std::string& datei, const std::string& name, const Justierung& justierung);

  // The name as the store keeps it: cut to 65 bytes, never inside a character.
  static std::string gekuerzterName(const std::string& name);

 private:
  std::vector<Justierungseintrag> eintraege_;
};

// The offsets of a printer as the dialogs show them: loads the store afresh, then looks up;
// with the printer's scale correction from "drgbskal.ini" beside the store.
Justierung ladeJustierung(const std::string& datei, const std::string& drucker);

}  // namespace varnelo::printing
