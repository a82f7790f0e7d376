// The About box.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "app/dialoge/CInfo.h"

namespace varnelo::test {
namespace {

// Builds the About box with a given title, checks its icon, labels and version, and closes it with
// its button.
TEST(CInfo, ZeigtSymbolTitelUndDateiversion) {
  QPixmap bild(32, 32);
  bild.fill(Qt::blue);
  // The icon is set before the box is built and cleared at the end, because it applies to the
  // whole application.
  QApplication::setWindowIcon(QIcon(bild));
  app::CInfo info(QStringLiteral("Varnelo Classic für Ordnerrücken"));
  EXPECT_EQ(info.windowTitle(), "Info");
  EXPECT_EQ(info.findChild<QLabel*>("308")->text(), "Varnelo Classic für Ordnerrücken");
  EXPECT_EQ(info.findChild<QLabel*>("310")->text(), "Version");
  EXPECT_EQ(info.findChild<QLabel*>("409")->text(), VARNELO_VERSION);
  EXPECT_FALSE(info.findChild<QLabel*>("Symbol")->pixmap().isNull());
  info.show();
  info.findChild<QPushButton*>("1")->click();
  EXPECT_EQ(info.result(), QDialog::Accepted);
  QApplication::setWindowIcon(QIcon());
}

}  // namespace
}  // namespace varnelo::test
