// A workstation of the archive load tests, as a process of its own. Modes:
//   schreiben DATEN FORMAT NAME RUNDEN  every round a new sheet: all labels typed, stored,
//                                       typed over, stored again (computer folder NAME)
//   loeschen ARCHIV ANZAHL              deletes ANZAHL rows whose Text_1 starts with "Opfer"
//   endlos DATEN FORMAT NAME            stores the whole sheet again and again with a new
//                                       generation in every field; prints "gespeichert G"
//   mitLesern DATEN FORMAT NAME RUNDEN  as schreiben, while eight threads read the archive as
//                                       the archive list does; any error ends it with exit 1
//   haelt NUMMER                        takes the lock of archive NUMMER on the server as a store
//                                       does, prints "haelt" and waits inside the transaction (the
//                                       test stops it there)
// A store that finds the file taken by a delete is tried again, as a user would.
// With VARNELO_ARCHIVLAST_SERVER set (a connection string) the archive lives on that server.
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <pqxx/pqxx>
#include <string>
#include <thread>
#include <vector>

#include "editor/model/Anwendungszustand.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Datenbank.h"
#include "storage/Datenbankfehler.h"
#include "storage/Serverschema.h"
#include "storage/Serververbindung.h"

namespace {

using namespace varnelo;

// The state of this workstation, as a program of its own keeps one.
editor::Anwendungszustand& zustand() {
  static editor::Anwendungszustand z;
  return z;
}

std::unique_ptr<varnelo::editor::CKelvoDoc> neuerBogen(const std::string& format) {
  varnelo::editor::Oeffnungsauftrag& auftrag = zustand().auftrag;
  auftrag.zuruecksetzen();
  auftrag.anzahl = 0;
  auftrag.formatDatei = format;
  auto d = std::make_unique<varnelo::editor::CKelvoDoc>();
  d->aufbauen(zustand().auftrag, zustand());
  return d;
}

void fuelle(editor::CKelvoDoc& d, const std::string& vorne, const std::string& hinten) {
  for (int i = 0; i < d.aufkleberAnzahl(); ++i)
    for (int j = 0; j < d.Aufkleber[i].FeldAnzahl; ++j)
      d.Aufkleber[i].Felder[j].Text = vorne + "-S" + std::to_string(i) + "-F" + std::to_string(j) + hinten;
}

void speichernBisEsGeht(editor::CKelvoDoc& d) {
  for (;;) {
    try {
      d.speichern(false);
      return;
    } catch (const storage::Datenbankfehler&) {
      usleep(1000);
    }
  }
}

void archivort(const std::string& daten) {
  if (const char* server = std::getenv("VARNELO_ARCHIVLAST_SERVER")) storage::setzeArchivserver(daten, server);
}

void arbeitsplatz(const std::string& daten, const std::string& name) {
  archivort(daten);
  varnelo::editor::Anwendungszustand& app = zustand();
  app.datenVerzeichnis = daten;
  app.computerOrdner = name + "/";
  std::filesystem::create_directories(daten + name);
}

int schreiben(const std::string& format, const std::string& name, int runden) {
  for (int r = 0; r < runden; ++r) {
    auto d = neuerBogen(format);
    const std::string vorne = name + "-R" + std::to_string(r);
    fuelle(*d, vorne, "-v1");
    speichernBisEsGeht(*d);
    usleep(10000);  // typing over the labels, while others delete rows in front of them
    fuelle(*d, vorne, "-v2");
    speichernBisEsGeht(*d);
    usleep(10000);
  }
  return 0;
}

int mitLesern(const std::string& format, const std::string& name, int runden) {
  std::atomic<bool> fertig{false}, fehler{false};
  auto melde = [&](const std::exception& f) {
    std::cerr << name << ": " << f.what() << std::endl;
    fehler = true;
  };
  const std::string archiv = editor::archivPfad(format);
  std::vector<std::thread> leser;
  for (int n = 0; n < 8; ++n)
    leser.emplace_back([&] {
      while (!fertig && !fehler) try {
          storage::archivablage(archiv).leseArchivzeilen(archiv, 1);
          usleep(5000);
        } catch (const storage::Datenbankfehler& f) {
          melde(f);
        }
    });
  try {
    for (int r = 0; r < runden && !fehler; ++r) {
      auto d = neuerBogen(format);
      fuelle(*d, name + "-R" + std::to_string(r), "-v1");
      d->speichern(false);
    }
  } catch (const storage::Datenbankfehler& f) {
    melde(f);
  }
  fertig = true;
  for (std::thread& t : leser) t.join();
  return fehler ? 1 : 0;
}

int haelt(int nummer) {
  const char* server = std::getenv("VARNELO_ARCHIVLAST_SERVER");
  if (!server) return 2;
  try {
    storage::mitServer(server, [&](pqxx::connection_base& c) {
      pqxx::work t(c);
      storage::sperreArchiv(t, nummer);
      std::cout << "haelt" << std::endl;
      for (;;) pause();
    });
  } catch (const storage::Datenbankfehler& f) {
    std::cerr << f.what() << std::endl;
  }
  return 1;
}

int loeschen(const std::string& archiv, int anzahl) {
  while (anzahl > 0) {
    try {
      std::vector<std::string> texte;
      for (auto& z : storage::archivablage(archiv).leseArchivzeilen(archiv, 1))
        texte.push_back(std::move(z.felder[0].text));
      int position = -1;
      for (std::size_t p = 0; p < texte.size(); ++p)
        if (texte[p].rfind("Opfer", 0) == 0) {
          position = static_cast<int>(p);
          break;
        }
      if (position < 0) return 1;
      // Only this process deletes, and appends go behind: the position still names the row.
      if (storage::archivablage(archiv).loescheGespeicherteZeile(archiv, position)) --anzahl;
      usleep(2000);  // deletes spread over the time the others store
    } catch (const storage::Datenbankfehler&) {
      usleep(500);
    }
  }
  return 0;
}

int endlos(const std::string& format) {
  auto d = neuerBogen(format);
  for (long generation = 0;; ++generation) {
    fuelle(*d, "G" + std::to_string(generation), "");
    speichernBisEsGeht(*d);
    std::cout << "gespeichert " << generation << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string art = argc > 1 ? argv[1] : "";
  if (art == "schreiben" && argc == 6) {
    arbeitsplatz(argv[2], argv[4]);
    return schreiben(argv[3], argv[4], std::stoi(argv[5]));
  }
  if (art == "mitLesern" && argc == 6) {
    arbeitsplatz(argv[2], argv[4]);
    return mitLesern(argv[3], argv[4], std::stoi(argv[5]));
  }
  if (art == "haelt" && argc == 3) return haelt(std::stoi(argv[2]));
  if (art == "loeschen" && argc == 4) {
    archivort(std::filesystem::path(argv[2]).parent_path().string());
    return loeschen(argv[2], std::stoi(argv[3]));
  }
  if (art == "endlos" && argc == 5) {
    arbeitsplatz(argv[2], argv[4]);
    return endlos(argv[3]);
  }
  std::cerr << "Aufruf: schreiben|loeschen|endlos ..." << std::endl;
  return 2;
}
