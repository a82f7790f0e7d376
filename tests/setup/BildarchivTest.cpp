// Extraction of the picture archive: a real archive made with Info-ZIP "zip -P", archives
// with names that try to leave the folder (written with libzip, as Info-ZIP refuses to), and a
// wrong password.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>
#include <zip.h>

#include <QProcess>
#include <filesystem>

#include "platform/kern/Deinstallationsprotokoll.h"
#include "setup/kern/Bildarchiv.h"
#include "tests/setup/Setupumgebung.h"

namespace fs = std::filesystem;
using namespace varnelo;
using varnelo::test::ini;
using varnelo::test::leseDatei;
using varnelo::test::schreibeDatei;

namespace {

constexpr const char* passwort = "ZAR31MO64";

// An archive with the given entries, each encrypted with the password.
void schreibeArchiv(const std::string& pfad, const std::vector<std::pair<std::string, std::string>>& eintraege,
                    const char* kennwort = passwort) {
  int fehler = 0;
  zip_t* archiv = zip_open(pfad.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
  ASSERT_NE(archiv, nullptr);
  for (const auto& [name, inhalt] : eintraege) {
    // The last argument 0 leaves the buffer with the caller, and libzip reads it only in
    // zip_close; the strings in eintraege have to live until then.
    zip_source_t* quelle = zip_source_buffer(archiv, inhalt.data(), inhalt.size(), 0);
    const zip_int64_t index = zip_file_add(archiv, name.c_str(), quelle, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << name;
    // The traditional PKWARE method is also the one zip -P uses, so both kinds of archive take the
    // same path when unpacked.
    ASSERT_EQ(zip_file_set_encryption(archiv, static_cast<zip_uint64_t>(index), ZIP_EM_TRAD_PKWARE, kennwort), 0);
  }
  // The entries are written here, so errors in reading or encrypting them show only now.
  ASSERT_EQ(zip_close(archiv), 0);
}

std::time_t ortszeit(int jahr, int monat, int tag, int stunde, int minute, int sekunde) {
  std::tm t{};
  // tm counts years from 1900 and months from 0: May 2021 becomes 121 and 4. With tm_isdst at -1
  // mktime finds out itself whether summer time applies; a fixed 0 would be an hour off in summer.
  t.tm_year = jahr - 1900;
  t.tm_mon = monat - 1;
  t.tm_mday = tag;
  t.tm_hour = stunde;
  t.tm_min = minute;
  t.tm_sec = sekunde;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

}  // namespace

TEST(Bildarchiv, InfoZipArchivMitKennwortWirdMitOrdnernUndZeitenEntpackt) {
  test::Setupumgebung umgebung;
  const std::string quelle = umgebung.ordner.ordner("quelle");
  schreibeDatei(quelle + "a/b/Bild.bmp", "BM-Bilddaten");
  schreibeDatei(quelle + "a/Liste.txt", "Ä Ö Ü");
  // ZIP's basic time stamp holds local time in steps of two seconds, so an even second comes back
  // unrounded.
  const std::time_t zeit = ortszeit(2021, 5, 17, 13, 45, 20);
  utimbuf zeiten{zeit, zeit};
  ::utime((quelle + "a/b/Bild.bmp").c_str(), &zeiten);
  const std::string archiv = umgebung.ordner.ordner("medium") + "Bilder.zip";
  // Folder entry a/ first, then a/Liste.txt, then the picture two levels down without an
  // entry of its own for b/.
  QProcess zip;
  zip.setWorkingDirectory(QString::fromStdString(quelle));
  zip.start(QStringLiteral("zip"),
            {QStringLiteral("-q"), QStringLiteral("-P"), QString::fromLatin1(passwort), QString::fromStdString(archiv),
             QStringLiteral("a/"), QStringLiteral("a/Liste.txt"), QStringLiteral("a/b/Bild.bmp")});
  ASSERT_TRUE(zip.waitForFinished());
  ASSERT_EQ(zip.exitCode(), 0);

  const std::string ziel = umgebung.ordner.ordner("ziel/BILDER");
  varnelo::platform::Deinstallationsprotokoll protokoll(umgebung.windows() + "uinst32pxnsd.ini");
  // The result counts files, not the folder entry a/.
  EXPECT_EQ(setup::entpackeArchiv(archiv, ziel, passwort, protokoll), 2);

  EXPECT_EQ(leseDatei(ziel + "a/b/Bild.bmp"), "BM-Bilddaten");
  EXPECT_EQ(leseDatei(ziel + "a/Liste.txt"), "Ä Ö Ü");
  struct stat info {};
  ASSERT_EQ(::stat((ziel + "a/b/Bild.bmp").c_str(), &info), 0);
  EXPECT_EQ(info.st_mtime, zeit);

  const std::string log = protokoll.datei();
  // The log lists a/b although the archive has no entry for it, as the extraction had to create
  // it. Parents come before their subfolders, and names carry no trailing slash.
  EXPECT_EQ(ini(log, "Dir", "Anzahl"), "2");
  EXPECT_EQ(ini(log, "Dir", "1"), ziel + "a");
  EXPECT_EQ(ini(log, "Dir", "2"), ziel + "a/b");
  EXPECT_EQ(ini(log, "Datei", "Anzahl"), "2");
  EXPECT_EQ(ini(log, "Datei", "1"), ziel + "a/Liste.txt");
  EXPECT_EQ(ini(log, "Datei", "2"), ziel + "a/b/Bild.bmp");
}

TEST(Bildarchiv, EintraegeDieDenOrdnerVerlassenWerdenUebersprungen) {
  test::Setupumgebung umgebung;
  const std::string archiv = umgebung.ordner.ordner("medium") + "Bilder.zip";
  // Parent steps with both kinds of separator, one placed behind a folder, then an absolute path
  // and a drive letter. The harmless entry comes last: it is reached only if the others are
  // skipped without ending the extraction.
  schreibeArchiv(archiv, {{"../x", "böse"},
                          {"..\\y", "böse"},
                          {"a/../../z", "böse"},
                          {umgebung.pfad("absolut"), "böse"},
                          {"C:\\laufwerk", "böse"},
                          {"gut.txt", "gut"}});
  const std::string ziel = umgebung.ordner.ordner("ziel/BILDER");
  varnelo::platform::Deinstallationsprotokoll protokoll(umgebung.windows() + "uinst32pxnsd.ini");
  EXPECT_EQ(setup::entpackeArchiv(archiv, ziel, passwort, protokoll), 1);
  EXPECT_EQ(leseDatei(ziel + "gut.txt"), "gut");
  // From ziel/BILDER, ../x would land in ziel/x, and ..\y in ziel/y once the backslash is taken as
  // a separator.
  EXPECT_FALSE(fs::exists(umgebung.pfad("ziel/x")));
  EXPECT_FALSE(fs::exists(umgebung.pfad("ziel/y")));
  EXPECT_FALSE(fs::exists(umgebung.pfad("z")));
  EXPECT_FALSE(fs::exists(umgebung.pfad("absolut")));
  EXPECT_FALSE(fs::exists(ziel + "C:"));
  EXPECT_EQ(ini(protokoll.datei(), "Datei", "Anzahl"), "1");
}

TEST(Bildarchiv, FalschesKennwortHaeltBeimErstenEintragAn) {
  test::Setupumgebung umgebung;
  const std::string archiv = umgebung.ordner.ordner("medium") + "Bilder.zip";
  schreibeArchiv(archiv, {{"eins.bmp", std::string(5000, 'x')}, {"zwei.bmp", "zwei"}});
  const std::string ziel = umgebung.ordner.ordner("ziel/BILDER");
  varnelo::platform::Deinstallationsprotokoll protokoll(umgebung.windows() + "uinst32pxnsd.ini");
  // The result 0 says that no file was unpacked, and the second entry must not be tried after the
  // first has failed.
  EXPECT_EQ(setup::entpackeArchiv(archiv, ziel, "falsch", protokoll), 0);
  EXPECT_FALSE(fs::exists(ziel + "zwei.bmp"));
}

TEST(Bildarchiv, SichererEintragsPfad) {
  // std::nullopt means refused; otherwise pfad is the cleaned relative path with slashes, in which
  // "." steps vanish and a final slash stays. Two dots inside a longer name such as a..b pass,
  // whereas a/../x is refused although it would stay inside the folder. c:x counts as a drive path
  // even without a separator.
  struct Fall {
    const char* name;
    std::optional<std::string> pfad;
  } faelle[] = {
      {"bild.bmp", "bild.bmp"},
      {"a\\b\\c.bmp", "a/b/c.bmp"},
      {"a/./b/", "a/b/"},
      {"../x", std::nullopt},
      {"a/../x", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"\\\\server\\x", std::nullopt},
      {"C:\\x", std::nullopt},
      {"c:x", std::nullopt},
      {"", std::nullopt},
      {"..", std::nullopt},
      {"a..b/c", "a..b/c"},
  };
  for (const Fall& fall : faelle) EXPECT_EQ(setup::sichererEintragsPfad(fall.name), fall.pfad) << fall.name;
}
