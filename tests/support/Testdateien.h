#pragma once
// Temp folders with real files for one test, removed with it.
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace varnelo::test {

// Writes the file, its folders created first.
inline void schreibeDatei(const std::filesystem::path& pfad, const std::string& inhalt) {
  std::filesystem::create_directories(pfad.parent_path());
  std::ofstream(pfad, std::ios::binary) << inhalt;
}

inline std::string leseDatei(const std::filesystem::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  std::stringstream inhalt;
  inhalt << ein.rdbuf();
  return inhalt.str();
}

struct Testordner {
  QTemporaryDir tmp;
  std::filesystem::path wurzel{tmp.path().toStdString()};
  // A folder below the temp folder, created, with a trailing "/".
  std::string ordner(const std::string& name) const {
    std::filesystem::create_directories(wurzel / name);
    return (wurzel / name).string() + "/";
  }
};

}  // namespace varnelo::test
