#pragma once
// The label program's messages by number, through the message service.
#include <QString>
#include <QStringList>
#include <exception>

#include "platform/meldungsdienst/Meldungsdienst.h"

namespace varnelo::platform {

// Message string nummer (with "%s" filled in when given) under caption string 999 "Hinweis".
void hinweis(int nummer, const QString& einsetzen = {});
// The values fill the message's "%s" places in order.
void hinweis(int nummer, const QStringList& einsetzen);
bool frage(int nummer);
// Message nummer with its "%s" places filled in order, and buttons with the texts of the
// given numbers; the index of the chosen button (the last one changes nothing).
int auswahl(int nummer, const QStringList& einsetzen, const QList<int>& knoepfe);
QString hinweisTitel();
// An engine error with the engine's own text (carried in what()).
void zeigeFehler(const std::exception& fehler, const QString& titel = hinweisTitel());

}  // namespace varnelo::platform
