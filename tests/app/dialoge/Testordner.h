#pragma once
// Answers to the folder selection, given as a user would give them.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include "tests/support/Testdateien.h"

namespace varnelo::test {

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
