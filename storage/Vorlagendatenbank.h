#pragma once
// The template database ("V_" file) of a label type: a copy of the type's format tables with
// an Inhalt_Feld table for the templates.
#include <string>

namespace varnelo::storage {

// Creates the template database from the format database: its tables Bogen, Aufkleber, Logos
// and Feld copied as they are (columns, lengths and rows), the sheet white; its Inhalt_Feld
// gets the columns of the largest field count of the type's labels. An empty Bogen table is an
// engine error and leaves no file. When another workstation created the file first, theirs is
// kept.
void erstelleVorlagendatenbank(const std::string& vorlagenDatei, const std::string& formatDatei);

}  // namespace varnelo::storage
