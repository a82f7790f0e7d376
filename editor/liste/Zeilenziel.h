#pragma once
// How a list reader hands on its rows, one at a time as it reads them: the row's number (from
// 1, as the file counts its rows, empty ones included) and its cells. A reader may hand on
// empty rows and empty cells at a row's end; what it has handed on it does not keep.
// Whatever the receiver throws ends the read and is passed on to the reader's caller.
#include <QString>
#include <functional>
#include <vector>

namespace varnelo::editor {

using Zeilenziel = std::function<void(qint64 nummer, std::vector<QString>&& zellen)>;

}  // namespace varnelo::editor
