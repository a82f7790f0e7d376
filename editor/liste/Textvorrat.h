#pragma once
// The shared strings of a workbook, which every row of its sheet may name by number: kept as
// UTF-8 one after the other, with their lengths as a byte or two each. A large store moves its
// texts out of memory into an unnamed temporary file, which goes with the store, and reads
// them back through a window, so that a sheet of millions of texts stays in little memory.
#include <QString>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnelo::editor {

class Textvorrat {
 public:
  Textvorrat() = default;
  ~Textvorrat();
  Textvorrat(const Textvorrat&) = delete;
  Textvorrat& operator=(const Textvorrat&) = delete;

  void leeren();
  // The text as UTF-8. Throws std::bad_alloc when no temporary file can take the texts.
  void dazu(std::string_view utf8);
  qint64 anzahl() const { return anzahl_; }
  // Text i (0 <= i < anzahl()); the texts added are read after the last one only.
  QString text(qint64 i);

 private:
  void auslagern();
  void schreibeAus();
  std::string daten_;  // the texts, or those not yet written to the file
  int datei_ = -1;
  quint64 ausgelagert_ = 0;                               // bytes in the file
  std::vector<unsigned char> laengen_;                    // byte length of each text, 7 bits a byte
  std::vector<std::pair<quint64, std::size_t>> bloecke_;  // per 64 texts: first byte, its length's place
  quint64 ende_ = 0;                                      // bytes of all texts
  qint64 anzahl_ = 0;
  std::string fenster_;
  quint64 fensterAb_ = 0;
};

}  // namespace varnelo::editor
