#pragma once
// The XML of one zipped part read as it unpacks, with expat (a push parser: the pieces libzip
// unpacks go straight into it). A receiver is told each element's start, its text and its end;
// it may skip an element whole or refuse the part. Names carry their namespace as
// "namespace\x01local name" ("local name" alone without one), attributes likewise.
//
// Entities: a part that declares any (in a document type) is refused, so that no declaration
// can expand a few bytes into gigabytes or reach outside the file; the five of XML itself and
// character references are read as usual.
#include <QtGlobal>
#include <exception>
#include <string>
#include <string_view>

namespace varnelo::editor {

class Zipteil;

class Xmlleser {
 public:
  Xmlleser() = default;
  virtual ~Xmlleser() = default;
  Xmlleser(const Xmlleser&) = delete;
  Xmlleser& operator=(const Xmlleser&) = delete;

  // Reads the part to its end, so that its checksum is compared. False when the part or its
  // XML is damaged or the receiver refused it; what the receiver throws is passed on once the
  // parser has stopped.
  bool lies(Zipteil& teil);

  // The full name of an element or attribute in a namespace, as the receiver is given it.
  static std::string name(std::string_view ns, std::string_view lokal);
  // The name without its namespace.
  static std::string_view lokal(std::string_view name);
  // The value of the attribute of that full name, or null.
  static const char* merkmal(const char** merkmale, std::string_view name);
  // An attribute's whole number as Qt reads one (blanks around it allowed); false when it is none.
  static bool ganzzahl(const char* wert, qint64& zahl);

 protected:
  virtual void anfang(std::string_view name, const char** merkmale) = 0;
  virtual void ende() = 0;
  virtual void text(std::string_view stueck) = 0;

  // Called in anfang(): the element's content and its end are passed over.
  void ueberspringe() { ueberspringenAb_ = tiefe_; }
  // The part's content is damaged: the read stops and fails.
  void verwirf();

 private:
  friend struct Xmlablauf;  // expat's handlers
  bool laeuft() const { return !verworfen_ && !ausnahme_; }

  void* parser_ = nullptr;
  long tiefe_ = 0;            // elements open
  long ueberspringenAb_ = 0;  // the depth of the element passed over; 0 for none
  bool verworfen_ = false;
  std::exception_ptr ausnahme_;
};

}  // namespace varnelo::editor
