#pragma once
// Setup's messages by number from its own string table, through the message service.
#include <QString>

namespace varnelo::setup {

// Information icon, OK.
void meldeHinweis(int text, int titel, const QString& einsetzen = {});
// Error icon, OK.
void meldeFehler(int text, int titel, const QString& einsetzen = {});
// Yes and No; true for Yes.
bool frageJaNein(int text, int titel, const QString& einsetzen = {});

}  // namespace varnelo::setup
