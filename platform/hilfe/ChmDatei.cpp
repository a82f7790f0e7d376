/*
 * Gives access to the objects of one open help file through a chmlib handle that this class alone
 * owns: it moves with the object and is closed on reopening or destruction. Lookups go through
 * gespeicherterName(), which hides folders and internal objects, before lies() fetches the bytes.
 * startseite() reads an internal table directly through liesObjekt(), past that filter.
 */
#include "ChmDatei.h"

#include <chm_lib.h>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace varnelo::platform {
namespace {

// chmlib looks objects up by absolute path, so "Font.htm" and "/Font.htm" both become "/Font.htm".
QByteArray objektPfad(const QString& name) {
  QString pfad = name;
  if (!pfad.startsWith(QLatin1Char('/'))) pfad.prepend(QLatin1Char('/'));
  return pfad.toUtf8();
}

// Directory entries of the project's own files: "/name", not the compiler's "/#..." and
// "/$..." tables, nor the "::DataSpace" storage.
bool istProjektdatei(const char* pfad) {
  // The tests stop at the first that fails, so a bare "/" is not read past its end. Names
  // beginning "/_#" are left out too.
  return pfad[0] == '/' && pfad[1] != '\0' && pfad[1] != '#' && pfad[1] != '$' && !(pfad[1] == '_' && pfad[2] == '#');
}

// Callback of chm_enumerate(); liste is the QStringList handed over by objekte().
int sammle(chmFile*, chmUnitInfo* eintrag, void* liste) {
  if ((eintrag->flags & CHM_ENUMERATE_FILES) && istProjektdatei(eintrag->path))
    static_cast<QStringList*>(liste)->append(QString::fromUtf8(eintrag->path + 1));
  return CHM_ENUMERATOR_CONTINUE;
}

bool istSeite(const QString& name) {
  return name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
         name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
}

// Returns the complete object or nothing, never a part. An object of length 0 gives an empty
// array, which differs from nothing.
std::optional<QByteArray> liesObjekt(chmFile* datei, const QByteArray& pfad) {
  if (!datei) return std::nullopt;
  chmUnitInfo eintrag{};
  if (chm_resolve_object(datei, pfad.constData(), &eintrag) != CHM_RESOLVE_SUCCESS) return std::nullopt;
  // A damaged directory may claim any length; no help object comes near this one.
  constexpr LONGUINT64 groessteLaenge = 256u * 1024u * 1024u;
  if (eintrag.length > groessteLaenge) return std::nullopt;
  QByteArray daten(static_cast<qsizetype>(eintrag.length), Qt::Uninitialized);
  LONGUINT64 gelesen = 0;
  // One call may deliver less than was asked for, so reading goes on from the bytes already there;
  // a result of 0 or less ends it instead of looping forever.
  while (gelesen < eintrag.length) {
    const LONGINT64 stueck =
        chm_retrieve_object(datei, &eintrag, reinterpret_cast<unsigned char*>(daten.data()) + gelesen, gelesen,
                            static_cast<LONGINT64>(eintrag.length - gelesen));
    if (stueck <= 0) return std::nullopt;
    gelesen += static_cast<LONGUINT64>(stueck);
  }
  return daten;
}

}  // namespace

ChmDatei::~ChmDatei() { schliesse(); }

// The source is left with a null handle, so its destructor does not close the file a second time.
ChmDatei::ChmDatei(ChmDatei&& andere) noexcept
    : datei_(std::exchange(andere.datei_, nullptr)), pfad_(std::move(andere.pfad_)) {}

ChmDatei& ChmDatei::operator=(ChmDatei&& andere) noexcept {
  // Without this test, assigning an object to itself would close its own file.
  if (this != &andere) {
    schliesse();
    datei_ = std::exchange(andere.datei_, nullptr);
    pfad_ = std::move(andere.pfad_);
  }
  return *this;
}

// Closes first, so after a failed call the object is closed and its path empty, whatever was open
// before.
bool ChmDatei::oeffne(const QString& pfad) {
  schliesse();
  // chmlib would try to read a folder as a help file.
  if (!QFileInfo(pfad).isFile()) return false;
  datei_ = chm_open(QFile::encodeName(pfad).constData());
  if (datei_) pfad_ = pfad;
  return datei_ != nullptr;
}

void ChmDatei::schliesse() {
  if (datei_) chm_close(datei_);
  datei_ = nullptr;
  pfad_.clear();
}

QString ChmDatei::gespeicherterName(const QString& name) const {
  if (!datei_ || name.isEmpty()) return {};
  chmUnitInfo eintrag{};
  const QByteArray pfad = objektPfad(name);
  if (chm_resolve_object(datei_, pfad.constData(), &eintrag) != CHM_RESOLVE_SUCCESS) return {};
  // chmlib fills no flags when resolving: a folder is told by its trailing "/".
  const QByteArray gefunden(eintrag.path);
  if (!istProjektdatei(eintrag.path) || gefunden.endsWith('/')) return {};
  return QString::fromUtf8(gefunden.mid(1));
}

std::optional<QByteArray> ChmDatei::lies(const QString& name) const {
  // Keeps folders and internal objects such as "/#SYSTEM" from being read by name.
  if (!hatObjekt(name)) return std::nullopt;
  return liesObjekt(datei_, objektPfad(name));
}

QStringList ChmDatei::objekte() const {
  QStringList liste;
  if (datei_) chm_enumerate(datei_, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, sammle, &liste);
  return liste;
}

QStringList ChmDatei::seiten() const {
  QStringList liste;
  for (const QString& name : objekte())
    if (istSeite(name)) liste.append(name);
  return liste;
}

QString ChmDatei::startseite() const {
  // "/#SYSTEM": a 4-byte version, then records of a 16-bit code, a 16-bit length and the
  // data; code 2 is the default topic, a NUL-terminated name.
  const auto system = liesObjekt(datei_, QByteArrayLiteral("/#SYSTEM"));
  if (!system) return {};
  const auto wort = [&](qsizetype stelle) {
    // Little-endian: the bytes 02 00 give 2. The casts to quint8 keep a byte from 0x80 up from
    // being sign-extended into the high half.
    return static_cast<quint16>(static_cast<quint8>(system->at(stelle)) |
                                (static_cast<quint8>(system->at(stelle + 1)) << 8));
  };
  qsizetype stelle = 4;
  // Runs only while a full record head remains. A record at 4 with code 2 and length 9 has its
  // data at 8 to 16, "Font.htm" and its NUL; with another code the next head would be at 17.
  while (stelle + 4 <= system->size()) {
    const quint16 code = wort(stelle);
    const quint16 laenge = wort(stelle + 2);
    stelle += 4;
    // A length reaching past the end of the table ends the search, and no start page is reported.
    if (stelle + laenge > system->size()) break;
    if (code == 2) {
      QByteArray name = system->mid(stelle, laenge);
      const qsizetype ende = name.indexOf('\0');
      if (ende >= 0) name.truncate(ende);
      // Names outside this class carry no leading "/".
      if (name.startsWith('/')) name.remove(0, 1);
      return QString::fromUtf8(name);
    }
    stelle += laenge;
  }
  return {};
}

}  // namespace varnelo::platform
