// Every window and dialog of the program on small and scaled screens: 1366 x 768 and
// 1920 x 1080 at scales 1, 1.5 and 2 (a 1366 x 768 screen at scale 2 leaves 683 x 384). Each
// case runs this test program again on a headless screen of that size; the child opens every
// dialog and tells what does not fit.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTemporaryDir>

#include "CMainFrame.h"
#include "Dialogbefehle.h"
#include "Programmtest.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CKelvoView.h"

namespace varnelo::test {
namespace {

namespace b = editor::befehl;
constexpr const char* kindVariable = "VARNELO_BILDSCHIRM_KIND";

// What of the window lies off its screen or out of reach: the window beyond the free area,
// a control beyond the window that no scroll area brings into view.
QStringList passtNicht(QWidget* fenster) {
  QStringList fehler;
  const QRect frei = fenster->screen()->availableGeometry();
  const int titel = fenster->style()->pixelMetric(QStyle::PM_TitleBarHeight);
  // From the window's place, its size and the room of the title bar the window manager adds
  // (the thin border around it may lie beyond the screen's edge, as for a maximised window).
  const QRect mitTitel(fenster->pos(), fenster->size() + QSize(0, titel));
  const QString wer = fenster->windowTitle();
  if (!frei.contains(mitTitel))
    fehler << QStringLiteral("%1: %2x%3 bei (%4,%5) mit Titel auf %6x%7 bei (%8,%9)")
                  .arg(wer)
                  .arg(mitTitel.width())
                  .arg(mitTitel.height())
                  .arg(mitTitel.x())
                  .arg(mitTitel.y())
                  .arg(frei.width())
                  .arg(frei.height())
                  .arg(frei.x())
                  .arg(frei.y());
  for (QWidget* w : fenster->findChildren<QWidget*>()) {
    const bool bedienelement = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                               qobject_cast<QComboBox*>(w) ||
                               (qobject_cast<QAbstractItemView*>(w) && !w->inherits("QHeaderView"));
    if (!bedienelement || !w->isVisible() || w->window() != fenster) continue;
    bool rollbar = false;
    for (QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
      if (qobject_cast<QScrollArea*>(p) || qobject_cast<QAbstractItemView*>(p)) rollbar = true;
    if (rollbar) continue;
    const QRect lage(w->mapTo(fenster, QPoint(0, 0)), w->size());
    if (!fenster->rect().contains(lage))
      fehler << QStringLiteral("%1: %2 %3 abgeschnitten")
                    .arg(wer, QLatin1String(w->metaObject()->className()), w->objectName());
  }
  return fehler;
}

class Bildschirmkind : public Befehle {
 protected:
  void SetUp() override {
    if (!qEnvironmentVariableIsSet(kindVariable)) GTEST_SKIP() << "runs inside Bildschirm.*";
    Befehle::SetUp();
  }
};

// The child: opens what the main window opens and prints each fault on a line of its own.
TEST_F(Bildschirmkind, AllesPasst) {
  QStringList fehler = passtNicht(&f());
  // The print preview opens from the sheet as a dialog too.
  std::vector<int> befehle = dialogbefehle();
  befehle.push_back(b::Seitenansicht);
  for (int nummer : befehle) {
    for (int i = 0; i < 20; ++i) meldungen.antworten.push_back(false);
    if (editor::CKelvoView* ansicht = f().aktiveAnsicht()) ansicht->waehle(0, 0);
    beiDialog([&](QWidget* dialog) {
      printf("GESEHEN: %s\n", qPrintable(dialog->windowTitle()));
      fehler << passtNicht(dialog);
      static_cast<QDialog*>(dialog)->reject();
    });
    f().befehl(nummer);
    keineDialogeMehr();
    meldungen.antworten.clear();
  }
  f().befehl(b::HilfeInhalt);
  if (platform::Hilfefenster* hilfe = platform::Hilfefenster::instanz()) fehler << passtNicht(hilfe);
  for (const QString& f : fehler) printf("PASST NICHT: %s\n", qPrintable(f));
}

// The parent: one case a screen.
TEST(Bildschirm, FensterUndDialogePassenBeiJederSkalierung) {
  struct Fall {
    int breite, hoehe;
    const char* skalierung;
  };
  const Fall faelle[] = {{1366, 768, "1"},  {1366, 768, "1.5"},  {1366, 768, "2"},
                         {1920, 1080, "1"}, {1920, 1080, "1.5"}, {1920, 1080, "2"}};
  QTemporaryDir ordner;
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(testing::Message() << fall.breite << "x" << fall.hoehe << " Skalierung " << fall.skalierung);
    const QString schirm = ordner.filePath(QStringLiteral("schirm%1x%2.json").arg(fall.breite).arg(fall.hoehe));
    QFile datei(schirm);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QStringLiteral("{\"screens\":[{\"name\":\"Schirm\",\"x\":0,\"y\":0,\"width\":%1,\"height\":%2,"
                               "\"logicalDpi\":96,\"logicalBpi\":96,\"dpr\":1}]}")
                    .arg(fall.breite)
                    .arg(fall.hoehe)
                    .toUtf8());
    datei.close();
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + schirm);
    umgebung.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(fall.skalierung));
    umgebung.insert(QLatin1String(kindVariable), QStringLiteral("1"));
    kind.setProcessEnvironment(umgebung);
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=Bildschirmkind.AllesPasst")});
    ASSERT_TRUE(kind.waitForFinished(120000));
    const QString ausgabe = QString::fromUtf8(kind.readAllStandardOutput());
    EXPECT_EQ(kind.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("[  PASSED  ] 1 test"))) << ausgabe.toStdString();
    QStringList fehler;
    int gesehen = 0;
    for (const QString& zeile : ausgabe.split(QLatin1Char('\n'))) {
      if (zeile.startsWith(QStringLiteral("PASST NICHT: "))) fehler << zeile.mid(13);
      if (zeile.startsWith(QStringLiteral("GESEHEN: "))) ++gesehen;
    }
    // Every command's dialog, and the print preview.
    EXPECT_EQ(gesehen, static_cast<int>(dialogbefehle().size()) + 1) << "every command's dialog was opened";
    EXPECT_EQ(fehler.join(QLatin1Char('\n')).toStdString(), "");
  }
}

}  // namespace
}  // namespace varnelo::test
