// PNG files whose header declares a size their pixel data do not hold: what the checks that
// refuse a picture by its header, before decoding it, are tried with.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace orbelia::skin::testing {

inline quint32 PngCrc32(const QByteArray& data) {
  quint32 crc = 0xffffffffu;
  for (const char byte : data) {
    crc ^= quint8(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// `png` with its header saying `width` x `height` (and a checksum to match); the data stay.
inline QByteArray PngDeclaring(QByteArray png, quint32 width, quint32 height) {
  // Signature (8), IHDR length (4), "IHDR" (4), then width and height, big-endian.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = char(width >> (24 - 8 * i));
    png[20 + i] = char(height >> (24 - 8 * i));
  }
  const quint32 crc = PngCrc32(png.mid(12, 17));
  for (int i = 0; i < 4; ++i) png[29 + i] = char(crc >> (24 - 8 * i));
  return png;
}

// A PNG of a few dozen bytes that declares `width` x `height`: its data hold no pixel at all.
inline QByteArray EmptyPngDeclaring(quint32 width, quint32 height) {
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  const auto chunk = [&png](const char* type, QByteArray data) {
    for (int shift = 24; shift >= 0; shift -= 8) png.append(char(data.size() >> shift));
    data.prepend(type);
    png.append(data);
    const quint32 crc = PngCrc32(data);
    for (int shift = 24; shift >= 0; shift -= 8) png.append(char(crc >> shift));
  };
  QByteArray header;
  for (const quint32 side : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) header.append(char(side >> shift));
  header.append("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
  chunk("IHDR", header);
  chunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));  // deflated nothing
  chunk("IEND", {});
  return png;
}

}  // namespace orbelia::skin::testing
