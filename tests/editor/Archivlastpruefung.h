#pragma once
// What the archive worker processes (EDITOR_ARCHIVLAST) leave in an archive, read the same way
// for an archive in files and one on the server.
#include <QProcess>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace varnelo::test {

using Archivtexte = std::vector<std::vector<std::string>>;  // every row's field texts, in row order

// Reads the generations an endless worker reports ("<name> <generation>" a line) until it has
// reported `bis`; the last one read, lower when the worker stayed quiet for `wartezeitMs`.
long warteAufGeneration(QProcess& schreiber, long bis, int wartezeitMs);

// The generations the rows of one sheet of endless stores belong to; each row must hold its own
// label's fields ("<generation>-S<i>-F<j>").
std::set<std::string> generationenDesBogens(const Archivtexte& alle, int felder);

// How often each label of the writing workers stands in the archive; each row must hold one
// label's fields in their last version ("<label>-F<j>-v2"), and no deleted victim may be left.
std::map<std::string, int> schilderDerSchreiber(const Archivtexte& alle, int felder);

}  // namespace varnelo::test
