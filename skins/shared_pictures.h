// Pictures decoded once per distinct file content. The three windows and the skins that derive
// from the built-in look use the same button pictures many times over (the shipped English skin
// shares three quarters of its files with the built-in look), so a picture whose bytes were seen
// before is handed out again instead of being decoded and held a second time.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace orbelia {

// Files larger than this are never shared: held as a key and decoded, they would be in memory
// twice.
inline constexpr qint64 kLargestSharedPictureFile = 16 << 20;

// The picture encoded in `bytes` as `format` ("png", "bmp", …), decoded the first time these
// bytes are seen with that format; null when it cannot be decoded or would take more than
// `allocationLimitMb` of memory.
QImage SharedPicture(const QByteArray& bytes, const QByteArray& format, int allocationLimitMb);

// The picture in a file or a resource (":/look/…"), by SharedPicture; the format is the name's
// extension. Null when it cannot be read.
QImage SharedPictureFile(const QString& path);

// Forgets the pictures nobody holds any more; the skin changer calls it after a skin is applied.
void ForgetUnusedSharedPictures();

// How many distinct pictures are held, for tests.
int SharedPictureCount();

}  // namespace orbelia
