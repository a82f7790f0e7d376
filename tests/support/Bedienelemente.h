#pragma once
// Controls of a dialog found by their control number (their object name), as the tests drive
// them.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

namespace varnelo::test {

template <typename T>
T* control(QWidget& dialog, const char* nummer) {
  T* c = dialog.findChild<T*>(QString::fromLatin1(nummer));
  EXPECT_NE(c, nullptr) << nummer;
  return c;
}

}  // namespace varnelo::test
