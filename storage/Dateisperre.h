#pragma once
// The lock that stands for a database's open mode: an open-file-description lock on one byte
// that SQLite's own locks never touch, held from before the database is opened until after it
// is closed. Shared modes take a read lock, the exclusive mode a write lock; neither waits, so
// an exclusive open fails at once while anyone else (this process included) has the file open.
// The locks travel over NFS and SMB like SQLite's own, so they hold across workstations.
#include <string>

namespace varnelo::storage {

enum class Oeffnungsmodus;

// Opens the file and takes the lock; the returned descriptor carries it. Throws
// Datenbankfehler for a missing file, a file that cannot be opened, or a lock held by others.
int sperreSetzen(const std::string& pfad, Oeffnungsmodus modus);

// Releases the lock. Call only after the database handle on the file is closed.
void sperreFreigeben(int datei);

}  // namespace varnelo::storage
