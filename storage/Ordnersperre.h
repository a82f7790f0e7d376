#pragma once
// The lock of a data directory: one file that is never replaced, with an open-file-description
// lock on it as the store takes for its databases, so that it holds across workstations (NFS,
// SMB) and between the threads of one process. Whoever rewrites the catalogue of a data
// directory (its brands' Database.mdb, Marken.mdb, the format databases, the list of own types)
// takes the directory's catalogue lock, so that the package's update and the designer's changes
// run one after the other.
#include <chrono>
#include <string>

namespace varnelo::storage {

inline constexpr const char* katalogsperreDatei = "Katalog.sperre";

class Ordnersperre {
 public:
  // Waits up to `frist` while another holds it. A file made here takes the rights of `vorbild`
  // (when that exists), so that every user of a shared directory can take it.
  Ordnersperre(const std::string& pfad, const std::string& vorbild, std::chrono::milliseconds frist);
  ~Ordnersperre();
  Ordnersperre(const Ordnersperre&) = delete;
  Ordnersperre& operator=(const Ordnersperre&) = delete;

  bool gesetzt() const { return gesetzt_; }
  // The errno of opening the file; 0 when it was opened (and not taken within the time).
  int oeffnungsfehler() const { return oeffnungsfehler_; }

 private:
  int datei_ = -1;
  bool gesetzt_ = false;
  int oeffnungsfehler_ = 0;
};

// The catalogue lock of the data directory, with the rights of its brand list.
Ordnersperre katalogsperre(const std::string& datenVerzeichnis, std::chrono::milliseconds frist);

}  // namespace varnelo::storage
