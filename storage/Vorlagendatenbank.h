#pragma once
// The template database ("V_" file) of a label type: a copy of the type's sheet layout with
// an Inhalt_Feld table for the templates.
#include <string>

#include "storage/Erstellung.h"

namespace varnelo::storage {

// The whole layout of a format database: the sheet row, every label row, and as many field
// and logo rows as the labels use. An empty Bogen table is an engine error.
Formatinhalt leseFormatinhalt(const std::string& formatDatei);

// Creates the template database from the format database's layout; its Inhalt_Feld gets the
// columns of the largest field count of the type's labels. Created files hold a white sheet.
void erstelleVorlagendatenbank(const std::string& vorlagenDatei, const std::string& formatDatei);

}  // namespace varnelo::storage
