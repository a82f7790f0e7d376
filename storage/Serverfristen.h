#pragma once
// How long a call to the archive server may wait, and how libpq and the server are told so:
// a connect timeout unless the connection string names one, TCP keep-alives, and the session's
// limits for waiting on a lock, for a statement and for a transaction left open without a word.
#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace varnelo::storage {

// The lock limit is the one users meet (another workstation storing, or stopped while it
// stored); a statement gets twice that, connecting a third.
struct Serverfristen {
  std::chrono::milliseconds sperre{30000};
  std::chrono::milliseconds befehl{60000};
  std::chrono::milliseconds verbinden{10000};  // libpq counts whole seconds, at least 2
};
// The limits in force: VARNELO_SERVERFRIST_MS in the environment sets the lock limit (the others
// follow from it), for tests that must not wait half a minute.
Serverfristen serverfristen();
// Tests in one process: other limits from now on (kept connections are closed); nullopt goes
// back to the defaults.
void setzeServerfristen(std::optional<Serverfristen> fristen);

// The parts of a connection string as libpq is given them: these limits wherever the string
// names none. The session limits go first in "options", so that the string's own -c settings win.
std::map<std::string, std::string> mitFristen(std::map<std::string, std::string> werte);

// The German message for a refusal the server gave for one of these limits (by its SQLSTATE);
// empty for any other.
std::string fristmeldung(const std::string& verbindung, const std::string& sqlstate);

}  // namespace varnelo::storage
