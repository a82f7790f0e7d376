#pragma once
// One mode of the command line (the batch print, the list import, the archive moves, ...): the
// options it takes, whether a call is its own, the check of a call and the run. A new mode is
// a type of its own and one entry in the list of befehlszeileAusfuehren (Befehlszeile.cpp).
#include <QString>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace varnelo::editor {
struct Anwendungszustand;
}  // namespace varnelo::editor

namespace varnelo::app {

// The options of a call as given: name -> value, "1" for a switch.
using Aufrufwerte = std::map<std::string, std::string>;

struct Aufrufoption {
  const char* name = nullptr;
  bool mitWert = true;
  bool pfad = false;            // a path: taken from the caller's current folder
  bool ausschliessend = false;  // one such option per call: a second is as unknown as any other
  // An option of two values keeps its second under this name; `pfad` then means the second.
  const char* zweiterWert = nullptr;
  int ohneZweitenWert = 0;  // the string of a call that lacks the second value
};

class Aufrufart {
 public:
  virtual ~Aufrufart() = default;
  // The options of this mode; the command line knows those of every mode, and --data.
  virtual std::vector<Aufrufoption> optionen() const = 0;
  // Whether the call is one of this mode; the modes are asked in the order of their list.
  virtual bool istGemeint(const Aufrufwerte& werte) const = 0;
  // Checks the call and keeps its values: the message of a wrong call (exit code 2), or none.
  virtual std::optional<QString> pruefe(const Aufrufwerte& werte) = 0;
  // Whether the run may read the installed data of a package while the user has no data
  // directory yet (only reading: nothing is ever written there).
  virtual bool liestInstallierteDaten() const { return false; }
  // Runs in the data directory found (the state's datenVerzeichnis, its password taken); the
  // exit code: 0 done, 1 a data problem.
  virtual int ausfuehren(int argc, char** argv, editor::Anwendungszustand& app) = 0;

  // The options of the other modes that this one does not take, in the order of the modes
  // and their options: given in a call of this mode, they do not belong there.
  void setzeFremdeOptionen(std::vector<std::string> fremde) { fremde_ = std::move(fremde); }

 protected:
  // The message for the first foreign option that the call gives: "does not belong to this call".
  std::optional<QString> fremdeOption(const Aufrufwerte& werte) const;

 private:
  std::vector<std::string> fremde_;
};

// The value of an option, empty when the call does not give it.
std::string wert(const Aufrufwerte& werte, const std::string& option);

// The message for the first of the options that the call lacks (or gives empty).
std::optional<QString> fehlendeOption(const Aufrufwerte& werte, const std::vector<std::string>& pflicht);

// A run that reads or stores labels: the data directory as the archive's place, this
// computer's folder and the text defaults of its settings, as the window finds them, and the
// key of the data files, derived meanwhile (the future waits for it when it goes).
std::future<void> bereiteSchilderlaufVor(editor::Anwendungszustand& app);

}  // namespace varnelo::app
