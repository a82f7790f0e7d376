/*
 * Reads whole databases into memory by piping SQL scripts to the sqlcipher client and parsing what
 * it prints. For one file the client runs three times: for the table names, for the columns of
 * those tables and for their rows, each later script being built from the answers before it.
 * Marker lines that start with # tell which table the lines after them belong to. The parsed
 * content is kept per path, so later requests with the same path start no client.
 */
#include "Sqlcipher.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "TestPasswort.h"
#include "tests/support/Muster.h"

namespace varnelo::daten::test {
namespace {

// Doubles each single quote, so that a quote in the text does not end the SQL literal: it's
// becomes 'it''s'.
std::string literal(const std::string& text) {
  std::string aus = "'";
  for (char c : text) aus += c == '\'' ? std::string("''") : std::string(1, c);
  return aus + "'";
}

std::string bezeichner(const std::string& name) {
  std::string aus = "\"";
  for (char c : name) aus += c == '"' ? std::string("\"\"") : std::string(1, c);
  return aus + "\"";
}

// A final line break adds no empty line, but empty lines in between are kept, since an empty line
// can be a row.
std::vector<std::string> zeilenVon(const std::string& text) {
  std::vector<std::string> aus;
  std::size_t anfang = 0;
  for (std::size_t pos; (pos = text.find('\n', anfang)) != std::string::npos; anfang = pos + 1)
    aus.push_back(text.substr(anfang, pos - anfang));
  if (anfang < text.size()) aus.push_back(text.substr(anfang));
  return aus;
}

// Gives at least one field, even for an empty line, and keeps empty ones: "4B||" yields three
// fields.
std::vector<std::string> felderVon(const std::string& zeile) {
  std::vector<std::string> aus;
  std::size_t anfang = 0;
  for (std::size_t pos; (pos = zeile.find('|', anfang)) != std::string::npos; anfang = pos + 1)
    aus.push_back(zeile.substr(anfang, pos - anfang));
  aus.push_back(zeile.substr(anfang));
  return aus;
}

// Two digits make one byte, so 4B7A20 becomes "Kz " with its trailing blank intact.
std::string ausHex(const std::string& hex) {
  std::string aus;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    aus += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return aus;
}

// Turns a failed client run into an exception, so that lies does not parse partial output.
Aufruf pruefe(const std::string& datei, const std::string& sql) {
  Aufruf a = sqlcipher(datei, passwort(), sql);
  if (!a.erfolgreich) throw std::runtime_error(datei + ": " + a.fehler);
  return a;
}

Datenbankinhalt lies(const std::string& datei) {
  Datenbankinhalt d;
  d.tabellenNamen =
      zeilenVon(pruefe(datei, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid;").ausgabe);

  std::string spaltenSql;
  for (const auto& t : d.tabellenNamen) spaltenSql += ".print #" + t + "\nPRAGMA table_info(" + bezeichner(t) + ");\n";
  std::string aktuell;
  for (const std::string& z : zeilenVon(pruefe(datei, spaltenSql).ausgabe)) {
    if (!z.empty() && z[0] == '#') {
      aktuell = z.substr(1);
      // Creates the entry at the marker, so a table is present even if no column line follows.
      d.tabellen[aktuell];
    } else if (!z.empty()) {
      // Each table_info line starts with the column's index, followed by its name in field 1.
      d.tabellen[aktuell].spalten.push_back(felderVon(z).at(1));
    }
  }

  // Hex keeps every value on one line and free of separators.
  std::string datenSql;
  for (const auto& t : d.tabellenNamen) {
    const Tabelle& tab = d.tabellen[t];
    std::string hex, nichtText;
    for (const auto& s : tab.spalten) {
      hex += (hex.empty() ? "" : ", ") + std::string("hex(") + bezeichner(s) + ")";
      nichtText += (nichtText.empty() ? "" : " OR ") + std::string("typeof(") + bezeichner(s) + ") <> 'text'";
    }
    // The count covers rows with at least one value of another type, so a row with two such values
    // counts once. hex() gives an empty string for NULL as well as for empty text; only this count
    // tells the two apart.
    datenSql += ".print #" + t + "\nSELECT count(*) FROM " + bezeichner(t) + " WHERE " + nichtText + ";\nSELECT " +
                hex + " FROM " + bezeichner(t) + " ORDER BY rowid;\n";
  }
  bool zaehler = false;
  // Per table the output is the marker, one count line and then the rows. Hex digits and
  // separators never start with #, so a row cannot be taken for a marker.
  for (const std::string& z : zeilenVon(pruefe(datei, datenSql).ausgabe)) {
    if (!z.empty() && z[0] == '#') {
      aktuell = z.substr(1);
      zaehler = true;
      continue;
    }
    Tabelle& tab = d.tabellen[aktuell];
    if (zaehler) {
      tab.nichtText = std::stoi(z);
      zaehler = false;
      continue;
    }
    // Empty lines are not skipped here as they are for the columns: in a table with one column, an
    // empty line is a row with an empty value.
    std::vector<std::string> werte;
    for (const auto& f : felderVon(z)) werte.push_back(ausHex(f));
    tab.zeilen.push_back(std::move(werte));
  }
  return d;
}

}  // namespace

std::string datenOrdner() { return std::string(DATEN_ORDNER) + "/"; }

const std::string& passwort() {
  // The length is given explicitly, leaving out the last element of the array, so a zero byte
  // further in would not cut the string short.
  static const std::string p(testPasswort, sizeof testPasswort - 1);
  return p;
}

const std::string& Tabelle::wert(int zeile, const std::string& name) const {
  auto it = std::find(spalten.begin(), spalten.end(), name);
  if (it == spalten.end()) throw std::out_of_range("keine Spalte " + name);
  return zeilen.at(zeile).at(it - spalten.begin());
}

std::vector<std::string> Tabelle::spalte(const std::string& name) const {
  std::vector<std::string> aus;
  for (int i = 0; i < anzahl(); ++i) aus.push_back(wert(i, name));
  return aus;
}

const Tabelle& Datenbankinhalt::tabelle(const std::string& name) const {
  auto it = tabellen.find(name);
  if (it == tabellen.end()) throw std::out_of_range("keine Tabelle " + name);
  return it->second;
}

Aufruf sqlcipher(const std::string& datei, const std::optional<std::string>& schluessel, const std::string& sql) {
  QProcess p;
  p.start(QStringLiteral(SQLCIPHER_CLI), {"-bail", "-batch", QString::fromStdString(datei)});
  std::string skript;
  // The key must come before the first statement that reads the database, or SQLCipher cannot
  // decrypt the pages.
  if (schluessel) skript = "PRAGMA key = " + literal(*schluessel) + ";\n";
  skript += sql;
  p.write(skript.data(), static_cast<qint64>(skript.size()));
  // The end of input is what makes the client finish; without it the wait below would run into its
  // limit.
  p.closeWriteChannel();
  Aufruf a;
  // Also false when the client could not be started. Otherwise the limit is two minutes, and the
  // QProcess destructor kills a client that is still running.
  if (!p.waitForFinished(120000)) {
    a.fehler = "sqlcipher antwortet nicht";
    return a;
  }
  a.ausgabe = p.readAllStandardOutput().toStdString();
  a.fehler = p.readAllStandardError().toStdString();
  // With -bail the client stops at the first SQL error and exits with a nonzero code, so an error
  // anywhere in the script shows up here.
  a.erfolgreich = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  return a;
}

const Datenbankinhalt& inhalt(const std::string& datei) {
  static std::map<std::string, Datenbankinhalt> gelesen;
  auto it = gelesen.find(datei);
  // If lies throws, nothing is stored and the next call tries again. Map entries do not move, so
  // references handed out earlier survive later insertions.
  if (it == gelesen.end()) it = gelesen.emplace(datei, lies(datei)).first;
  return it->second;
}

std::vector<std::string> alleDatenbanken() {
  std::vector<std::string> aus;
  namespace fs = std::filesystem;
  // A missing folder gives an empty list; the iterator below would throw instead.
  if (!fs::is_directory(DATEN_ORDNER)) return aus;
  for (const auto& e : fs::recursive_directory_iterator(DATEN_ORDNER))
    if (e.is_regular_file() && e.path().extension() == ".mdb")
      aus.push_back(fs::relative(e.path(), DATEN_ORDNER).generic_string());
  std::sort(aus.begin(), aus.end());
  return aus;
}

bool istMass(const std::string& text) {
  static const QRegularExpression form = varnelo::test::ganzesMuster("-?[0-9]+\\.[0-9]");
  return varnelo::test::ganzerTreffer(text, form).hasMatch();
}

bool istGanzzahl(const std::string& text) {
  static const QRegularExpression form = varnelo::test::ganzesMuster("-?[0-9]+");
  return varnelo::test::ganzerTreffer(text, form).hasMatch();
}

// Locale-independent: the Qt application may have switched the C locale to the user's.
double alsMass(const std::string& text) {
  // Stays 0 when the text does not start with a number.
  double wert = 0;
  std::from_chars(text.data(), text.data() + text.size(), wert);
  return wert;
}

}  // namespace varnelo::daten::test
