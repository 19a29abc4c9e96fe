// PNG files that decode quickly. A general PNG writer picks the Paeth filter for most rows of a
// drawn picture, and undoing Paeth costs the game more than half of its start-up CPU; rows
// filtered with None, Sub or Up alone decode several times faster for files a few per cent
// larger. The pixels read back are the same as from a general writer.
#pragma once

class QImage;
class QString;

namespace orbelia::lookgen {

// Writes the picture as an 8-bit RGBA PNG (RGB when it has no alpha channel); false when the
// file cannot be written.
bool saveQuickPng(const QImage& picture, const QString& file);

}  // namespace orbelia::lookgen
