#pragma once
// The parts of a zipped office document (OpenDocument, Office Open XML), read with libzip.
#include <zip.h>

#include <QByteArray>
#include <QIODevice>
#include <memory>
#include <optional>
#include <string>

namespace varnelo::editor {

// One part of the zip read as it unpacks, a piece at a time: a sheet of a million rows is
// never held whole. The part's checksum is compared when its end is read; a read error (a
// damaged part, one that unpacks to more than it claims) ends the data and sets fehlerhaft().
class Zipteil final : public QIODevice {
 public:
  Zipteil(zip_file_t* datei, quint64 groesse);
  ~Zipteil() override;
  bool isSequential() const override { return true; }
  bool fehlerhaft() const { return fehler_; }
  // The bytes the part unpacks to, as its entry in the zip claims them.
  quint64 groesse() const { return groesse_; }

 protected:
  qint64 readData(char* daten, qint64 hoechstens) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  zip_file_t* datei_;
  quint64 groesse_, gelesen_ = 0;
  bool fehler_ = false, ende_ = false;
};

class Zipmappe {
 public:
  // The zip in an open file; the descriptor stays the caller's, the file is read through it as
  // long as the folder lives (a file replaced by name meanwhile is not read).
  explicit Zipmappe(int deskriptor);
  ~Zipmappe();
  Zipmappe(const Zipmappe&) = delete;
  Zipmappe& operator=(const Zipmappe&) = delete;

  bool offen() const { return zip_ != nullptr; }
  bool hat(const char* name) const;
  // The part as it unpacks; empty when it is missing or unreasonably large (a part that
  // unpacks to more than the limit, or far more than it packs, is no list an office keeps).
  std::unique_ptr<Zipteil> strom(const char* name) const;
  // The whole part, for the small ones (workbook, styles); empty when it is missing, damaged
  // or too large.
  std::optional<QByteArray> teil(const char* name) const;

 private:
  zip_t* zip_ = nullptr;
};

}  // namespace varnelo::editor
