#pragma once
// Picture files of label fields (BMP, JPEG, TIFF, PCX, and PNG and GIF as users expect),
// read by GraphicsMagick into a QImage at 24 bits per pixel, or with alpha where the file has it.
#include <QImage>
#include <string>

namespace varnelo::platform {

// A null image when the file is missing, unreadable or no picture of those formats. The header
// is checked before anything else is read, and the decoder reads from the file only as far as
// the sizes it declares (within the limits for a label picture) need.
QImage leseBilddatei(const std::string& pfad);

}  // namespace varnelo::platform
