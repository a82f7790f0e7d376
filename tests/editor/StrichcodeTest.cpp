// Codes in fields on screen: the "Strichcode" dialog driven headless (choices, refusals with
// their messages, the live preview), the command of the view and its context menu, and the
// marker a code shows once its text can no longer be shown.
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "Testdaten.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CEditEx.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/ansicht/CStrichcode.h"
#include "editor/model/Datenbankpfade.h"
#include "editor/model/Strichcode.h"
#include "editor/zeichnung/Aufkleberzeichnung.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "tests/support/Zugaenglichkeit.h"

namespace varnelo::test {
namespace {

namespace b = editor::befehl;

class Strichcode : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    format_ = pfad("Codes.mdb");
    // Two labels of 60 x 45 mm with two fields of 50 x 20 mm: room for a readable code.
    schildtyp::Bogenbeschreibung beschreibung = bogen(format_, 2, 2);
    beschreibung.aufkleberH = 45;
    beschreibung.feldH = 20;
    schildtyp::erstelleFormatdatenbank(beschreibung);
    legeArchivAn(editor::archivPfad(format_), 2);
    ansicht_ = zeigeAnsicht(format_);
    ansicht_->erstAktualisierung();
  }
  // The next dialog that opens, once it is open.
  static void beimDialog(std::function<void(editor::CStrichcode*)> tun) {
    QTimer::singleShot(0, [tun] {
      auto* dialog = qobject_cast<editor::CStrichcode*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      tun(dialog);
      if (dialog->isVisible()) dialog->reject();
    });
  }
  editor::FeldEintrag& feld(int i, int j) { return ansicht_->dokument().Aufkleber[i].Felder[j]; }
  QPoint mitte(int i, int j) const {
    const double s = ansicht_->massstab();
    return QPoint(int(s * 30), int(s * (10 + 46 * i + 2 + 21 * j + 10)));
  }
  // The label as the screen draws it, at 8 pixels per mm.
  QImage bildschirm(int i) {
    const editor::AufkleberEintrag& a = ansicht_->dokument().Aufkleber[i];
    QImage bild(60 * 8, 45 * 8, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setBrush(Qt::white);
    maler.setBackground(Qt::white);
    editor::zeichneAufkleber(maler, a, i, 0, 0, 8);
    return bild;
  }
  // Pixels in the field's inner box (mm) of the colour.
  static int punkte(const QImage& bild, const editor::FeldEintrag& f, bool rot) {
    int n = 0;
    for (int y = (f.Y + 1) * 8; y < (f.Y + f.H - 1) * 8; ++y)
      for (int x = (f.X + 1) * 8; x < (f.X + f.W - 1) * 8; ++x) {
        const QColor c = bild.pixelColor(x, y);
        if (rot ? (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                : (c.red() < 60 && c.green() < 60 && c.blue() < 60))
          ++n;
      }
    return n;
  }
  static void waehleArt(QDialog* dialog, int art, int stufe = -1) {
    dialog->findChild<QComboBox*>(QStringLiteral("Codeart"))->setCurrentIndex(art);
    if (stufe >= 0) dialog->findChild<QComboBox*>(QStringLiteral("Fehlerkorrektur"))->setCurrentIndex(stufe);
  }

  std::string format_;
  std::unique_ptr<editor::CKelvoView> ansicht_;
};

// Each choice of the dialog, accepted with the kind it stores or refused with the message that
// says why; a refused choice leaves the dialog open and its preview shows the reason.
TEST_F(Strichcode, DialogNimmtGueltigeCodesUndWeistAndereMitGrundAb) {
  struct Fall {
    int art, stufe;
    std::string text;
    const char* code;  // nullptr: refused
    int meldung;
    QString einsetzen;
  };
  const Fall faelle[] = {
      {1, 2, "https://akten.example/17", "QR:M", 0, {}},
      {1, 0, "Ordner 17", "QR", 0, {}},
      {2, 0, "Akte 17", "DataMatrix", 0, {}},
      {3, 0, "AZ-2026-117", "Code128", 0, {}},
      {4, 0, "4006381333931", "EAN13", 0, {}},
      {0, 0, "Nur Buchstaben", "", 0, {}},
      {4, 0, "40063813339A", nullptr, 4301, {}},
      {4, 0, "400638", nullptr, 4301, {}},
      {4, 0, "4006381333932", nullptr, 4302, QStringLiteral("1")},
      {1, 4, std::string(1200, 'x'), nullptr, 4304, QStringLiteral("0,20")},
      {3, 0, std::string(60, 'A'), nullptr, 4304, QStringLiteral("0,19")},
      {3, 0, std::string(3000, '7'), nullptr, 4303, {}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.text.substr(0, 20));
    editor::FeldEintrag f = feld(0, 0);
    f.Text = fall.text;
    editor::CStrichcode dialog(f);
    waehleArt(&dialog, fall.art, fall.stufe);
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("Fehlerkorrektur"))->isEnabled(), fall.art == 1);
    const int vorher = meldungen_.texte.size();
    dialog.bestaetigen();
    if (fall.code) {
      EXPECT_EQ(dialog.result(), QDialog::Accepted);
      EXPECT_EQ(dialog.code(), fall.code);
      EXPECT_EQ(dialog.text(), fall.text);
      EXPECT_EQ(meldungen_.texte.size(), vorher);
      continue;
    }
    const QString erwartet = platform::zeichenkette(fall.meldung).replace(QStringLiteral("%s"), fall.einsetzen);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(meldungen_.texte.size(), vorher + 1);
    EXPECT_EQ(meldungen_.texte.last(), erwartet);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Codefehler"))->text(), erwartet);
  }
}

// A code that can be taken but whose modules come out under 0.33 mm is taken with a word in
// the dialog that phones may not read it; Return in the text presses OK, Shift+Return breaks
// the line.
TEST_F(Strichcode, DialogWarntVorKleinenModulenUndEingabeDruecktOk) {
  struct Fall {
    int w, h, art;
    const char* text;
    bool warnung;
  };
  // "Ordner 17" is a QR code of 21 + 8 modules: 8 mm of a 10 mm field give 0.28 mm each.
  for (const Fall& fall : {Fall{10, 10, 1, "Ordner 17", true}, Fall{14, 14, 1, "Ordner 17", false},
                           Fall{50, 20, 4, "4006381333931", false}, Fall{7, 7, 2, "Akte 17", true}}) {
    SCOPED_TRACE(fall.text);
    editor::FeldEintrag f = feld(0, 0);
    f.W = fall.w;
    f.H = fall.h;
    f.Text = fall.text;
    editor::CStrichcode dialog(f);
    waehleArt(&dialog, fall.art);
    const QString warnung = dialog.findChild<QLabel*>(QStringLiteral("Codewarnung"))->text();
    EXPECT_EQ(!warnung.isEmpty(), fall.warnung) << warnung.toStdString();
    if (fall.warnung) {
      EXPECT_TRUE(warnung.startsWith(platform::zeichenkette(4314).section(u'%', 0, 0))) << warnung.toStdString();
    }
    dialog.bestaetigen();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << "a warning does not refuse";
  }
  editor::CStrichcode dialog(feld(0, 0));
  dialog.show();
  auto* eingabe = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Codetext"));
  eingabe->setFocus();
  eingabe->setPlainText(QStringLiteral("Ordner"));
  eingabe->moveCursor(QTextCursor::End);
  QTest::keyClick(eingabe, Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(eingabe, QStringLiteral("17"));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(eingabe->toPlainText(), QStringLiteral("Ordner\n17"));
  QTest::keyClick(eingabe, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.text(), "Ordner\r\n17");
}

// A text from a list (LF) and the same text typed (CR LF) or from an old file (CR) carry one
// code.
TEST(Codetext, EineZeilenumbruchformImCode) {
  editor::FeldEintrag f;
  f.W = 50;
  f.H = 20;
  std::vector<QPainterPath> formen;
  for (const char* text : {"Ordner\n17\nKeller", "Ordner\r\n17\r\nKeller", "Ordner\r17\rKeller"}) {
    f.Text = text;
    EXPECT_EQ(editor::codetext(f), "Ordner\n17\nKeller");
    const editor::Codeergebnis e = editor::kodiere({editor::Codeart::QR, 'M'}, editor::codetext(f));
    ASSERT_TRUE(e.form);
    formen.push_back(e.form->flaechen);
  }
  EXPECT_EQ(formen[0], formen[1]);
  EXPECT_EQ(formen[0], formen[2]);
}

// A year field's text is its year: the dialog shows it and does not let it be edited, and its
// code carries the year as the field shows it.
TEST_F(Strichcode, JahresfeldTraegtSeinJahrImCode) {
  editor::FeldEintrag f = feld(0, 0);
  f.Typ = editor::FeldTyp::Jahreszahl;
  f.Text = "2026";
  f.JahrKurz = 1;
  editor::CStrichcode dialog(f);
  dialog.show();
  EXPECT_EQ(ohneKlarenNamen(&dialog), QStringList()) << "every control has a plain name";
  EXPECT_TRUE(dialog.findChild<QPlainTextEdit*>(QStringLiteral("Codetext"))->isReadOnly());
  waehleArt(&dialog, 3);
  EXPECT_EQ(editor::codetext(dialog.gewaehltesFeld()), "26");
  dialog.bestaetigen();
  EXPECT_EQ(dialog.code(), "Code128");
  EXPECT_EQ(dialog.text(), "2026");
}

// The command on the field being edited takes what was typed; through the context menu too.
// A code whose text is edited to something it cannot show is marked on screen.
TEST_F(Strichcode, BefehlUndKontextmenueGebenDemFeldSeinenCode) {
  ansicht_->klicke(mitte(0, 0));
  ASSERT_NE(ansicht_->editor(), nullptr);
  ansicht_->editor()->setzeText("4006381333931");
  beimDialog([](editor::CStrichcode* d) {
    waehleArt(d, 4);
    d->bestaetigen();
  });
  ansicht_->fuehreBefehlAus(b::Strichcode);
  EXPECT_EQ(feld(0, 0).Code, "EAN13");
  EXPECT_EQ(feld(0, 0).Text, "4006381333931");
  QImage bild = bildschirm(0);
  EXPECT_GT(punkte(bild, feld(0, 0), false), 2000) << "bars drawn";
  EXPECT_EQ(punkte(bild, feld(0, 0), true), 0);

  // Edited later to letters: no bars, a red marker instead.
  feld(0, 0).Text = "Akten";
  bild = bildschirm(0);
  EXPECT_GT(punkte(bild, feld(0, 0), true), 100);

  // The field's context menu offers the command at the field under the pointer.
  feld(1, 1).Text = "Ordner 5";
  QString angeboten;
  QTimer warten;
  QObject::connect(&warten, &QTimer::timeout, [&] {
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menue) return;
    warten.stop();
    angeboten = menue->actions().value(0)->text();
    beimDialog([](editor::CStrichcode* d) {
      waehleArt(d, 1, 4);
      d->bestaetigen();
    });
    menue->close();
    menue->actions().value(0)->trigger();
  });
  warten.start(5);
  QContextMenuEvent ereignis(QContextMenuEvent::Mouse, mitte(1, 1), ansicht_->viewport()->mapToGlobal(mitte(1, 1)));
  QApplication::sendEvent(ansicht_->viewport(), &ereignis);
  EXPECT_EQ(angeboten, QStringLiteral("&Strichcode..."));
  QApplication::processEvents();
  EXPECT_EQ(feld(1, 1).Code, "QR:H");
  EXPECT_EQ(feld(1, 1).Text, "Ordner 5");
  EXPECT_GT(punkte(bildschirm(1), feld(1, 1), false), 2000);
}

// While the field is being edited, the edit box's own context menu offers the command below
// the editing commands; what was typed goes into the code.
TEST_F(Strichcode, KontextmenueDesEingabefeldsBietetDenBefehl) {
  ansicht_->klicke(mitte(0, 1));
  ASSERT_NE(ansicht_->editor(), nullptr);
  ansicht_->editor()->setzeText("Ablage 3");
  QStringList angeboten;
  QTimer warten;
  QObject::connect(&warten, &QTimer::timeout, [&] {
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menue) return;
    warten.stop();
    for (QAction* a : menue->actions())
      if (!a->isSeparator()) angeboten << a->text();
    menue->actions().last()->trigger();
    menue->close();
  });
  warten.start(5);
  const QPoint innen(5, 5);
  QContextMenuEvent ereignis(QContextMenuEvent::Mouse, innen, ansicht_->editor()->mapToGlobal(innen));
  QApplication::sendEvent(ansicht_->editor()->viewport(), &ereignis);
  ASSERT_FALSE(angeboten.isEmpty());
  EXPECT_EQ(angeboten.last(), QStringLiteral("&Strichcode..."));
  EXPECT_EQ(feld(0, 1).Code, "") << "the command waits until the menu and its event are done";
  beimDialog([](editor::CStrichcode* d) {
    waehleArt(d, 2);
    d->bestaetigen();
  });
  QApplication::processEvents();
  EXPECT_EQ(feld(0, 1).Code, "DataMatrix");
  EXPECT_EQ(feld(0, 1).Text, "Ablage 3");
}

// On screen every module is the same whole number of pixels at the uneven scales a window
// gives (modules of 3 and 4 pixels side by side look ragged), and the code reads from the
// screen.
TEST_F(Strichcode, BildschirmcodeHatGleicheModuleUndWirdGelesen) {
  feld(0, 0).Text = "https://akten.example/ordner/2026-117";
  feld(0, 0).Code = "QR:M";
  for (double s : {3.13, 4.71, 6.37}) {
    SCOPED_TRACE(s);
    QImage bild(static_cast<int>(62 * s), static_cast<int>(47 * s), QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
      QPainter maler(&bild);
      maler.setBrush(Qt::white);
      maler.setBackground(Qt::white);
      editor::zeichneAufkleber(maler, ansicht_->dokument().Aufkleber[0], 0, 1, 1, s);
    }
    // The dark runs of a row inside the field's inner box.
    const editor::FeldEintrag& f = feld(0, 0);
    auto laeufe = [&](int y) {
      std::vector<int> laenge;
      bool dunkel = false;
      for (int x = static_cast<int>((1 + f.X + 1) * s) + 1; x < static_cast<int>((1 + f.X + f.W - 1) * s) - 1; ++x) {
        const bool d = qGray(bild.pixel(x, y)) < 128;
        if (d != dunkel || laenge.empty()) laenge.push_back(0);
        dunkel = d;
        ++laenge.back();
      }
      return laenge;
    };
    int oben = -1;
    for (int y = static_cast<int>((1 + f.Y + 1) * s) + 1; y < bild.height() && oben < 0; ++y)
      if (laeufe(y).size() > 1) oben = y;
    ASSERT_GE(oben, 0);
    // The finder pattern's top edge is 7 modules wide; through its middle it reads 1:1:3:1:1.
    const int modul = laeufe(oben)[1] / 7;
    ASSERT_GT(modul, 0);
    EXPECT_EQ(laeufe(oben)[1], 7 * modul);
    const std::vector<int> mitte = laeufe(oben + 3 * modul + modul / 2);
    ASSERT_GE(mitte.size(), 6u);
    EXPECT_EQ(std::vector<int>(mitte.begin() + 1, mitte.begin() + 6),
              (std::vector<int>{modul, modul, 3 * modul, modul, modul}));

    const QString datei = QString::fromStdString(pfad("schirm.png"));
    ASSERT_TRUE(bild.save(datei));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), datei});
    zbar.waitForFinished(-1);
    EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(),
              QStringLiteral("QR-Code:https://akten.example/ordner/2026-117"));
  }
}

TEST_F(Strichcode, OhneFeldUndAnGrafikfeldernEineMeldung) {
  ansicht_->fuehreBefehlAus(b::Strichcode);
  feld(0, 1).Typ = editor::FeldTyp::Bild;
  ansicht_->waehle(0, 1);
  ansicht_->fuehreBefehlAus(b::Strichcode);
  EXPECT_EQ(meldungen_.texte, (QStringList{platform::zeichenkette(1163), platform::zeichenkette(4313)}));
  EXPECT_EQ(feld(0, 1).Code, "");
}

}  // namespace
}  // namespace varnelo::test
