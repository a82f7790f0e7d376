#pragma once
// Reading and writing whole test files (no Qt, so the store's tests can use it too).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace varnelo::test {

// Writes the file, its folders created first.
inline void schreibeDatei(const std::filesystem::path& pfad, const std::string& inhalt) {
  if (pfad.has_parent_path()) std::filesystem::create_directories(pfad.parent_path());
  std::ofstream(pfad, std::ios::binary) << inhalt;
}

inline std::string leseDatei(const std::filesystem::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  std::stringstream inhalt;
  inhalt << ein.rdbuf();
  return inhalt.str();
}

}  // namespace varnelo::test
