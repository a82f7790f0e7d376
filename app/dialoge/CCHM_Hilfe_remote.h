#pragma once
// Dialog 161 "Hilfe": copies the help files of a program started from a network share into a
// folder on this workstation and remembers that folder ([CHM] keys).
#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace varnelo::app {

// The addresses shown when the settings file has no [CHM] Link1..Link3: the operating system's
// documentation on using folders of a file server (English and German edition) and its
// support home page.
inline constexpr const char* chmLink1Vorgabe =
    "https://debian-handbook.info/browse/stable/sect.windows-file-server-with-samba.html";
inline constexpr const char* chmLink2Vorgabe =
    "https://debian-handbook.info/browse/de-DE/stable/sect.windows-file-server-with-samba.html";
inline constexpr const char* chmLink3Vorgabe = "https://www.debian.org/support";

class CCHM_Hilfe_remote : public QDialog {
  Q_OBJECT

 public:
  // computer: the computer name, none when it cannot be read (then no per-computer key).
  CCHM_Hilfe_remote(std::string programmOrdner, std::string einstellungsDatei, std::optional<std::string> computer,
                    QWidget* eltern = nullptr);

  QString gewaehlterOrdner() const;

 private:
  void uebernehmen();

  std::string programmOrdner_;
  std::string einstellungsDatei_;
  std::optional<std::string> computer_;
  QLabel* ordner_ = nullptr;  // 1093
};

}  // namespace varnelo::app
