#pragma once
// The label view draws itself; the accessibility bus learns its role and name from here.
namespace varnelo::editor {

// Installs the accessibility description of the label view once per process.
void meldeAnsichtzugangAn();

}  // namespace varnelo::editor
