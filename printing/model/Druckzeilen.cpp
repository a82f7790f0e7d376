/*
 * Turns labels into print rows and splits chosen rows into groups. druckzeile takes a label's
 * texts through listenText and fixes its register count, on which the group sums of bildeGruppen
 * rest.
 */
#include "printing/model/Druckzeilen.h"

#include <QString>
#include <algorithm>

#include "register/model/Registerserie.h"

namespace varnelo::printing {

std::vector<PrintGroup> bildeGruppen(const std::vector<PrintRow>& ausgewaehlt) {
  std::vector<PrintGroup> gruppen;
  for (const PrintRow& zeile : ausgewaehlt) {
    // Only the last group is compared, so the formats A, A, B, A give three groups of 2, 1 and 1
    // rows. A new group gets its row at once, because formatName() reads the first row.
    if (gruppen.empty() || gruppen.back().formatName() != zeile.formatName) gruppen.emplace_back();
    PrintGroup& g = gruppen.back();
    g.zeilen.push_back(zeile);
    g.aufkleberSumme += std::max(1, zeile.registerAnzahl);
  }
  return gruppen;
}

std::string listenText(const std::string& text) {
  std::string aus = text;
  std::replace_if(
      aus.begin(), aus.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  // At most 255 characters, not bytes: an umlaut must not be cut in half.
  QString zeichen = QString::fromStdString(aus);
  if (zeichen.size() > 255) aus = zeichen.left(255).toStdString();
  return aus;
}

bool istDruckbar(const editor::AufkleberEintrag& a) { return a.IstVorlage != 1 && a.hatInhalt(); }

PrintRow druckzeile(const editor::AufkleberEintrag& a, int zeilenNummer, const std::string& registerDatei) {
  PrintRow z;
  z.archivNummer = a.ArchivNummer;
  z.zeilenNummer = zeilenNummer;
  z.registerAnzahl = registerserie::registerAnzahl(registerDatei, a);
  // Only a row of several registers reads its series again when it is drawn.
  if (z.registerAnzahl > 1) z.registerDatei = registerDatei;
  z.formatDatei = a.FormatDatei;
  z.formatName = a.FormatName;
  for (int k = 0; k < a.FeldAnzahl && k < static_cast<int>(z.feldTexte.size()); ++k)
    z.feldTexte[k] = listenText(a.Felder[k].Text);
  // The row points at the caller's label, which must outlive it and stay in place.
  z.aufkleber = &a;
  return z;
}

}  // namespace varnelo::printing
