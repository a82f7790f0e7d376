// GoogleTest main with the label program's own Qt application (engine errors that reach the
// event loop are shown, not fatal), headless by default.
#include <gtest/gtest.h>

#include "Anwendung.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  varnelo::app::Anwendung app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
