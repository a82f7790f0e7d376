/*
 * Describes printers as Druckerangabe values, made from Qt's queue information plus a device
 * address fetched through a function loaded at run time, with the PDF file as an entry beside
 * them. druckertext() and zerlegeDruckertext() turn such a value into one line of text and back,
 * without the status. Two texts live as long as the process: the start-up printer, fixed at its
 * first use, and the current one, which begins as a copy of it.
 */
#include "platform/drucker/Drucker.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/nachladen/Nachladen.h"

namespace varnelo::platform {
namespace {

QString statusText(QPrinter::PrinterState zustand) {
  switch (zustand) {
    case QPrinter::Idle:
      return QStringLiteral("Bereit");
    case QPrinter::Active:
      return QStringLiteral("Druckt");
    case QPrinter::Aborted:
      return QStringLiteral("Angehalten");
    case QPrinter::Error:
      return QStringLiteral("Fehler");
  }
  // Reached for a state outside the four; the status then stays empty.
  return {};
}

std::string geraeteAdresse(const std::string& queue) {
  using Abfrage = void (*)(const char*, std::string*);
  // Looked up once and kept, also when it is not found, and the address is then empty. The cast
  // checks nothing, so the alias must match the loaded function's real signature.
  static const auto abfragen = reinterpret_cast<Abfrage>(nachgeladen(cupsBibliothek, "varnelo_geraeteadresse"));
  std::string adresse;
  if (abfragen) abfragen(queue.c_str(), &adresse);
  return adresse;
}

Druckerangabe pdfDrucker() { return {pdfDruckerName, "PDF", "Datei", QStringLiteral("Bereit"), true}; }

Druckerangabe angabe(const QPrinterInfo& info) {
  Druckerangabe d;
  d.name = info.printerName().toStdString();
  d.treiber = info.makeAndModel().toStdString();
  d.anschluss = geraeteAdresse(d.name);
  // A queue without an address of its own (a remote one) is named by its host.
  if (d.anschluss.empty()) d.anschluss = info.location().isEmpty() ? "cups" : info.location().toStdString();
  if (d.treiber.empty()) d.treiber = "CUPS";
  d.status = statusText(info.state());
  return d;
}

std::string& aktuell() {
  // Takes its first value when first used, by reading or by setting; the returned reference is
  // what the setter writes through.
  static std::string text = startDruckertext();
  return text;
}

}  // namespace

std::vector<Druckerangabe> installierteDrucker() {
  std::vector<Druckerangabe> liste;
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) liste.push_back(angabe(info));
  liste.push_back(pdfDrucker());
  return liste;
}

std::optional<Druckerangabe> findeDrucker(const std::string& name) {
  // Tested before CUPS is asked, so the PDF name means the file even if a queue bears the same
  // name.
  if (name == pdfDruckerName) return pdfDrucker();
  const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(name));
  if (info.isNull()) return std::nullopt;
  return angabe(info);
}

std::string druckertext(const Druckerangabe& d) { return d.name + "," + d.treiber + "," + d.anschluss; }

Druckerangabe zerlegeDruckertext(const std::string& text) {
  Druckerangabe d;
  const auto erstes = text.find(',');
  d.name = text.substr(0, erstes);
  if (erstes == std::string::npos) return d;
  const auto zweites = text.find(',', erstes + 1);
  d.treiber = text.substr(erstes + 1, zweites == std::string::npos ? std::string::npos : zweites - erstes - 1);
  if (zweites != std::string::npos) d.anschluss = text.substr(zweites + 1);
  d.pdf = d.name == pdfDruckerName;
  return d;
}

const std::string& startDruckertext() {
  static const std::string text = [] {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    std::string t = info.isNull() ? std::string() : druckertext(angabe(info));
    // The cut counts bytes and falls on the end of the text, so a long address is what gets
    // shortened first. Without a default printer the text is empty.
    return t.substr(0, 80);
  }();
  return text;
}

std::string aktuellerDruckertext() { return aktuell(); }
void setzeAktuellenDruckertext(const std::string& text) { aktuell() = text; }

void richteDruckerEin(QPrinter& drucker, const Druckerangabe& d, const QString& pdfDatei) {
  if (d.pdf) {
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdfDatei);
    // A PDF page has no unprintable edge: its printable area is the whole sheet.
    drucker.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  } else {
    // Set explicitly, so that a QPrinter pointed at a PDF before prints to a queue again; pdfDatei
    // is not used here.
    drucker.setOutputFormat(QPrinter::NativeFormat);
    drucker.setPrinterName(QString::fromStdString(d.name));
  }
}

}  // namespace varnelo::platform
