#pragma once
// Reading the INI sources of the installed data. A source error stops the build with the file,
// section and key at fault: data that ships must never be guessed from a broken line.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnelo::daten {

class Quellfehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Quelle {
 public:
  explicit Quelle(std::string pfad);
  ~Quelle();
  Quelle(Quelle&&) noexcept;
  Quelle& operator=(Quelle&&) noexcept;

  const std::string& pfad() const { return pfad_; }
  // Section names in file order.
  std::vector<std::string> abschnitte() const;
  bool hat(const std::string& abschnitt, const std::string& schluessel) const;
  // The value (blanks around it removed; quotes keep them); throws when the key is missing.
  std::string text(const std::string& abschnitt, const std::string& schluessel) const;
  std::string text(const std::string& abschnitt, const std::string& schluessel, const std::string& vorgabe) const;
  // Every value of a repeated key, in file order; empty when the key is missing.
  std::vector<std::string> alle(const std::string& abschnitt, const std::string& schluessel) const;
  // The whole value must be the number.
  double zahl(const std::string& abschnitt, const std::string& schluessel) const;
  long ganzzahl(const std::string& abschnitt, const std::string& schluessel) const;

  [[noreturn]] void fehler(const std::string& abschnitt, const std::string& schluessel, const std::string& was) const;

 private:
  struct Inhalt;
  std::string pfad_;
  std::unique_ptr<Inhalt> inhalt_;
};

// Strict number reading for sources: the text must be a complete decimal number.
bool alsZahl(const std::string& text, double& aus);
bool alsGanzzahl(const std::string& text, long& aus);
// Splits at blanks and tabs; runs of them count as one.
std::vector<std::string> woerter(const std::string& text);
// Splits at every occurrence of the separator; the parts are not trimmed.
std::vector<std::string> teile(const std::string& text, const std::string& trenner);
std::string getrimmt(const std::string& text);

}  // namespace varnelo::daten
