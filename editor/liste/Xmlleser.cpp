#include "editor/liste/Xmlleser.h"

#include <expat.h>

#include <cstring>
#include <new>
#include <utility>

#include "editor/liste/Zipmappe.h"

namespace varnelo::editor {
namespace {
constexpr char trenner = '\x01';   // never part of an XML name or text
constexpr int stueck = 64 * 1024;  // bytes handed to the parser at a time

XML_Parser als(void* p) { return static_cast<XML_Parser>(p); }
}  // namespace

struct Xmlablauf {
  static void XMLCALL anfang(void* d, const XML_Char* name, const XML_Char** merkmale) {
    auto& l = *static_cast<Xmlleser*>(d);
    if (!l.laeuft()) return;
    ++l.tiefe_;
    if (l.ueberspringenAb_ != 0) return;
    try {
      l.anfang(name, merkmale);
    } catch (...) {
      halte(l, std::current_exception());
    }
  }

  static void XMLCALL ende(void* d, const XML_Char*) {
    auto& l = *static_cast<Xmlleser*>(d);
    if (!l.laeuft()) return;
    const long tiefe = l.tiefe_--;
    if (l.ueberspringenAb_ != 0) {
      if (tiefe == l.ueberspringenAb_) l.ueberspringenAb_ = 0;
      return;
    }
    try {
      l.ende();
    } catch (...) {
      halte(l, std::current_exception());
    }
  }

  static void XMLCALL text(void* d, const XML_Char* text, int laenge) {
    auto& l = *static_cast<Xmlleser*>(d);
    if (!l.laeuft() || l.ueberspringenAb_ != 0) return;
    try {
      l.text(std::string_view(text, static_cast<std::size_t>(laenge)));
    } catch (...) {
      halte(l, std::current_exception());
    }
  }

  // Office programs declare no entities; a part that does is refused before any is used.
  static void XMLCALL entitaet(void* d, const XML_Char*, int, const XML_Char*, int, const XML_Char*, const XML_Char*,
                               const XML_Char*, const XML_Char*) {
    static_cast<Xmlleser*>(d)->verwirf();
  }

  // Exceptions never travel through expat's C frames: kept, and thrown again once it has stopped.
  static void halte(Xmlleser& l, std::exception_ptr ausnahme) {
    l.ausnahme_ = std::move(ausnahme);
    XML_StopParser(als(l.parser_), XML_FALSE);
  }
};

void Xmlleser::verwirf() {
  if (!laeuft()) return;
  verworfen_ = true;
  XML_StopParser(als(parser_), XML_FALSE);
}

bool Xmlleser::lies(Zipteil& teil) {
  XML_Parser p = XML_ParserCreateNS(nullptr, trenner);
  if (!p) throw std::bad_alloc();
  parser_ = p;
  tiefe_ = ueberspringenAb_ = 0;
  verworfen_ = false;
  ausnahme_ = nullptr;
  XML_SetUserData(p, this);
  XML_SetElementHandler(p, &Xmlablauf::anfang, &Xmlablauf::ende);
  XML_SetCharacterDataHandler(p, &Xmlablauf::text);
  XML_SetEntityDeclHandler(p, &Xmlablauf::entitaet);
  XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_NEVER);
  bool gut = true;
  for (;;) {
    void* puffer = XML_GetBuffer(p, stueck);
    if (!puffer) {
      gut = false;
      break;
    }
    const qint64 n = teil.read(static_cast<char*>(puffer), stueck);
    const bool letztes = n <= 0;
    if (XML_ParseBuffer(p, letztes ? 0 : static_cast<int>(n), letztes) != XML_STATUS_OK) {
      gut = false;
      break;
    }
    if (letztes) break;
  }
  const bool ohneSpeicher = !gut && XML_GetErrorCode(p) == XML_ERROR_NO_MEMORY;
  XML_ParserFree(p);
  parser_ = nullptr;
  if (ausnahme_) std::rethrow_exception(std::exchange(ausnahme_, nullptr));
  if (ohneSpeicher) throw std::bad_alloc();
  return gut && !teil.fehlerhaft();
}

std::string Xmlleser::name(std::string_view ns, std::string_view lokal) {
  std::string n;
  n.reserve(ns.size() + 1 + lokal.size());
  n.append(ns).append(1, trenner).append(lokal);
  return n;
}

std::string_view Xmlleser::lokal(std::string_view name) {
  const std::size_t i = name.rfind(trenner);
  return i == std::string_view::npos ? name : name.substr(i + 1);
}

const char* Xmlleser::merkmal(const char** merkmale, std::string_view name) {
  for (; *merkmale; merkmale += 2)
    if (name == merkmale[0]) return merkmale[1];
  return nullptr;
}

bool Xmlleser::ganzzahl(const char* wert, qint64& zahl) {
  if (!wert) return false;
  // Plain digits, as every office writes them, without a detour; anything else as Qt reads it.
  qint64 z = 0;
  std::size_t i = 0;
  for (; wert[i] >= '0' && wert[i] <= '9' && i < 18; ++i) z = z * 10 + (wert[i] - '0');
  if (i > 0 && wert[i] == '\0') {
    zahl = z;
    return true;
  }
  bool ok = false;
  const qint64 q = QString::fromUtf8(wert).toLongLong(&ok);
  if (ok) zahl = q;
  return ok;
}

}  // namespace varnelo::editor
