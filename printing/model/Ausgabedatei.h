#pragma once
// The PDF file of the batch print: which file is really written (a symbolic link is followed
// to its target), which files it must never replace, and the temporary file beside it that
// is renamed onto it when the job is complete.
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace varnelo::printing {

struct Ausgabeziel {
  std::string pfad;  // the file that is written: the given name, or the target of its link
  bool vorhanden = false;
  unsigned modus = 0;  // its permission bits when it exists
};

// Looks at the output name before anything is written and fills `ziel`. Refused, with the
// message naming the file as given: anything that exists and is no regular file (a device, a
// FIFO, a folder, a link to one of these); the same file (device and inode) as one of
// `gelesen`, the files the run reads; an existing file that is no PDF inside one of
// `geschuetzt` (the data directory and the program folder).
std::optional<QString> pruefeAusgabe(const std::string& datei, const std::vector<std::string>& gelesen,
                                     const std::vector<std::string>& geschuetzt, Ausgabeziel& ziel);

// An empty new file in the target's folder for the job to write, created as any program
// creates a file (0666 less the umask) or with the target's mode when the target exists.
// Empty when it cannot be created.
std::string legeZwischendateiAn(const Ausgabeziel& ziel);

// Renames the finished temporary file onto the target; a link that led there stays a link.
bool ersetzeZiel(const std::string& zwischen, const Ausgabeziel& ziel);

}  // namespace varnelo::printing
