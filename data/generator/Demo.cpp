/*
 * Reads the demo labels from the sections of a source and turns each into its stored form.
 * leseDemoschilder walks the sections, leseFeld splits and checks one field line, and schriftliste
 * and feldtext convert its font and its text. Bad input is reported through q.fehler, and the code
 * after such a call counts on it not returning: a series that was not found, for one, is
 * dereferenced right after the check.
 */
#include "Demo.h"

#include <algorithm>

#include "platform/kern/Zahlen.h"
#include "storage/Archiv.h"

namespace varnelo::daten {
namespace {

// "face;colour;height;weight;italic;underline;strike-out;charset" -> the stored font list,
// which ends with "; ".
std::string schriftliste(const Quelle& q, const std::string& abschnitt, const std::string& text) {
  auto teil = teile(text, ";");
  if (teil.size() != 8 || getrimmt(teil[0]).empty())
    q.fehler(abschnitt, "Feld", "Schrift mit 8 Angaben erwartet: " + text);
  std::string aus = getrimmt(teil[0]);
  // Everything after the face name must be a whole number.
  for (std::size_t i = 1; i < teil.size(); ++i) {
    long wert = 0;
    if (!alsGanzzahl(getrimmt(teil[i]), wert)) q.fehler(abschnitt, "Feld", "Schriftangabe ist keine Zahl: " + teil[i]);
    aus += ";" + platform::schreibeGanzzahl(wert);
  }
  return aus + "; ";
}

// "\n" in a source text is a line break, stored as carriage return and line feed.
std::string feldtext(const std::string& text) {
  std::string aus;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash before any other character, or at the very end, is kept as it stands.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      aus += "\r\n";
      ++i;
    } else {
      aus += text[i];
    }
  }
  return aus;
}

bool istJahr(const std::string& text) {
  return text.size() == 4 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

GespeichertesFeld leseFeld(const Quelle& q, const std::string& abschnitt, const std::string& zeile,
                           const std::vector<Registerserie>& serien) {
  // Art | Ausrichtung | Drehung | Schrift | Text; the text may itself contain "|".
  auto teil = teile(zeile, "|");
  if (teil.size() < 5) q.fehler(abschnitt, "Feld", "Art | Ausrichtung | Drehung | Schrift | Text erwartet");
  std::string text = teil[4];
  // Splitting also cut the text at its own bars, so "A|B" is put back together here.
  for (std::size_t i = 5; i < teil.size(); ++i) text += "|" + teil[i];
  // Trimmed before the breaks are expanded, so a "\n" at either end of the text is kept.
  text = feldtext(getrimmt(text));

  storage::Feldattribute a;
  std::string art = getrimmt(teil[0]);
  if (art == "Text") {
    a.typ = 0;
  } else if (art == "Jahr" || art == "Jahr kurz") {
    a.typ = 2;
    a.jahrKurz = art == "Jahr kurz";
    // The short year also needs all four digits; only the flag tells the two apart.
    if (!istJahr(text)) q.fehler(abschnitt, "Feld", "ein Jahresfeld braucht vier Ziffern: " + text);
  } else if (art.rfind("Serie ", 0) == 0) {
    a.typ = 3;
    // 6 is the length of "Serie ", so "Serie Monate" refers to the series "Monate".
    a.serie = getrimmt(art.substr(6));
    auto s =
        std::find_if(serien.begin(), serien.end(), [&](const Registerserie& r) { return r.bezeichnung == a.serie; });
    if (s == serien.end()) q.fehler(abschnitt, "Feld", "keine Registerserie: " + a.serie);
    // front() needs a series with at least one register.
    if (text != registerText(s->register_.front()))
      q.fehler(abschnitt, "Feld", "ein Serienfeld zeigt das erste Register: " + registerText(s->register_.front()));
  } else {
    q.fehler(abschnitt, "Feld", "unbekannte Art: " + art);
  }

  std::string ausrichtung = getrimmt(teil[1]);
  if (ausrichtung == "links") a.ausrichtung = 0;
  else if (ausrichtung == "mittig") a.ausrichtung = 1;
  else if (ausrichtung == "rechts") a.ausrichtung = 2;
  else q.fehler(abschnitt, "Feld", "Ausrichtung links, mittig oder rechts");

  std::string drehung = getrimmt(teil[2]);
  if (drehung == "aufwärts") a.drehung = 0;
  else if (drehung == "abwärts") a.drehung = 1;
  else q.fehler(abschnitt, "Feld", "Drehung aufwärts oder abwärts");

  return {text, storage::attributlisteSchreiben(a), schriftliste(q, abschnitt, getrimmt(teil[3]))};
}

}  // namespace

std::vector<GespeichertesSchild> leseDemoschilder(const Quelle& q, int feldAnzahl,
                                                  const std::vector<Registerserie>& serien) {
  std::vector<GespeichertesSchild> schilder;
  for (const std::string& abschnitt : q.abschnitte()) {
    // rfind at position 0 tests the start only: "Schild 1" is read, a section with another
    // beginning is skipped.
    if (abschnitt.rfind("Schild", 0) != 0) continue;
    GespeichertesSchild s;
    for (const std::string& zeile : q.alle(abschnitt, "Feld"))
      s.felder.push_back(leseFeld(q, abschnitt, zeile, serien));
    // The label type fixes the number of fields, so one too few is as much an error as one too
    // many.
    if (static_cast<int>(s.felder.size()) != feldAnzahl)
      q.fehler(abschnitt, "Feld", "der Schildtyp hat " + std::to_string(feldAnzahl) + " Felder");
    s.gruppen = q.text(abschnitt, "Gruppen", "");
    // Groups are optional, but a list that is not empty must end with ";"; only its last character
    // is looked at.
    if (!s.gruppen.empty() && s.gruppen.back() != ';') q.fehler(abschnitt, "Gruppen", "jede Gruppe endet mit \";\"");
    schilder.push_back(std::move(s));
  }
  if (schilder.empty()) q.fehler("Schild 1", "", "keine Demoschilder");
  return schilder;
}

}  // namespace varnelo::daten
