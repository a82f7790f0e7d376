#pragma once
// The printers of this computer: the CUPS queues (through Qt Print Support, the device URI
// from CUPS), and the PDF file that a Linux user expects beside them. A printer is described
// by its printer text "queue,make-and-model,device-uri". The program keeps its current
// printer itself; the desktop's default printer is never changed.
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "platform/drucker/Pdfdrucker.h"

class QPrinter;

namespace varnelo::platform {

struct Druckerangabe {
  std::string name;       // device name: the CUPS queue, or pdfDruckerName
  std::string treiber;    // make and model
  std::string anschluss;  // device URI
  QString status;
  bool pdf = false;
};

// The CUPS queues in CUPS's order, then the PDF file.
std::vector<Druckerangabe> installierteDrucker();
std::optional<Druckerangabe> findeDrucker(const std::string& name);

std::string druckertext(const Druckerangabe& drucker);
// Split at the first two commas; empty parts when they are missing.
Druckerangabe zerlegeDruckertext(const std::string& text);

// The desktop's default printer text (up to 80 characters), read the first time it is asked
// for and kept: the printer in force when the program started.
const std::string& startDruckertext();
// The current printer text of the program; initially the start-up printer.
std::string aktuellerDruckertext();
void setzeAktuellenDruckertext(const std::string& text);

// Points the printer at the device (the queue, or PDF output into the file).
void richteDruckerEin(QPrinter& drucker, const Druckerangabe& angabe, const QString& pdfDatei = {});

}  // namespace varnelo::platform
