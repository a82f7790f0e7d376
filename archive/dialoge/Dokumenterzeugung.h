#pragma once
// The document template as the archive dialogs see it: called after the open request is
// filled, it creates the document and gives it the title.
#include <QString>
#include <functional>

namespace varnelo::archive {

using Dokumenterzeugung = std::function<void(const QString& titel)>;

}  // namespace varnelo::archive
