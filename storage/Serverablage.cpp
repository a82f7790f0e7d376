#include "storage/Serverablage.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <pqxx/pqxx>
#include <set>

#include "platform/kern/Pfade.h"
#include "platform/kern/Zahlen.h"
#include "storage/Archiv.h"
#include "storage/Schreibergebnis.h"
#include "storage/Serverschema.h"
#include "storage/Serververbindung.h"
#include "storage/Serverzeile.h"

namespace varnelo::storage {
namespace {

std::string sql(pqxx::connection_base& c, const std::string& text) { return serversql(c, text); }

std::string element(const std::vector<std::string>& werte, std::size_t j) {
  return j < werte.size() ? werte[j] : std::string();
}

std::vector<Rohfeld> rohinhalt(const Serverzeile& z, std::size_t anzahl) {
  std::vector<Rohfeld> roh(anzahl);
  for (std::size_t j = 0; j < anzahl; ++j) roh[j] = {element(z.texte, j), element(z.typen, j), element(z.schriften, j)};
  return roh;
}

void setze(std::vector<std::string>& werte, std::size_t j, const std::string& wert) {
  if (werte.size() <= j) werte.resize(j + 1);
  werte[j] = wert;
}

void schreibeZeile(pqxx::connection_base& c, pqxx::transaction_base& t, const Serverzeile& z) {
  t.exec_params(sql(c, "UPDATE {Inhalt_Feld} SET {Texte} = $2::text[], {Typen} = $3::text[], {Schriften} = $4::text[] "
                       "WHERE {Kennung} = $1"),
                z.kennung, textfeld(z.texte), textfeld(z.typen), textfeld(z.schriften));
}

// The rows one store writes over, read in one statement and written back in one: a store of a
// whole sheet would otherwise wait for two round trips per label. The store goes through its
// labels in order and each sees what the ones before it wrote, as if every write had gone to the
// server at once: a read of row contents from the server first sends what is still held back.
class Zeilenstapel {
 public:
  Zeilenstapel(pqxx::connection_base& c, pqxx::transaction_base& t, const Archivdaten& archiv,
               const std::vector<Archivzeile*>& zeilen)
      : c_(c), t_(t), archiv_(archiv) {
    std::vector<long long> kennungen;
    for (const Archivzeile* z : zeilen)
      if (z->position >= 0 && z->kennung != 0) kennungen.push_back(z->kennung);
    if (!kennungen.empty()) zeilen_ = zeilenDerKennungen(c, t, archiv, kennungen);
  }

  // The label's own row (locked for update), by its identity when known, else by its position.
  std::optional<Serverzeile> eigene(const Archivzeile& z) {
    if (z.position < 0) return std::nullopt;
    if (z.kennung != 0) {
      const auto it = zeilen_.find(z.kennung);
      if (it == zeilen_.end()) return std::nullopt;
      return it->second;
    }
    senden();
    return zeileAnPosition(c_, t_, archiv_, z.position, true);
  }

  void schreiben(Serverzeile z) {
    offen_.insert(z.kennung);
    const long long k = z.kennung;
    zeilen_.insert_or_assign(k, std::move(z));
  }

  // Sends the writes held back.
  void senden() {
    if (offen_.empty()) return;
    std::vector<std::string> kennungen, texte, typen, schriften;
    for (long long k : offen_) {
      const Serverzeile& z = zeilen_.at(k);
      kennungen.push_back(std::to_string(k));
      texte.push_back(textfeld(z.texte));
      typen.push_back(textfeld(z.typen));
      schriften.push_back(textfeld(z.schriften));
    }
    t_.exec_params(sql(c_, "UPDATE {Inhalt_Feld} SET {Texte} = u.te::text[], {Typen} = u.ty::text[], "
                           "{Schriften} = u.sc::text[] FROM unnest($1::bigint[], $2::text[], $3::text[], $4::text[]) "
                           "AS u(k, te, ty, sc) WHERE {Inhalt_Feld}.{Kennung} = u.k"),
                   textfeld(kennungen), textfeld(texte), textfeld(typen), textfeld(schriften));
    offen_.clear();
  }

 private:
  pqxx::connection_base& c_;
  pqxx::transaction_base& t_;
  const Archivdaten& archiv_;
  std::map<long long, Serverzeile> zeilen_;  // as the server holds them once the writes are sent
  std::set<long long> offen_;                // written here, not yet sent
};

Schreibergebnis schreibeEinen(pqxx::connection_base& c, pqxx::transaction_base& t, const Archivdaten& archiv,
                              Zeilenstapel& stapel, const Archivzeile& z) {
  Schreibergebnis e;
  e.stand = rohfelder(z.felder);
  const std::size_t n = e.stand.size();
  std::optional<Serverzeile> eigene = stapel.eigene(z);
  if (eigene && !z.stand.empty()) {
    std::vector<Rohfeld> jetzt = rohinhalt(*eigene, n);
    if (jetzt != z.stand) {
      e.kennung = eigene->kennung;
      e.konflikt = true;
      e.fremd = std::move(jetzt);
      return e;
    }
  }
  std::vector<std::string> texte, typen, schriften;
  for (const Rohfeld& f : e.stand) {
    texte.push_back(f.text);
    typen.push_back(f.attribute);
    schriften.push_back(f.schrift);
  }
  if (!eigene && z.hoechstensEinmal) {
    stapel.senden();
    const pqxx::result gleich = t.exec_params(
        sql(c, "SELECT {Kennung} FROM {Inhalt_Feld} WHERE {Archiv} = $1 AND "
               "{Texte}[1:$2] = $3::text[] AND {Typen}[1:$2] = $4::text[] AND {Schriften}[1:$2] = $5::text[] "
               "ORDER BY {Kennung} LIMIT 1"),
        archiv.nummer, static_cast<int>(n), textfeld(texte), textfeld(typen), textfeld(schriften));
    if (!gleich.empty()) {
      e.kennung = gleich[0][0].as<long long>();
      e.schonDa = true;
      return e;
    }
  }
  if (eigene) {
    for (std::size_t j = 0; j < n; ++j) {
      setze(eigene->texte, j, texte[j]);
      setze(eigene->typen, j, typen[j]);
      setze(eigene->schriften, j, schriften[j]);
    }
    e.kennung = eigene->kennung;
    stapel.schreiben(std::move(*eigene));
  } else {
    // Groups given before the label had a row go in with it.
    e.kennung = t.exec_params(sql(c, "INSERT INTO {Inhalt_Feld} ({Archiv}, {Texte}, {Typen}, {Schriften}, "
                                     "{Aufkleber_Gruppe}) VALUES ($1, $2::text[], $3::text[], $4::text[], $5) "
                                     "RETURNING {Kennung}"),
                              archiv.nummer, textfeld(texte), textfeld(typen), textfeld(schriften), z.gruppen)[0][0]
                    .as<long long>();
  }
  return e;
}

}  // namespace

Serverablage::Serverablage(std::string verbindung, std::string datenVerzeichnis)
    : verbindung_(std::move(verbindung)), datenVerzeichnis_(std::move(datenVerzeichnis)) {}

void Serverablage::setzeDatenVerzeichnis(const std::string& ordner) {
  std::lock_guard<std::mutex> g(sperre_);
  datenVerzeichnis_ = ordner;
}

std::string Serverablage::schluessel(const std::string& datei) const {
  std::string ordner;
  {
    std::lock_guard<std::mutex> g(sperre_);
    ordner = datenVerzeichnis_;
  }
  std::string s = archivschluessel(ordner, datei);
  if (s.empty()) throw Datenbankfehler("Die Datei \"" + datei + "\" gehört nicht zum Archiv auf dem Server.");
  return s;
}

bool Serverablage::archivVorhanden(const std::string& datei) {
  bool da = false;
  const std::string s = schluessel(datei);
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    pqxx::read_transaction t(c);
    da = findeArchiv(c, t, s).has_value();
  });
  return da;
}

void Serverablage::archivAnlegen(const std::string& datei, int feldAnzahl) {
  const std::string s = schluessel(datei);
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    pqxx::work t(c);
    legeArchivAn(c, t, s, feldAnzahl);
    abschliessen(t);
  });
}

void Serverablage::schreibeAufkleber(const std::string& datei, std::vector<Archivzeile*>& zeilen) {
  if (zeilen.empty()) return;
  const std::string s = schluessel(datei);
  std::vector<Schreibergebnis> ergebnisse;
  std::vector<int> positionen;
  const std::function<void(pqxx::connection_base&)> schreiben = [&](pqxx::connection_base& c) {
    ergebnisse.clear();
    positionen.clear();
    pqxx::work t(c);
    std::size_t felder = 0;
    for (const Archivzeile* z : zeilen) felder = std::max(felder, z->felder.size());
    const Archivdaten archiv = legeArchivAn(c, t, s, static_cast<int>(felder));
    sperreArchiv(t, archiv.nummer);
    Zeilenstapel stapel(c, t, archiv, zeilen);
    for (const Archivzeile* z : zeilen) ergebnisse.push_back(schreibeEinen(c, t, archiv, stapel, *z));
    stapel.senden();
    // Every position in one pass over the archive, once all rows are in place.
    std::vector<long long> kennungen;
    for (const Schreibergebnis& e : ergebnisse) kennungen.push_back(e.kennung);
    std::vector<std::string> texte;
    for (long long k : kennungen) texte.push_back(std::to_string(k));
    const pqxx::result r = t.exec_params(
        sql(c, "SELECT {Kennung}, p FROM (SELECT {Kennung}, row_number() OVER (ORDER BY {Kennung}) - 1 AS p FROM "
               "{Inhalt_Feld} WHERE {Archiv} = $1) s WHERE {Kennung} = ANY($2::bigint[])"),
        archiv.nummer, textfeld(texte));
    std::map<long long, int> stelle;
    for (const auto& z : r) stelle[z[0].as<long long>()] = z[1].as<int>();
    for (long long k : kennungen) positionen.push_back(stelle.at(k));
    abschliessen(t);
  };
  // Only what is committed may show in the labels.
  auto uebernehmen = [&] {
    for (std::size_t i = 0; i < ergebnisse.size(); ++i) {
      ergebnisse[i].position = positionen[i];
      uebernimm(*zeilen[i], std::move(ergebnisse[i]));
    }
  };
  try {
    mitServer(verbindung_, schreiben);
  } catch (const Ausgangunbekannt&) {
    // Perhaps committed: the labels learn the rows all the same. A later store then finds its
    // row by its identity and writes over it, or, when it was never committed, finds none and
    // adds the label: either way it is there once.
    if (positionen.size() == ergebnisse.size() && ergebnisse.size() == zeilen.size()) uebernehmen();
    throw;
  }
  uebernehmen();
}

long long Serverablage::haengeAufkleberAn(const std::string& datei, int feldAnzahl, const Aufkleberlauf& lauf) {
  const std::string s = schluessel(datei);
  long long anzahl = 0;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    anzahl = 0;
    pqxx::work t(c);
    const Archivdaten archiv = legeArchivAn(c, t, s, feldAnzahl);
    sperreArchiv(t, archiv.nummer);
    // Rows go to the server in batches, one statement each: a round trip per label would cost
    // more than the label. The batch keeps the order of the run (natural order = Kennung).
    constexpr std::size_t stapel = 500;
    std::vector<std::string> texte, typen, schriften, gruppen;
    const std::string einfuegen =
        sql(c, "INSERT INTO {Inhalt_Feld} ({Archiv}, {Texte}, {Typen}, {Schriften}, {Aufkleber_Gruppe}) "
               "SELECT $1, u.te::text[], u.ty::text[], u.sc::text[], u.gr FROM unnest($2::text[], $3::text[], "
               "$4::text[], $5::text[]) WITH ORDINALITY AS u(te, ty, sc, gr, nr) ORDER BY u.nr");
    auto senden = [&] {
      if (texte.empty()) return;
      t.exec_params(einfuegen, archiv.nummer, textfeld(texte), textfeld(typen), textfeld(schriften), textfeld(gruppen));
      texte.clear();
      typen.clear();
      schriften.clear();
      gruppen.clear();
    };
    std::vector<std::string> te, ty, sc;
    lauf([&](const Archivzeile& z) {
      te.clear();
      ty.clear();
      sc.clear();
      for (const GespeichertesFeld& f : z.felder) {
        Rohfeld r = rohfeld(f);
        te.push_back(std::move(r.text));
        ty.push_back(std::move(r.attribute));
        sc.push_back(std::move(r.schrift));
      }
      texte.push_back(textfeld(te));
      typen.push_back(textfeld(ty));
      schriften.push_back(textfeld(sc));
      gruppen.push_back(z.gruppen);
      ++anzahl;
      if (texte.size() >= stapel) senden();
    });
    senden();
    abschliessen(t);
  });
  return anzahl;
}

void Serverablage::entferneZeilen(const std::string& datei, std::vector<Archivzeile*>& zeilen) {
  if (zeilen.empty()) return;
  const std::string s = schluessel(datei);
  std::vector<std::optional<std::vector<Rohfeld>>> fremd;
  std::vector<int> positionen;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    fremd.assign(zeilen.size(), std::nullopt);
    positionen.assign(zeilen.size(), -1);
    pqxx::work t(c);
    const auto archiv = findeArchiv(c, t, s);
    if (!archiv) return;
    sperreArchiv(t, archiv->nummer);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      const Archivzeile& z = *zeilen[i];
      if (z.kennung == 0) continue;
      const auto jetzt = zeileDerKennung(c, t, *archiv, z.kennung);
      if (!jetzt) continue;
      std::vector<Rohfeld> inhalt = rohinhalt(*jetzt, z.stand.size());
      if (inhalt != z.stand) {
        fremd[i] = std::move(inhalt);
        continue;
      }
      t.exec_params(sql(c, "DELETE FROM {Inhalt_Feld} WHERE {Kennung} = $1"), z.kennung);
    }
    for (std::size_t i = 0; i < zeilen.size(); ++i)
      if (fremd[i]) positionen[i] = positionVon(c, t, archiv->nummer, zeilen[i]->kennung);
    abschliessen(t);
  });
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    Archivzeile& z = *zeilen[i];
    z.konflikt = fremd[i].has_value();
    if (!z.konflikt) {
      z.position = -1;
      z.kennung = 0;
      continue;
    }
    z.position = positionen[i];
    z.fremd = std::move(*fremd[i]);
  }
}

int Serverablage::positionDerKennung(const std::string& datei, long long kennung) {
  if (kennung == 0) return -1;
  const std::string s = schluessel(datei);
  int position = -1;
  liesAusArchiv(verbindung_, s, [&](pqxx::connection_base& c, pqxx::transaction_base& t, const Archivdaten& archiv) {
    const pqxx::result da = t.exec_params(sql(c, "SELECT 1 FROM {Inhalt_Feld} WHERE {Archiv} = $1 AND {Kennung} = $2"),
                                          archiv.nummer, kennung);
    if (!da.empty()) position = positionVon(c, t, archiv.nummer, kennung);
  });
  return position;
}

bool Serverablage::leseAufkleber(const std::string& datei, int position, int feldAnzahl, Archivzeile& aus,
                                 std::vector<bool>& gelesen) {
  const std::string s = schluessel(datei);
  gelesen.assign(static_cast<std::size_t>(std::max(feldAnzahl, 0)), false);
  std::optional<Serverzeile> zeile;
  int felder = 0;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    pqxx::read_transaction t(c);
    const auto archiv = vorhandenesArchiv(c, t, s);
    felder = archiv.felder;
    zeile = zeileAnPosition(c, t, archiv, position, false);
  });
  if (!zeile) return false;
  aus.position = position;
  aus.kennung = zeile->kennung;
  aus.felder.resize(gelesen.size());
  aus.stand = rohinhalt(*zeile, gelesen.size());
  for (std::size_t j = 0; j < gelesen.size(); ++j) {
    // A field the archive has no columns for stays as it is.
    if (static_cast<int>(j) >= felder) continue;
    GespeichertesFeld& feld = aus.felder[j];
    attributlisteLesen(element(zeile->typen, j), feld.attribute);
    feld.text = element(zeile->texte, j);
    feld.schriftliste = element(zeile->schriften, j);
    gelesen[j] = true;
  }
  return true;
}

int Serverablage::schreibeGespeichertesFeld(const std::string& datei, int feldIndex, int position,
                                            const std::string& text, const Feldattribute& attribute,
                                            const std::string& schriftliste) {
  const std::string s = schluessel(datei);
  int ergebnis = 0;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    pqxx::work t(c);
    const Archivdaten archiv = legeArchivAn(c, t, s, feldIndex + 1);
    sperreArchiv(t, archiv.nummer);
    Serverzeile z;
    if (position == -1) {
      z.kennung = t.exec_params(sql(c, "INSERT INTO {Inhalt_Feld} ({Archiv}) VALUES ($1) RETURNING {Kennung}"),
                                archiv.nummer)[0][0]
                      .as<long long>();
    } else {
      if (anzahlZeilen(c, t, archiv.nummer) == 0) return;
      auto gefunden = zeileAnPosition(c, t, archiv, position, true);
      if (!gefunden) throw keineZeile(datei);
      z = std::move(*gefunden);
    }
    const auto j = static_cast<std::size_t>(feldIndex);
    setze(z.typen, j, attributlisteSchreiben(attribute));
    setze(z.schriften, j, schriftliste);
    setze(z.texte, j, text);
    schreibeZeile(c, t, z);
    ergebnis = positionVon(c, t, archiv.nummer, z.kennung);
    abschliessen(t);
  });
  return ergebnis;
}

bool Serverablage::leseGespeichertesFeld(const std::string& datei, int position, int feldIndex,
                                         GespeichertesFeld& aus) {
  Archivzeile z;
  std::vector<bool> gelesen;
  const int felder = feldIndex + 1;
  const std::string s = schluessel(datei);
  bool leer = true;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    pqxx::read_transaction t(c);
    const auto archiv = findeArchiv(c, t, s);
    leer = !archiv || anzahlZeilen(c, t, archiv->nummer) == 0;
  });
  if (leer) return false;
  z.felder.resize(static_cast<std::size_t>(felder));
  z.felder[static_cast<std::size_t>(feldIndex)].attribute = aus.attribute;
  if (!leseAufkleber(datei, position, felder, z, gelesen)) throw keineZeile(datei);
  if (!gelesen[static_cast<std::size_t>(feldIndex)])
    throw Datenbankfehler("Dem Archiv \"" + s + "\" fehlt das Feld " + std::to_string(felder) + ".");
  aus = z.felder[static_cast<std::size_t>(feldIndex)];
  return true;
}

bool Serverablage::loescheGespeicherteZeile(const std::string& datei, int position) {
  return schreibeInZeile(verbindung_, datei, schluessel(datei), position,
                         [](pqxx::connection_base& c, pqxx::transaction_base& t, const Archivdaten&, Serverzeile& z) {
                           t.exec_params(sql(c, "DELETE FROM {Inhalt_Feld} WHERE {Kennung} = $1"), z.kennung);
                           return true;
                         });
}

int Serverablage::loescheGespeicherteKennung(const std::string& datei, long long kennung) {
  if (kennung == 0) return -1;
  const std::string s = schluessel(datei);
  int position = -1;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    position = -1;
    pqxx::work t(c);
    const auto archiv = findeArchiv(c, t, s);
    if (!archiv) return;
    // Under the archive's lock the position told to open documents is the one the row had.
    sperreArchiv(t, archiv->nummer);
    const pqxx::result weg =
        t.exec_params(sql(c, "DELETE FROM {Inhalt_Feld} WHERE {Archiv} = $1 AND {Kennung} = $2 RETURNING {Kennung}"),
                      archiv->nummer, kennung);
    if (weg.empty()) return;
    position = positionVon(c, t, archiv->nummer, kennung);
    abschliessen(t);
  });
  return position;
}

void Serverablage::durchlaufeArchivzeilen(const std::string& datei, int felder,
                                          const std::function<bool(GespeicherteZeile&&)>& je) {
  const std::string s = schluessel(datei);
  // Blocks of rows, each its own statement: a long print run keeps neither the whole archive
  // in memory nor a transaction open between blocks.
  constexpr int block = 1000;
  long long nach = 0;
  int position = 0;
  for (;;) {
    std::vector<GespeicherteZeile> zeilen;
    bool fehlt = false;
    mitServer(verbindung_, [&](pqxx::connection_base& c) {
      pqxx::read_transaction t(c);
      const auto archiv = findeArchiv(c, t, s);
      if (!archiv) {
        fehlt = true;
        return;
      }
      const int n = std::max(felder, 0);
      const pqxx::result r = t.exec_params(
          sql(c, "SELECT {Kennung}") + feldspalten(c, n) +
              sql(c, " FROM {Inhalt_Feld} WHERE {Archiv} = $1 AND {Kennung} > $2 ORDER BY {Kennung} LIMIT $3"),
          archiv->nummer, nach, block);
      for (const auto& zeile : r) {
        nach = zeile[0].as<long long>();
        const Feldwerte w = leseFeldspalten(zeile, 1, n);
        GespeicherteZeile z;
        z.position = position++;
        for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j)
          z.felder.push_back({w.texte[j], w.typen[j], w.schriften[j]});
        zeilen.push_back(std::move(z));
      }
    });
    if (fehlt) return;
    for (auto& z : zeilen)
      if (!je(std::move(z))) return;
    if (zeilen.size() < static_cast<std::size_t>(block)) return;
  }
}

int Serverablage::feldspaltenAnzahl(const std::string& datei) {
  const std::string s = schluessel(datei);
  int felder = 0;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    pqxx::read_transaction t(c);
    const auto archiv = vorhandenesArchiv(c, t, s);
    felder = archiv.felder;
  });
  return felder;
}

std::vector<std::vector<std::string>> Serverablage::leseInhaltspalten(const std::string& datei,
                                                                      const std::vector<std::string>& spalten) {
  const std::string s = schluessel(datei);
  std::vector<std::vector<std::string>> zeilen;
  mitServer(verbindung_, [&](pqxx::connection_base& c) {
    zeilen.clear();
    pqxx::read_transaction t(c);
    const auto archiv = vorhandenesArchiv(c, t, s);
    // Field columns become array elements, their numbers bound like every value.
    std::string auswahl;
    std::vector<std::string> werte = {std::to_string(archiv.nummer)};  // $1, then the field numbers
    for (const std::string& name : spalten) {
      if (!auswahl.empty()) auswahl += ", ";
      const auto strich = name.rfind('_');
      const std::string basis = strich == std::string::npos ? name : name.substr(0, strich);
      const long long n = strich == std::string::npos ? 0 : platform::leseGanzzahl(name.substr(strich + 1));
      const char* feld = basis == "Text"   ? "Texte"
                         : basis == "Type" ? "Typen"
                         : basis == "Font" ? "Schriften"
                                           : nullptr;
      if (feld && n >= 1 && n <= archiv.felder && std::to_string(n) == name.substr(strich + 1)) {
        werte.push_back(std::to_string(n));
        auswahl +=
            "COALESCE(" + sql(c, std::string("{") + feld + "}") + "[$" + std::to_string(werte.size()) + "::int], '')";
      } else if (name == "Aufkleber_Gruppe" || name == "Aufkleber_Vorlage") {
        auswahl += sql(c, "{" + name + "}");
      } else if (name == "rowid") {
        auswahl += sql(c, "{Kennung}") + "::text";
      } else {
        throw Datenbankfehler("Das Archiv \"" + s + "\" hat keine Spalte \"" + name + "\".");
      }
    }
    if (auswahl.empty()) auswahl = "1";
    const pqxx::result r = t.exec_params(
        // Ordered by the table's column: a bare name would take the text column "rowid" reads as.
        "SELECT " + auswahl + sql(c, " FROM {Inhalt_Feld} WHERE {Archiv} = $1::int ORDER BY {Inhalt_Feld}.{Kennung}"),
        pqxx::prepare::make_dynamic_params(werte));
    zeilen.reserve(r.size());
    for (const auto& zeile : r) {
      std::vector<std::string>& z = zeilen.emplace_back();
      z.reserve(spalten.size());
      for (std::size_t k = 0; k < spalten.size(); ++k) z.push_back(zeile[static_cast<int>(k)].c_str());
    }
  });
  return zeilen;
}

bool Serverablage::aktualisiereJahreszahl(const std::string& archivDatei, int position, int feldAnzahl, bool setzen,
                                          const std::string& jahr) {
  const std::string s = schluessel(archivDatei);
  return schreibeInZeile(
      verbindung_, archivDatei, s, position,
      [&](pqxx::connection_base& c, pqxx::transaction_base& t, const Archivdaten& archiv, Serverzeile& z) {
        for (int n = 1; n <= feldAnzahl; ++n) {
          const auto j = static_cast<std::size_t>(n - 1);
          if (n > archiv.felder)
            throw Datenbankfehler("Dem Archiv \"" + s + "\" fehlt das Feld " + std::to_string(n) + ".");
          if (feldtypAusAttributen(element(z.typen, j)) != feldtypJahreszahl) continue;
          const std::string neu =
              setzen ? jahr : platform::schreibeGanzzahl(platform::leseGanzzahl(element(z.texte, j)) + 1);
          setze(z.texte, j, neu);
          t.exec_params(sql(c, "UPDATE {Inhalt_Feld} SET {Texte} = $2::text[] WHERE {Kennung} = $1"), z.kennung,
                        textfeld(z.texte));
          return true;
        }
        return false;
      });
}

}  // namespace varnelo::storage
