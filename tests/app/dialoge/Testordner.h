#pragma once
// Temp folders with real files, and a way to answer the folder selection like a user.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace varnelo::test {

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

// Answers the next folder selection with `ordner` once it is open, as a user typing the
// folder into its name field; records the selection's title.
inline void waehleOrdnerImDialog(const QString& ordner, QString* titel = nullptr) {
  QTimer::singleShot(0, [ordner, titel] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no folder selection open";
      return;
    }
    if (titel) *titel = dialog->windowTitle();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) {
      ADD_FAILURE() << "folder selection without name field";
      dialog->reject();
      return;
    }
    name->setText(ordner);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept checks the folder
  });
}

inline void brichOrdnerwahlAb() {
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no folder selection open";
      return;
    }
    dialog->reject();
  });
}

}  // namespace varnelo::test
