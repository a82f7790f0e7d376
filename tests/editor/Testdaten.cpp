/*
 * Writes real database files and fills the shared application state for the editor tests, then
 * builds documents and views on top of them. The format and its archive are created first, because
 * a document learns what to open only from the request in the application state, not from
 * arguments. Readers open the file anew on each call, so they check what was stored, not what a
 * view holds. The dialog helpers work through the event loop and have to be called before the
 * dialog opens.
 */
#include "Testdaten.h"

#include <sys/stat.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "editor/ansicht/CKelvoView.h"
#include "editor/model/Datenbankpfade.h"
#include "platform/gui/Schriftauswahl.h"
#include "platform/gui/Schriftdialog.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "storage/Archivablage.h"
#include "storage/Datenbank.h"
#include "storage/Passwort.h"

namespace varnelo::test {

void Datenordner::SetUp() {
  ASSERT_TRUE(ordner_.isValid());
  verzeichnis_ = ordner_.path().toStdString() + "/";
  editor::Anwendungszustand& z = editor::anwendung();
  // Assigning a fresh state drops what an earlier test left in this shared object, so it must come
  // before the fields set below.
  z = editor::Anwendungszustand{};
  z.datenVerzeichnis = verzeichnis_;
  z.computerOrdner = "";
  z.vorgaben.schrift.name = "DejaVu Sans";
  z.vorgaben.schrift.hoehe = -16;
  z.vorgaben.farbe = 255;
  z.vorgaben.ausrichtung = 1;
}

schildtyp::Bogenbeschreibung bogen(const std::string& datei, int aufkleber, int felder, int logos,
                                   const std::string& logoName) {
  schildtyp::Bogenbeschreibung b;
  b.pfad = datei;
  b.aufkleberAnzahl = aufkleber;
  b.bogenBreite = 210;
  b.bogenHoehe = 297;
  b.bogenName = "Testbogen " + std::to_string(aufkleber);
  b.felderJeAufkleber = felder;
  b.logosJeAufkleber = logos;
  // feldmitte and schildrand repeat these measures as plain numbers, so change them together.
  // Field j spans 2 + 6j to 7 + 6j mm down the label, so the fourth field ends exactly at its
  // lower edge, 25 mm.
  b.aufkleberX = 7.5;
  b.aufkleberY = 10;
  b.aufkleberW = 60;
  b.aufkleberH = 25;
  b.aufkleberSchrittX = -1;
  b.aufkleberSchrittY = 1;
  b.ecke = 3.4;
  b.feldX = 5;
  b.feldY = 2;
  b.feldW = 50;
  b.feldH = 5;
  b.feldSchrittY = 1;
  b.logoX = 1;
  b.logoY = 1;
  b.logoW = 3;
  b.logoH = 3;
  b.logoName = logoName;
  return b;
}

void legeTypMitArchivAn(const std::string& format, int aufkleber, int felder) {
  schildtyp::erstelleFormatdatenbank(bogen(format, aufkleber, felder));
  legeArchivAn(editor::archivPfad(format), felder);
}

void legeArchivAn(const std::string& datei, int felder) {
  storage::Datenbank::erstellen(datei, storage::datenbankPasswort());
  storage::Datenbank db(datei, storage::Oeffnungsmodus::Exklusiv);
  storage::erstelleInhaltstabelle(db, felder);
}

void legeKatalogAn(const std::string& datei, const std::vector<std::pair<std::string, std::string>>& typen) {
  storage::Datenbank::erstellen(datei, storage::datenbankPasswort());
  storage::Datenbank db(datei, storage::Oeffnungsmodus::Exklusiv);
  db.tabelleErstellen("Formate", {{"Name"}, {"Bezeichnung"}});
  storage::Ergebnismenge m = db.abfrage("Formate");
  for (const auto& [name, bezeichnung] : typen) {
    m.anhaengen();
    m.letzteZeile();
    m.schreiben("Name", name);
    m.schreiben("Bezeichnung", bezeichnung);
  }
}

void legeMarkenAn(const std::string& datei, const std::vector<std::vector<std::string>>& marken) {
  storage::Datenbank::erstellen(datei, storage::datenbankPasswort());
  storage::Datenbank db(datei, storage::Oeffnungsmodus::Exklusiv);
  db.tabelleErstellen("Marken", {{"Markenname"}, {"Verzeichnis"}, {"Text"}});
  storage::Ergebnismenge m = db.abfrage("Marken");
  for (const auto& zeile : marken) {
    m.anhaengen();
    m.letzteZeile();
    // A row with fewer than three entries throws std::out_of_range here, and further entries are
    // ignored.
    m.schreiben("Markenname", zeile.at(0));
    m.schreiben("Verzeichnis", zeile.at(1));
    m.schreiben("Text", zeile.at(2));
  }
}

// The file must already exist with its table Inhalt_Feld, as legeArchivAn creates it. The returned
// position can be passed to zelle.
int legeVorlageAn(const std::string& vorlagenDatei, const std::string& name) {
  storage::Datenbank db(vorlagenDatei, storage::Oeffnungsmodus::Exklusiv);
  storage::Ergebnismenge m = db.abfrage("Inhalt_Feld");
  m.anhaengen();
  m.letzteZeile();
  m.schreiben("Aufkleber_Vorlage", name);
  return m.position();
}

void legeDemobogenAn(const std::string& verzeichnis, const std::string& text, const storage::Feldattribute& attribute,
                     const std::string& schrift) {
  auto demo = bogen(verzeichnis + "Demostart.mdb", 2, 2);
  demo.bogenName = "KESTRA 1680 Breit kurz Karton";
  schildtyp::erstelleFormatdatenbank(demo);
  legeArchivAn(verzeichnis + "D_Demostart.mdb", 2);
  storage::archivablage(verzeichnis + "D_Demostart.mdb")
      .schreibeGespeichertesFeld(verzeichnis + "D_Demostart.mdb", 0, -1, text, attribute, schrift);
}

void legeKestratypAn(const std::string& verzeichnis) {
  // mkdir fails if the folder exists, so this works once per directory. A failed ASSERT leaves
  // only this function and the calling test runs on.
  ASSERT_EQ(mkdir((verzeichnis + "Kestra").c_str(), 0755), 0);
  // The name differs from the demo sheet's bogenName in case alone, so the two match only when
  // case is ignored.
  legeKatalogAn(verzeichnis + "Kestra/Database.mdb", {{"K 1680.mdb", "kestra 1680 breit kurz karton"}});
  schildtyp::erstelleFormatdatenbank(bogen(verzeichnis + "Kestra/K 1680.mdb", 2, 2));
}

int zeilenAnzahl(const std::string& datei, const std::string& tabelle) {
  storage::Datenbank db(datei, storage::Oeffnungsmodus::GeteiltLesen);
  return db.abfrage(tabelle, true).zeilenAnzahl();
}

std::string zelle(const std::string& datei, const std::string& tabelle, int position, const std::string& spalte) {
  storage::Datenbank db(datei, storage::Oeffnungsmodus::GeteiltLesen);
  storage::Ergebnismenge m = db.abfrage(tabelle, true);
  m.geheZuPosition(position);
  return m.lesen(spalte);
}

namespace {

// Positions {3, 5} give positionen[0] = 3, positionen[1] = 5 and anzahl = 2; an empty list gives
// anzahl = 0.
void setzeAuftrag(const std::string& format, const std::vector<int>& positionen) {
  editor::Oeffnungsauftrag& auftrag = editor::anwendung().auftrag;
  auftrag.zuruecksetzen();
  auftrag.formatDatei = format;
  for (std::size_t i = 0; i < positionen.size(); ++i) auftrag.positionen[i] = positionen[i];
  auftrag.anzahl = static_cast<int>(positionen.size());
}

}  // namespace

std::unique_ptr<editor::CKelvoDoc> baueDokument(const std::string& format, const std::vector<int>& positionen) {
  setzeAuftrag(format, positionen);
  auto dokument = std::make_unique<editor::CKelvoDoc>();
  dokument->aufbauen();
  return dokument;
}

std::unique_ptr<editor::CKelvoView> zeigeAnsicht(const std::string& format, const std::vector<int>& positionen) {
  setzeAuftrag(format, positionen);
  auto ansicht = std::make_unique<editor::CKelvoView>();
  // A frame would take pixels from the viewport, and 400 x 600 would no longer be its full size.
  ansicht->setFrameShape(QFrame::NoFrame);
  ansicht->resize(400, 600);
  ansicht->show();
  // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to return
  // the view.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(ansicht.get()));
  return ansicht;
}

QPoint feldmitte(const editor::CKelvoView& ansicht, int aufkleber, int feld) {
  const double s = ansicht.massstab();
  // Label 1, field 1 at 4 pixels per mm: x = 4 * (7 + 5 + 25) = 148, y = 4 * (10 + 26 + 2 + 6 +
  // 2.5) = 186. This holds only for the unchanged measures of bogen().
  return QPoint(int(s * 37), int(s * (10 + 26 * aufkleber + 2 + 6 * feld + 2.5)));
}

QPoint schildrand(const editor::CKelvoView& ansicht, int aufkleber) {
  const double s = ansicht.massstab();
  // 2 mm inside the label's left edge, while the fields begin at 5 mm; 20 mm down also clears the
  // logo box.
  return QPoint(int(s * 9), int(s * (10 + 26 * aufkleber + 20)));
}

void tippe(QWidget* ziel, const QString& text) {
  for (QChar c : text) {
    // The key code is 0, so the character travels only in the event's text, and a handler that
    // tests key() does not recognise it.
    QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(ziel, &taste);
  }
}

void waehleSerieImDialog(int zeile) {
  // The timer fires in the event loop of the modal dialog, which blocks the caller. If events run
  // before a dialog is open, the ASSERT fails.
  QTimer::singleShot(0, [zeile] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QListWidget*>(QStringLiteral("1019"))->setCurrentRow(zeile);
    dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
}

void waehleSchriftImDialog(const char* name, int punkte) {
  // The lambda keeps only the pointer, so the characters of name must live until the timer fires,
  // as a string literal does.
  QTimer::singleShot(0, [name, punkte] {
    auto* dialog = qobject_cast<platform::Schriftdialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QFont font(QString::fromUtf8(name));
    font.setPointSize(punkte);
    font.setBold(true);
    dialog->schriftauswahl()->setCurrentFont(font);
    dialog->accept();
  });
}

}  // namespace varnelo::test
