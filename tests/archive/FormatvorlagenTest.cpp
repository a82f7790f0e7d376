// Format templates end to end on real files: creating the first template creates the type's
// template database, template documents edit and store their template row, the open dialog
// lists, opens and deletes, and a template pre-fills a new sheet.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

#include <QWidget>

#include "Archivdaten.h"
#include "app/zustand/Programmzustand.h"
#include "archive/dialoge/CFormatvorlage_neu.h"
#include "archive/dialoge/Formatvorlage_open.h"
#include "archive/model/Formatvorlagen.h"
#include "editor/ansicht/CNeu.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "tests/support/Bedienelemente.h"

namespace varnelo::test {

namespace tn = platform::textnummer;

namespace {

// Works on two types whose creation order fixes their rows in the dialogs: Breit is row 0 with ten
// labels of three fields, Schmal row 1 with four labels of two.
class Formatvorlagen : public Archivmarke {
 protected:
  void SetUp() override {
    Archivmarke::SetUp();
    breit_ = legeTypAn("Breit.mdb", "Breit", 10, 3);
    schmal_ = legeTypAn("Schmal.mdb", "Schmal", 4, 2);
  }
  // The callback the dialogs use to open a document. It builds the document from the order in the
  // application state, so a dialog must have filled that order before it calls. It captures the
  // fixture and must not outlive it.
  archive::Dokumenterzeugung erzeugung() {
    return [this](const QString& titel) {
      titel_.push_back(titel);
      auto d = std::make_unique<editor::CKelvoDoc>();
      d->aufbauen(app::anwendung().auftrag, app::anwendung());
      dokumente_.push_back(std::move(d));
    };
  }
  // Runs the real dialog once, through its own controls. A negative typ leaves the type list
  // untouched, which is how the missing selection is tested.
  void neueVorlage(int typ, const QString& name) {
    archive::CFormatvorlage_neu dialog(erzeugung());
    if (typ >= 0) control<QListWidget>(dialog, "1000")->setCurrentRow(typ);
    control<QLineEdit>(dialog, "1006")->setText(name);
    control<QPushButton>(dialog, "1")->click();
  }
  std::string breit_, schmal_;
  QStringList titel_;
  // Owns the opened documents, so a test can still edit and save them after the dialog is gone.
  std::vector<std::unique_ptr<editor::CKelvoDoc>> dokumente_;
};

TEST_F(Formatvorlagen, ErsteVorlageLegtDieVorlagendatenbankAnUndWirdBearbeitet) {
  // Creating a type does not create its template database; without this check the later one would
  // not prove that the dialog did.
  ASSERT_FALSE(platform::dateiExistiert(editor::vorlagenPfad(breit_)));
  neueVorlage(0, QStringLiteral("Jahresordner"));
  ASSERT_TRUE(platform::dateiExistiert(editor::vorlagenPfad(breit_)));
  EXPECT_EQ(titel_, QStringList{QStringLiteral("Formatvorlage:Jahresordner")});
  ASSERT_EQ(dokumente_.size(), 1u);
  editor::CKelvoDoc& d = *dokumente_[0];
  EXPECT_EQ(d.aufkleberAnzahl(), 1) << "a template document has one label";
  EXPECT_EQ(d.Aufkleber[0].IstVorlage, 1);
  EXPECT_EQ(d.Aufkleber[0].FeldAnzahl, 3);
  // The document's archive path is the template database, which is why speichern writes there and
  // the type's archive stays empty.
  EXPECT_EQ(d.bogen().archivDatei, editor::vorlagenPfad(breit_));

  d.Aufkleber[0].Felder[0].Text = "Buchhaltung";
  d.Aufkleber[0].Felder[1].Typ = editor::FeldTyp::Jahreszahl;
  d.Aufkleber[0].Felder[1].Text = "2024";
  d.speichern(false);
  // The row already exists when the document opens, so saving has to overwrite it; an appended row
  // would make the count 2.
  EXPECT_EQ(zeilenAnzahl(editor::vorlagenPfad(breit_), "Inhalt_Feld"), 1) << "stored into its own row";
  EXPECT_EQ(zelle(editor::vorlagenPfad(breit_), "Inhalt_Feld", 0, "Text_1"), "Buchhaltung");
  EXPECT_EQ(zelle(editor::vorlagenPfad(breit_), "Inhalt_Feld", 0, "Aufkleber_Vorlage"), "Jahresordner");
  EXPECT_EQ(zeilenAnzahl(editor::archivPfad(breit_), "Inhalt_Feld"), 0) << "the archive is untouched";
}

TEST_F(Formatvorlagen, NeueVorlageMeldetFehlendeAngabenUndDoppelteNamen) {
  // The five calls give three messages and two templates: no type, no name, accepted, refused
  // because the name differs only in letter case, accepted for the other type.
  neueVorlage(-1, QStringLiteral("X"));
  neueVorlage(0, QString());
  neueVorlage(0, QStringLiteral("Jahresordner"));
  neueVorlage(0, QStringLiteral("JAHRESORDNER"));
  neueVorlage(1, QStringLiteral("Jahresordner"));
  EXPECT_EQ(meldungen_.texte,
            (QStringList{platform::zeichenkette(tn::FormatWaehlen), platform::zeichenkette(tn::NameAngeben),
                         platform::zeichenkette(tn::AndererName)}));
  EXPECT_EQ(titel_.size(), 2) << "the same name in another type is allowed";
  EXPECT_EQ(zeilenAnzahl(editor::vorlagenPfad(breit_), "Inhalt_Feld"), 1);
}

TEST_F(Formatvorlagen, OeffnenListetOeffnetUndLoescht) {
  neueVorlage(0, QStringLiteral("Jahresordner"));
  neueVorlage(0, QStringLiteral("Kunden"));
  neueVorlage(1, QStringLiteral("Jahresordner"));
  // Drops what creating the templates recorded, so the checks below see only what the open dialog
  // does.
  titel_.clear();
  dokumente_.clear();

  archive::Formatvorlage_open dialog(erzeugung());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Formatvorlage öffnen"));
  QTreeWidget* liste = dialog.liste();
  ASSERT_EQ(liste->topLevelItemCount(), 3);
  EXPECT_EQ(liste->headerItem()->text(0), QStringLiteral("Format"));
  EXPECT_EQ(liste->headerItem()->text(1), QStringLiteral("Name"));
  EXPECT_EQ(liste->topLevelItem(2)->text(0), QStringLiteral("Schmal"));

  dialog.show();
  // Without a selection OK only shows the message; the dialog stays usable and the steps below go
  // on with it.
  control<QPushButton>(dialog, "1")->click();
  EXPECT_EQ(meldungen_.texte, QStringList{platform::zeichenkette(tn::EintragInListeMarkieren)});
  control<QPushButton>(dialog, "4")->click();  // nothing selected: nothing happens
  EXPECT_EQ(liste->topLevelItemCount(), 3);

  // Deletes Jahresordner of Breit. Schmal has a template of the same name, so a deletion by name
  // alone would remove both and leave one row instead of two.
  liste->setCurrentItem(liste->topLevelItem(0));
  control<QPushButton>(dialog, "4")->click();
  ASSERT_EQ(liste->topLevelItemCount(), 2);
  EXPECT_EQ(liste->topLevelItem(0)->text(1), QStringLiteral("Kunden"));
  EXPECT_EQ(liste->topLevelItem(1)->text(0), QStringLiteral("Schmal")) << "other types keep theirs";

  liste->setCurrentItem(liste->topLevelItem(0));
  control<QPushButton>(dialog, "1")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(titel_, QStringList{QStringLiteral("Formatvorlage:Kunden")});
  ASSERT_EQ(dokumente_.size(), 1u);
  EXPECT_EQ(dokumente_[0]->Aufkleber[0].IstVorlage, 1);
  // ArchivNummer is the row in the template database. Kunden was created as row 1, and a number
  // remembered from before the deletion would no longer point at it.
  EXPECT_EQ(dokumente_[0]->Aufkleber[0].ArchivNummer, 0) << "Kunden moved to row 0";
}

TEST_F(Formatvorlagen, VorlageFuelltJedesSchildEinesNeuenBogensAlsNeueSchilder) {
  neueVorlage(0, QStringLiteral("Jahresordner"));
  // The document opened by neueVorlage is still bound to its template row, so the texts saved here
  // are what the new sheet must pick up.
  editor::CKelvoDoc& vorlage = *dokumente_[0];
  vorlage.Aufkleber[0].Felder[0].Text = "Buchhaltung";
  vorlage.Aufkleber[0].Felder[2].Text = "Schrank 3";
  vorlage.speichern(false);

  QStringList titel;
  std::unique_ptr<editor::CKelvoDoc> neu;
  // Uses its own callback instead of erzeugung(), which keeps the new sheet and its title apart
  // from the template document in dokumente_.
  editor::CNeu dialog([&](const QString& t) {
    titel << t;
    neu = std::make_unique<editor::CKelvoDoc>();
    neu->aufbauen(app::anwendung().auftrag, app::anwendung());
  });
  // The type has to be chosen before the template box is read, because the box offers the
  // templates of the selected type.
  control<QListWidget>(dialog, "1000")->setCurrentRow(0);
  auto* vorlagen = control<QComboBox>(dialog, "1003");
  ASSERT_EQ(vorlagen->count(), 1);
  EXPECT_EQ(vorlagen->currentText(), QStringLiteral("Jahresordner"));
  control<QCheckBox>(dialog, "1001")->click();
  control<QPushButton>(dialog, "1")->click();
  ASSERT_TRUE(neu);
  EXPECT_EQ(titel, QStringList{QStringLiteral("Breit")});
  ASSERT_EQ(neu->aufkleberAnzahl(), 10);
  // All ten labels get the texts but not the identity of the template: -1 means not stored yet,
  // and IstVorlage is 0, so they count as ordinary new labels.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(neu->Aufkleber[i].Felder[0].Text, "Buchhaltung") << i;
    EXPECT_EQ(neu->Aufkleber[i].Felder[2].Text, "Schrank 3") << i;
    EXPECT_EQ(neu->Aufkleber[i].ArchivNummer, -1) << i;
    EXPECT_EQ(neu->Aufkleber[i].IstVorlage, 0) << i;
  }
  neu->speichern(false);
  // Saving appends one archive row per label, and the template database keeps its single row.
  EXPECT_EQ(zeilenAnzahl(editor::archivPfad(breit_), "Inhalt_Feld"), 10);
  EXPECT_EQ(zeilenAnzahl(editor::vorlagenPfad(breit_), "Inhalt_Feld"), 1);
}

}  // namespace
}  // namespace varnelo::test
