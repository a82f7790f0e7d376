#pragma once
// Combo boxes as a screen reader should hear them: named by their caption (their accessible
// name, or the text of the label whose buddy they are), their choice read as their value.
// Qt names a combo box on this platform by its current entry, which leaves the reader
// guessing what is being chosen.
namespace varnelo::controls {

// Installs the description once per process; call it right after the application object.
void meldeKombizugangAn();

}  // namespace varnelo::controls
