/*
 * Waits for a worker process to reach a given generation and checks rows already read from an
 * archive: the label is taken from each row's first field, the row's fields are compared with it,
 * and mismatches become non-fatal test failures.
 */
#include "Archivlastpruefung.h"

#include <gtest/gtest.h>

#include <QString>

namespace varnelo::test {

long warteAufGeneration(QProcess& schreiber, long bis, int wartezeitMs) {
  long letzte = -1;
  while (letzte < bis) {
    // The time limit applies to each wait, so a worker that keeps writing can hold the loop far
    // longer.
    if (!schreiber.waitForReadyRead(wartezeitMs)) return letzte;
    while (schreiber.canReadLine()) letzte = QString::fromUtf8(schreiber.readLine()).section(' ', 1).trimmed().toLong();
  }
  return letzte;
}

std::set<std::string> generationenDesBogens(const Archivtexte& alle, int felder) {
  std::set<std::string> generationen;
  for (std::size_t i = 0; i < alle.size(); ++i) {
    // Without "-S" find gives npos, so the whole text becomes the generation and the comparison
    // below fails.
    const std::string generation = alle[i][0].substr(0, alle[i][0].find("-S"));
    generationen.insert(generation);
    for (int j = 0; j < felder; ++j)
      EXPECT_EQ(alle[i][j], generation + "-S" + std::to_string(i) + "-F" + std::to_string(j));
  }
  return generationen;
}

std::map<std::string, int> schilderDerSchreiber(const Archivtexte& alle, int felder) {
  std::map<std::string, int> gefunden;
  for (const auto& zeile : alle) {
    if (zeile[0].rfind("Opfer", 0) == 0) {
      ADD_FAILURE() << "a deleted row is back: " << zeile[0];
      continue;
    }
    const std::string schild = zeile[0].substr(0, zeile[0].find("-F"));
    for (int j = 0; j < felder; ++j)
      EXPECT_EQ(zeile[j], schild + "-F" + std::to_string(j) + "-v2") << "a row mixes labels";
    ++gefunden[schild];
  }
  return gefunden;
}

}  // namespace varnelo::test
