#pragma once
// The parts of a zipped office document (OpenDocument, Office Open XML), read with libzip.
#include <zip.h>

#include <QByteArray>
#include <optional>
#include <string>

namespace varnelo::editor {

class Zipmappe {
 public:
  explicit Zipmappe(const std::string& datei);
  // The zip as the bytes of a file already read; the parts are read from them.
  explicit Zipmappe(QByteArray inhalt);
  ~Zipmappe();
  Zipmappe(const Zipmappe&) = delete;
  Zipmappe& operator=(const Zipmappe&) = delete;

  bool offen() const { return zip_ != nullptr; }
  bool hat(const char* name) const;
  // The whole part; empty when it is missing, damaged or unreasonably large (a part that
  // unpacks to more than the limit is no list an office keeps).
  std::optional<QByteArray> teil(const char* name) const;

 private:
  QByteArray inhalt_;
  zip_t* zip_ = nullptr;
};

}  // namespace varnelo::editor
