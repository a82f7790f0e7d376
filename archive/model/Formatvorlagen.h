#pragma once
// Format templates of a brand: one template database ("V_" + the type's Name) per label type,
// one Inhalt_Feld row per template, named by Aufkleber_Vorlage.
#include <QString>
#include <string>
#include <vector>

#include "archive/model/Archivliste.h"
#include "editor/model/Oeffnungsauftrag.h"

namespace varnelo::archive {

constexpr int maxVorlagenname = 254;

// "Formatvorlage:" directly followed by the name.
QString vorlagenTitel(const std::string& name);

struct NeueVorlage {
  enum class Ergebnis { Angelegt, NameVergeben };
  Ergebnis ergebnis = Ergebnis::Angelegt;
  std::string vorlagenDatei;
  int position = -1;
};

// Adds a template named `name` for the type of the format database. The first template of a
// type creates its template database from the type's layout; a name the type already has
// (letter case ignored) is refused.
NeueVorlage legeFormatvorlageAn(const std::string& formatDatei, const std::string& name);

struct Vorlagenzeile {
  std::string typName;  // Bezeichnung
  std::string name;     // Aufkleber_Vorlage
};

// Every template of the brand: the types in Formate order, each type's templates in table order.
std::vector<Vorlagenzeile> listeFormatvorlagen(const Markenablage& ablage);

// The template database of the named type and the template's position in it; position -1
// when the type or the template is not found.
struct Vorlagenort {
  std::string vorlagenDatei;
  int position = -1;
};
Vorlagenort findeFormatvorlage(const Markenablage& ablage, const Vorlagenzeile& vorlage);

// The open request of a template document: one label from the template row.
void fuelleVorlagenauftrag(editor::Oeffnungsauftrag& auftrag, const Vorlagenort& ort, editor::Oeffnungsmodus modus);

}  // namespace varnelo::archive
