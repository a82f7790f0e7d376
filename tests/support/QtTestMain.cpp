// GoogleTest main for tests that need a QApplication (headless by default).
#include <gtest/gtest.h>
#include <QApplication>

#include "controls/Bildschirmpassung.h"
#include "controls/Kombizugang.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  varnelo::controls::meldeKombizugangAn();
  varnelo::controls::passeFensterImmerAn();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
