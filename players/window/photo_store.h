// The players' photos: one JPEG file per slot in the player's data folder, read defensively (a
// photo file is whatever the player put there) and replaced by the default photo when it cannot
// be shown.
#pragma once

#include <QImage>
#include <QString>
#include <string>
#include <string_view>

namespace orbelia {

// $XDG_DATA_HOME/Orbelia/Users, with ~/.local/share when XDG_DATA_HOME is unset or not absolute.
QString DefaultPhotoFolder();

// A picture file read with limits: null when it is not a picture, is truncated, unreadable,
// larger than 64 MB or declares more than kMaxPhotoSide pixels on a side. Large pictures come
// back reduced to at most kPhotoKeptSide on a side, which is all a photo frame ever needs.
inline constexpr int kMaxPhotoSide = 20000;
inline constexpr int kPhotoKeptSide = 512;
QImage ReadPhotoFile(const QString& path);

// The photo as text for an upload record: stretched into 80 x 80, JPEG at quality 90, each byte
// as two upper-case hexadecimal digits.
std::string PhotoAsText(const QImage& photo);

// "Name (*.a)|*.a|Other (*.b)|*.b" as a Qt file-dialog filter ("Name (*.a);;Other (*.b)"). A
// name without its pattern in brackets gets it appended; several patterns separated by ";" are
// listed with spaces.
QString QtFileFilter(std::string_view barSeparated);

class PhotoStore {
 public:
  PhotoStore(QImage defaultPhoto, QString folder = DefaultPhotoFolder());

  const QString& folder() const { return folder_; }
  const QImage& defaultPhoto() const { return default_; }
  // <folder>/<slot>.jpg
  QString PhotoPath(int slot) const;

  // The slot's photo. When its file cannot be shown, the default photo is written there (the
  // folder is made when missing) and returned; a failed write still returns the default photo.
  QImage Load(int slot);
  // Reads a chosen picture and saves it as the slot's photo. Null when the picture cannot be
  // read; the picture is still returned when only the saving failed.
  QImage Replace(int slot, const QString& chosenFile);

 private:
  bool Save(int slot, const QImage& photo) const;

  QImage default_;
  QString folder_;
};

}  // namespace orbelia
