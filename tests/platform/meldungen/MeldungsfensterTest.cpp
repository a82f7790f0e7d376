// A program that links the message boxes shows its messages in them without installing
// anything: the icon, the title, the text and the buttons as the user sees them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/meldungsdienst/Meldungsdienst.h"

namespace varnelo::test {
namespace {

struct Gezeigt {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString titel, text;
  QStringList knoepfe;
};

// Runs `zeigen`; the box it shows is read and answered with the button named `druecken`
// (Escape when empty) as soon as its event loop runs.
Gezeigt beantworte(const QString& druecken, const std::function<void()>& zeigen) {
  Gezeigt gezeigt;
  QObject waehrendDesZeigens;  // a box that never shows leaves no answer behind
  QTimer::singleShot(0, &waehrendDesZeigens, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    gezeigt.icon = box->icon();
    gezeigt.titel = box->windowTitle();
    gezeigt.text = box->text();
    QAbstractButton* knopf = nullptr;
    for (QAbstractButton* b : box->buttons()) {
      gezeigt.knoepfe << b->text();
      if (b->text() == druecken) knopf = b;
    }
    if (druecken.isEmpty()) {
      box->reject();
      return;
    }
    ASSERT_NE(knopf, nullptr) << druecken.toStdString();
    knopf->click();
  });
  zeigen();
  return gezeigt;
}

TEST(Meldungsfenster, NachrichtenErscheinenAlsMeldungsfenster) {
  const QString titel = QStringLiteral("Hinweis");
  Gezeigt g =
      beantworte(QStringLiteral("OK"), [&] { platform::meldungen().hinweis(QStringLiteral("Gespeichert."), titel); });
  EXPECT_EQ(g.icon, QMessageBox::Information);
  EXPECT_EQ(g.titel, titel);
  EXPECT_EQ(g.text, QStringLiteral("Gespeichert."));

  bool ja = false;
  g = beantworte(QStringLiteral("&Ja"),
                 [&] { ja = platform::meldungen().frage(QStringLiteral("Speichern ?"), titel); });
  EXPECT_TRUE(ja);
  EXPECT_EQ(g.knoepfe.size(), 2);
  EXPECT_TRUE(g.knoepfe.contains(QStringLiteral("&Nein")));

  g = beantworte(QStringLiteral("OK"),
                 [&] { platform::meldungen().fehler(QStringLiteral("file is not a database"), titel); });
  EXPECT_EQ(g.icon, QMessageBox::Warning);

  int knopf = -1;
  const QStringList knoepfe{QStringLiteral("&Überschreiben"), QStringLiteral("&Andere Fassung öffnen"),
                            QStringLiteral("Abbrechen")};
  g = beantworte(knoepfe[1],
                 [&] { knopf = platform::meldungen().auswahl(QStringLiteral("Geändert"), titel, knoepfe); });
  EXPECT_EQ(knopf, 1);
  g = beantworte({}, [&] { knopf = platform::meldungen().auswahl(QStringLiteral("Geändert"), titel, knoepfe); });
  EXPECT_EQ(knopf, 2) << "Escape changes nothing";

  // Return as well: the default button is the one that changes nothing, never "Überschreiben".
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Abbrechen"));
    QTest::keyClick(box, Qt::Key_Return);
  });
  knopf = platform::meldungen().auswahl(QStringLiteral("Geändert"), titel, knoepfe);
  EXPECT_EQ(knopf, 2) << "Return changes nothing";
}

}  // namespace
}  // namespace varnelo::test
