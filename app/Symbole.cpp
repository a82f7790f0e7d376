#include "Symbole.h"

#include <algorithm>
#include <array>
#include <utility>

#include "editor/ansicht/Befehle.h"

// The pictures are compiled into this library; Q_INIT_RESOURCE must be expanded outside any
// namespace.
static void bindeSymboleEin() { Q_INIT_RESOURCE(Symbole); }

namespace varnelo::app {
namespace {

namespace b = editor::befehl;

// The file of each tool bar command in :/varnelo/symbolleiste/.
constexpr std::array<std::pair<int, const char*>, 22> dateien = {{
    {b::Markenauswahl, "Markenauswahl"},
    {b::NeuesSchild, "NeuesSchild"},
    {b::WeitereSchilder, "WeitereSchilder"},
    {b::Oeffnen, "Oeffnen"},
    {b::Speichern, "Speichern"},
    {b::Ausschneiden, "Ausschneiden"},
    {b::Kopieren, "Kopieren"},
    {b::Einfuegen, "Einfuegen"},
    {b::Schriftart, "Schriftart"},
    {b::AusrichtungLinks, "AusrichtungLinks"},
    {b::AusrichtungZentriert, "AusrichtungZentriert"},
    {b::AusrichtungRechts, "AusrichtungRechts"},
    {b::Jahreszahl, "Jahreszahl"},
    {b::Registerserien, "Registerserien"},
    {b::GruppeZuweisen, "GruppeZuweisen"},
    {b::Drucken, "Drucken"},
    {b::Vergroessern, "Vergroessern"},
    {b::Info, "Info"},
    {b::Direkthilfe, "Direkthilfe"},
    {b::Rueckgaengig, "Rueckgaengig"},
    {b::Wiederholen, "Wiederholen"},
    {b::Strichcode, "Strichcode"},
}};

}  // namespace

QIcon symbolFuerBefehl(int nummer) {
  const auto gefunden =
      std::find_if(dateien.begin(), dateien.end(), [nummer](const auto& eintrag) { return eintrag.first == nummer; });
  if (gefunden == dateien.end()) return {};
  bindeSymboleEin();
  return QIcon(QStringLiteral(":/varnelo/symbolleiste/%1.svg").arg(QLatin1String(gefunden->second)));
}

QIcon programmSymbol() {
  bindeSymboleEin();
  return QIcon(QStringLiteral(":/varnelo/Programmsymbol.svg"));
}

}  // namespace varnelo::app
