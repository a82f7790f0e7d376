#pragma once
// Temp folders with real files for one test, removed with it.
#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "tests/support/Dateien.h"

namespace varnelo::test {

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
