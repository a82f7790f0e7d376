#pragma once
// The label program's messages by number, through the message service.
#include <QString>
#include <QStringList>
#include <exception>
#include <string>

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
// A settings value that names a path, a server or a password: read whole; one longer than its
// buffer is refused with a message, and the default stands in for it.
std::string leseEinstellungspfad(const std::string& abschnitt, const std::string& schluessel,
                                 const std::string& vorgabe, int puffer, const std::string& datei);
// An engine error with the engine's own text (carried in what()).
void zeigeFehler(const std::exception& fehler, const QString& titel = hinweisTitel());

}  // namespace varnelo::platform
