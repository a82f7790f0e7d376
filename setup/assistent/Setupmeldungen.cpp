/*
 * Looks up text and caption by number, inserts an optional value and hands both to the message
 * service.
 */
#include "Setupmeldungen.h"

#include "platform/meldungsdienst/Meldungsdienst.h"
#include "setup/kern/Setuptexte.h"

namespace varnelo::setup {

namespace {
// The parameter hides the function text(), hence the qualified calls to setup::text.
QString fuelle(int text, const QString& einsetzen) {
  // Tests for null, not empty: the default argument leaves the text as it is, while an empty but
  // non-null value is still inserted.
  return einsetzen.isNull() ? setup::text(text) : textMit(text, {einsetzen});
}
}  // namespace

void meldeHinweis(int text, int titel, const QString& einsetzen) {
  platform::meldungen().hinweis(fuelle(text, einsetzen), setup::text(titel));
}

void meldeFehler(int text, int titel, const QString& einsetzen) {
  platform::meldungen().meldeMit(fuelle(text, einsetzen), setup::text(titel), platform::Meldungsdienst::Symbol::Fehler);
}

bool frageJaNein(int text, int titel, const QString& einsetzen) {
  return platform::meldungen().frage(fuelle(text, einsetzen), setup::text(titel));
}

}  // namespace varnelo::setup
