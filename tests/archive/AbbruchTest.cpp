// After a crash: a list import killed (SIGKILL) in the middle of its store leaves the archive's
// rollback journal behind. Every command that only reads the archive must roll it back and go
// on, with the rows as they were before the import: the batch print, the open dialog's list,
// the reopen of a stored label and the year update's list.
#include <QProcess>
#include <QThread>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Archivdaten.h"
#include "archive/model/Archivliste.h"
#include "editor/model/Aufkleber.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "editor/model/Feldinhalt.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "tests/support/Dateien.h"

namespace varnelo::test {
namespace {

const std::string jahr = "2;0;0;;0; ";
const std::string text = "0;0;0;;0; ";

class NachAbbruch : public Archivmarke {
 protected:
  void SetUp() override {
    Archivmarke::SetUp();
    legeMarkenAn(pfad("Marken.mdb"), {{"Kestra", "Kestra\\", "Ordnerrücken von Kestra"}});
    format_ = legeTypAn("T.mdb", "Typ T", 4, 2);
    archiv_ = editor::archivPfad(format_);
    speichere(format_, {{{"Akten", "2005"}, {text, jahr}}, {{"Kasse", "2006"}, {text, jahr}}, {{"Steuer", "x"}}});
  }

  std::string journal() const { return archiv_ + "-journal"; }

  // Runs the real import of a long list and kills it once its store has begun writing.
  void toteImportMittenImSpeichern() {
    std::string liste;
    for (int i = 0; i < 200000; ++i) liste += "Neu " + std::to_string(i) + ";" + std::to_string(i) + "\n";
    schreibeDatei(pfad("lang.csv"), liste);
    QProcess p;
    p.start(QStringLiteral(VARNELO_PROGRAMM),
            {QStringLiteral("--import-liste"), QString::fromStdString(pfad("lang.csv")), QStringLiteral("--brand"),
             QStringLiteral("Kestra"), QStringLiteral("--type"), QStringLiteral("Typ T"), QStringLiteral("--data"),
             QString::fromStdString(verzeichnis_)});
    ASSERT_TRUE(p.waitForStarted());
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < ende && p.state() == QProcess::Running && !journalIstHeiss())
      QThread::usleep(100);
    p.kill();
    p.waitForFinished();
    ASSERT_EQ(p.exitStatus(), QProcess::CrashExit) << "the import ended before it could be killed";
    ASSERT_TRUE(journalIstHeiss());
  }

  // SQLite writes the journal's magic number once the journal is synced, just before it changes
  // the database file itself: from then on a kill leaves a journal that must be rolled back.
  bool journalIstHeiss() const {
    static const std::string magie("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    std::string kopf(8, '\0');
    std::ifstream(journal(), std::ios::binary).read(kopf.data(), 8);
    return kopf == magie;
  }

  std::string format_, archiv_;
};

TEST_F(NachAbbruch, JederLesendeBefehlRolltDasJournalZurueckUndLiest) {
  toteImportMittenImSpeichern();
  // The state the kill left, kept so that every reader meets it afresh.
  const std::string datei = leseDatei(archiv_), rest = leseDatei(journal());

  const archive::Markenablage ablage{ordner() + "Database.mdb", ordner()};
  struct Fall {
    const char* name;
    std::function<std::vector<std::string>()> lesen;  // the first field of each label it reads
  };
  const std::vector<Fall> faelle = {
      {"Stapeldruck",
       [&] {
         const std::string pdf = pfad("stapel.pdf");
         QProcess p;
         p.start(QStringLiteral(VARNELO_PROGRAMM),
                 {QStringLiteral("--print-pdf"), QString::fromStdString(pdf), QStringLiteral("--brand"),
                  QStringLiteral("Kestra"), QStringLiteral("--type"), QStringLiteral("Typ T"), QStringLiteral("--data"),
                  QString::fromStdString(verzeichnis_)});
         EXPECT_TRUE(p.waitForFinished(60000));
         EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
         QProcess leser;
         leser.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
         leser.waitForFinished();
         std::vector<std::string> woerter;
         for (const QByteArray& w : leser.readAllStandardOutput().simplified().split(' '))
           if (w == "Akten" || w == "Kasse" || w == "Steuer" || w.startsWith("Neu")) woerter.push_back(w.toStdString());
         return woerter;
       }},
      {"Schild aus Archiv öffnen",
       [&] {
         std::vector<std::string> texte;
         for (const archive::Listenzeile& z : archive::fuelleListe(ablage, {}, archive::Listenart::Oeffnen))
           texte.push_back(z.texte.at(0));
         return texte;
       }},
      {"Schild erneut laden",
       [&] {
         std::vector<std::string> texte;
         for (int position = 0; position < 3; ++position) {
           auto d = baueDokument(format_, {});
           editor::AufkleberEintrag a = d->Aufkleber[0];
           EXPECT_TRUE(editor::ladeAufkleberAusArchiv(a, archiv_, position));
           texte.push_back(a.Felder[0].Text);
         }
         return texte;
       }},
      {"Liste der Jahrgangsaktualisierung",
       [&] {
         std::vector<std::string> texte;
         for (const archive::Listenzeile& z : archive::fuelleListe(ablage, {}, archive::Listenart::Jahrgang))
           texte.push_back(z.texte.at(0));
         return texte;
       }},
  };
  const std::vector<std::vector<std::string>> erwartet = {
      {"Akten", "Kasse", "Steuer"}, {"Akten", "Kasse", "Steuer"}, {"Akten", "Kasse", "Steuer"}, {"Akten", "Kasse"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    schreibeDatei(archiv_, datei);
    schreibeDatei(journal(), rest);
    std::vector<std::string> gelesen;
    try {
      gelesen = f.lesen();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    EXPECT_EQ(gelesen, erwartet[static_cast<std::size_t>(&f - faelle.data())]);
    // Rolled back: the rows of the killed import are gone, and so is the journal.
    EXPECT_FALSE(std::filesystem::exists(journal()));
    EXPECT_EQ(storage::archivablage(archiv_).leseArchivzeilen(archiv_, 2).size(), 3u);
    EXPECT_TRUE(meldungen_.texte.isEmpty() && meldungen_.fehlerTexte.isEmpty())
        << meldungen_.fehlerTexte.join(u' ').toStdString();
  }
}

}  // namespace
}  // namespace varnelo::test
