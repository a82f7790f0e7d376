// The CUPS query of a queue's device URI, in a library of its own that the program loads only
// when it lists real printers (Drucker.cpp): libcups brings TLS, Kerberos and Avahi with it.
#include <cups/cups.h>

#include <string>

// The device URI of the queue into `aus`; empty when CUPS does not know the queue.
extern "C" void varnelo_geraeteadresse(const char* queue, std::string* aus) {
  aus->clear();
  cups_dest_t* ziel = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue, nullptr);
  if (!ziel) return;
  if (const char* uri = cupsGetOption("device-uri", ziel->num_options, ziel->options)) *aus = uri;
  cupsFreeDests(1, ziel);
}
