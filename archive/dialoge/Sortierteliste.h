#pragma once
// The sorted list boxes of the group dialogs: entries in alphabetical order, letter case
// ignored, and the "begins with" test that keeps a name from being added twice.
#include <QString>

class QListWidget;

namespace varnelo::archive {

// Inserts at its alphabetical place; returns the row.
int fuegeSortiertEin(QListWidget* liste, const QString& text);
// Some entry begins with the text, letter case ignored.
bool hatEintragMitAnfang(const QListWidget* liste, const QString& text);

}  // namespace varnelo::archive
