// The masked numeric field driven through its keystrokes, headless: typing, the minus sign,
// the decimal point, overwriting a full part, the Delete key and pasting within the limits.
#include <gtest/gtest.h>
#include <QLocale>
#include <QTest>

#include "controls/Zahlenfeld.h"

namespace varnelo::controls {
namespace {

struct Tippfall {
  const char* maske;
  const char* vorher;
  int caret;
  const char* tasten;
  const char* nachher;
  int caretNachher;
  int hoechstens = 32767;  // the field's length limit, as the year dialog sets 4
};

std::ostream& operator<<(std::ostream& aus, const Tippfall& f) {
  return aus << f.maske << " '" << f.vorher << "'@" << f.caret << " + '" << f.tasten << "'";
}

class Tippen : public ::testing::TestWithParam<Tippfall> {};

TEST_P(Tippen, HaeltDieGrenzenDerMaske) {
  const Tippfall& f = GetParam();
  Zahlenfeld feld;
  feld.setzeMaske(QString::fromUtf8(f.maske));
  feld.setMaxLength(f.hoechstens);
  feld.setText(QString::fromUtf8(f.vorher));
  feld.setCursorPosition(f.caret);
  QTest::keyClicks(&feld, QString::fromUtf8(f.tasten));
  EXPECT_EQ(feld.text(), QString::fromUtf8(f.nachher));
  if (f.caretNachher >= 0) {
    EXPECT_EQ(feld.cursorPosition(), f.caretNachher);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Masken, Tippen,
    ::testing::Values(
        // the whole part is full and the caret stands behind it
        Tippfall{"##.#", "12.5", 2, "3", "12.5", 2},
        // point, one decimal, a second decimal refused at the end of the full decimal part
        Tippfall{"##.#", "1", 1, ".57", "1.5", 3},
        // a full whole part is overwritten from the caret
        Tippfall{"##.#", "12.5", 0, "9", "92.5", 1}, Tippfall{"##.#", "12.5", 0, "98", "98.5", 2},
        Tippfall{"##.#", "", 0, "123", "12", 2}, Tippfall{"##.#", "", 0, "-4.5", "-4.5", 4},
        // a second point only moves the caret behind the first; the digit then overwrites
        Tippfall{"##.#", "4.5", 0, ".7", "4.7", 3},
        // the sign is no digit: two digits stand behind it, and a digit typed in front of the
        // sign goes behind it
        Tippfall{"##.#", "", 0, "-12.5", "-12.5", 5}, Tippfall{"##.#", "-1.5", 0, "3", "-31.5", 2},
        Tippfall{"##.#", "-12.5", 0, "9", "-92.5", 2}, Tippfall{"##.#", "12.5", 2, "-", "-12.5", 3},
        Tippfall{"##.#", "12.5", 0, "-", "-12.5", 1}, Tippfall{"##.#", "2.5", 1, "-", "-2.5", 2},
        // a comma is the decimal point, shown as the mask's point; a second one moves the caret
        Tippfall{"##.#", "", 0, "1,5", "1.5", 3}, Tippfall{"##.#", "", 0, "-12,5", "-12.5", 5},
        Tippfall{"##.#", "4.5", 0, ",7", "4.7", 3}, Tippfall{"###.#", "", 0, "99,5", "99.5", 4},
        // letters and blanks are refused without changing anything
        Tippfall{"##.#", "12", 1, "a x", "12", 1},
        // a year: no decimal point or comma, no letters, nothing behind four digits
        Tippfall{"####", "2024", 4, ".,a5", "2024", 4}, Tippfall{"####", "2024", 0, "1", "1024", 1},
        // a minus sign anywhere puts the sign in front; a second one takes it away again
        Tippfall{"####", "202", 2, "-", "-202", 3}, Tippfall{"####", "202", 2, "--", "202", 2},
        // the year field's four characters leave a four-digit year no room for the sign
        Tippfall{"####", "2024", 2, "-", "2024", 2, 4}, Tippfall{"####", "202", 2, "-", "-202", 3, 4},
        // at the start of the number a minus on a minus changes nothing
        Tippfall{"####", "-202", 0, "-", "-202", 1},
        // group separators are set again after every digit
        Tippfall{"#,###", "", 0, "1234", "1,234", 5}, Tippfall{"DM ##.##", "DM ", 3, "7.25", "DM 7.25", 7}));

// Typing over a selection: the typed text takes the selection's place.
struct Auswahlfall {
  const char* maske;
  const char* vorher;
  int anfang, laenge;
  const char* tasten;
  const char* nachher;
};

TEST(Zahlenfeld, GetippterTextErsetztDieAuswahl) {
  for (const Auswahlfall& f :
       {Auswahlfall{"##.#", "3.0", 0, 3, "-1.5", "-1.5"}, Auswahlfall{"##.#", "12.5", 0, 4, "7", "7"},
        Auswahlfall{"##.#", "12.5", 1, 1, "7", "17.5"}, Auswahlfall{"##.#", "12.5", 0, 2, "-", "-.5"},
        Auswahlfall{"##.#", "12.5", 2, 2, ".", "12."}, Auswahlfall{"####", "2024", 0, 4, "1999", "1999"},
        // three whole digits would be left: refused, the text stays
        Auswahlfall{"##.#", "12.5", 2, 1, "3", "12.5"},
        // a refused character leaves the selection as it was
        Auswahlfall{"####", "2024", 0, 4, "a", "2024"}}) {
    Zahlenfeld feld;
    feld.setzeMaske(QString::fromUtf8(f.maske));
    feld.setText(QString::fromUtf8(f.vorher));
    feld.setSelection(f.anfang, f.laenge);
    QTest::keyClicks(&feld, QString::fromUtf8(f.tasten));
    EXPECT_EQ(feld.text(), QString::fromUtf8(f.nachher)) << f.vorher << " + " << f.tasten;
  }
}

TEST(Maske, ZerlegtStellenGruppeUndPraefix) {
  struct Fall {
    const char* maske;
    int ganz, nachkomma, gruppe;
    const char* praefix;
  };
  for (const Fall& f : {Fall{"##.#", 2, 1, 0, ""}, Fall{"####", 4, 0, 0, ""}, Fall{"#,###.##", 4, 2, 3, ""},
                        Fall{"DM ##.##", 2, 2, 0, "DM "}}) {
    Zahlenmaske m(Maskenzeichen{});
    m.setzeMaske(QString::fromUtf8(f.maske));
    EXPECT_EQ(m.ganzStellen(), f.ganz) << f.maske;
    EXPECT_EQ(m.nachkommaStellen(), f.nachkomma) << f.maske;
    EXPECT_EQ(m.gruppenGroesse(), f.gruppe) << f.maske;
    EXPECT_EQ(m.praefix(), QString::fromUtf8(f.praefix)) << f.maske;
    EXPECT_TRUE(m.negativErlaubt());
  }
  Zahlenmaske ohne(Maskenzeichen{});
  EXPECT_EQ(ohne.ganzStellen(), 9);
  EXPECT_EQ(ohne.nachkommaStellen(), 4);
  EXPECT_FALSE(ohne.negativErlaubt());
}

TEST(Maske, DeutscheLocaleBehaeltDenPunktDerMaske) {
  const QLocale vorher;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Zahlenfeld feld;
  feld.setzeMaske(QStringLiteral("##.#"));
  QLocale::setDefault(vorher);
  EXPECT_EQ(feld.maske().zeichen().punkt, u'.');
  EXPECT_EQ(feld.maske().zeichen().gruppe, u',') << "must differ from the decimal point";
  // The comma a German user types is the decimal point, whatever stands after it.
  QTest::keyClicks(&feld, QStringLiteral("4,5.5"));
  EXPECT_EQ(feld.text(), QStringLiteral("4.5"));
  EXPECT_DOUBLE_EQ(feld.wert(), 4.5);
}

TEST(Zahlenfeld, WertLiestDenLaengstenZahlanfang) {
  Zahlenfeld feld;
  feld.setzeMaske(QStringLiteral("##.#"));
  for (auto [text, wert] : {std::pair{"-4.5", -4.5}, {"", 0.0}, {"12.", 12.0}, {"-", 0.0}, {".5", 0.5}, {"1,5", 1.5}}) {
    feld.setText(QString::fromUtf8(text));
    EXPECT_DOUBLE_EQ(feld.wert(), wert) << text;
  }
}

TEST(Zahlenfeld, EinfuegenHaeltDieGrenzen) {
  Zahlenfeld feld;
  feld.setzeMaske(QStringLiteral("##.#"));
  struct Fall {
    const char* vorher;
    int caret;
    const char* eingefuegt;
    const char* nachher;
  };
  for (const Fall& f :
       {Fall{"", 0, "123.45", ""}, Fall{"", 0, "7.5", "7.5"}, Fall{"", 0, " 1 2 ", "12"}, Fall{"12.5", 0, "3", "12.5"},
        Fall{"", 0, "4a", ""}, Fall{"1", 1, ".25", "1"}, Fall{"", 0, "-123.5", ""}, Fall{"", 0, "-12.5", "-12.5"},
        Fall{"", 0, "1,5", "1.5"}, Fall{"", 0, "1,5.5", ""}}) {
    feld.setText(QString::fromUtf8(f.vorher));
    feld.setCursorPosition(f.caret);
    feld.insert(QString::fromUtf8(f.eingefuegt));  // the route of paste and drop
    EXPECT_EQ(feld.text(), QString::fromUtf8(f.nachher)) << f.eingefuegt;
  }
}

TEST(Zahlenfeld, LoeschtastenGehenAnDasEingabefeld) {
  Zahlenfeld feld;
  feld.setzeMaske(QStringLiteral("##.#"));
  feld.setText(QStringLiteral("12.5"));
  QTest::keyClick(&feld, Qt::Key_Backspace);
  EXPECT_EQ(feld.text(), QStringLiteral("12."));
  // Taking the point out would leave three whole digits: refused.
  feld.setText(QStringLiteral("12.5"));
  feld.setCursorPosition(3);
  QTest::keyClick(&feld, Qt::Key_Backspace);
  EXPECT_EQ(feld.text(), QStringLiteral("12.5"));
  feld.setCursorPosition(0);
  QTest::keyClick(&feld, Qt::Key_Delete);
  EXPECT_EQ(feld.text(), QStringLiteral("2.5"));
  feld.setCursorPosition(3);
  QTest::keyClick(&feld, Qt::Key_Delete);
  EXPECT_EQ(feld.text(), QStringLiteral("2.5"));
  EXPECT_EQ(feld.cursorPosition(), 3);
}

TEST(Zahlenfeld, EntfNimmtDasGruppenzeichenMitDerZifferDahinter) {
  Zahlenfeld feld;
  feld.setzeMaske(QStringLiteral("#,###"));
  feld.setText(QStringLiteral("1,234"));
  feld.setCursorPosition(1);
  QTest::keyClick(&feld, Qt::Key_Delete);
  EXPECT_EQ(feld.text(), QStringLiteral("134"));
  EXPECT_EQ(feld.cursorPosition(), 1);
}

TEST(Zahlenfeld, SchreibgeschuetztNimmtNichtsAn) {
  Zahlenfeld feld;
  feld.setzeMaske(QStringLiteral("####"));
  feld.setText(QStringLiteral("2024"));
  feld.setReadOnly(true);
  feld.setCursorPosition(0);
  QTest::keyClicks(&feld, QStringLiteral("-19"));
  EXPECT_EQ(feld.text(), QStringLiteral("2024"));
}

}  // namespace
}  // namespace varnelo::controls
