#pragma once
// Whole-text matches of regular expressions (Perl syntax) on byte strings. The tests use
// QRegularExpression, not std::regex: GCC 12 warns falsely inside <regex> when it builds with
// AddressSanitizer, and the checking build treats warnings as errors.
#include <QRegularExpression>
#include <QString>
#include <string>

namespace varnelo::test {

// The pattern, anchored at both ends of the text.
inline QRegularExpression ganzesMuster(const char* muster) {
  return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(muster)));
}

// Each byte of the text stands for one character, so that groups come back byte for byte.
inline QRegularExpressionMatch ganzerTreffer(const std::string& text, const QRegularExpression& muster) {
  return muster.match(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

inline std::string gruppe(const QRegularExpressionMatch& treffer, int nummer) {
  return treffer.captured(nummer).toLatin1().toStdString();
}

inline bool passtGanz(const std::string& text, const char* muster) {
  return ganzerTreffer(text, ganzesMuster(muster)).hasMatch();
}

}  // namespace varnelo::test
