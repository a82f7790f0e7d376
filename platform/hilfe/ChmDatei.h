#pragma once
// A compiled HTML help file (.chm), read with chmlib. Objects are named as in links, without
// the leading "/" ("Font.htm", "hilfe.css"); a leading "/" is accepted as well. Names are
// UTF-8 inside the file; chmlib matches the ASCII letters of a name without regard to case,
// like the help viewers of the files' home platform, but umlauts only exactly.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

struct chmFile;

namespace varnelo::platform {

class ChmDatei {
 public:
  ChmDatei() = default;
  explicit ChmDatei(const QString& pfad) { oeffne(pfad); }
  ~ChmDatei();
  ChmDatei(ChmDatei&& andere) noexcept;
  ChmDatei& operator=(ChmDatei&& andere) noexcept;
  ChmDatei(const ChmDatei&) = delete;
  ChmDatei& operator=(const ChmDatei&) = delete;

  // False when the file is missing or no help file; a file opened before is closed first.
  bool oeffne(const QString& pfad);
  void schliesse();
  bool istOffen() const { return datei_ != nullptr; }
  QString pfad() const { return pfad_; }

  bool hatObjekt(const QString& name) const { return !gespeicherterName(name).isEmpty(); }
  // The name as the file stores it ("font.htm" gives "Font.htm"); empty when missing.
  QString gespeicherterName(const QString& name) const;
  // The whole object; nothing when it is missing or cannot be read.
  std::optional<QByteArray> lies(const QString& name) const;

  // Every file of the help project (pages, style sheets, pictures, project files), in the
  // order of the file's directory; the compiler's internal objects are left out.
  QStringList objekte() const;
  // The HTML pages among them.
  QStringList seiten() const;
  // The default topic recorded by the compiler; empty when the file names none.
  QString startseite() const;

 private:
  chmFile* datei_ = nullptr;
  QString pfad_;
};

}  // namespace varnelo::platform
