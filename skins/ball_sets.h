// Ball sets: strips of nine 45 x 45 ball pictures in PNG files, the list the player chooses
// from and the reading of one file. A file is whatever the player put into the folder, so it is
// read with limits.
#pragma once

#include <QImage>
#include <QLatin1String>
#include <QSize>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace orbelia {

// The name of the set drawn into the program (and a skin's ImageStart picture). It is also what
// a player's choice is stored under, so it never changes with the language.
inline constexpr QLatin1String kBuiltInBallSet("WBUDOWANE");
// The built-in set's caption in the list, in the skin's language.
inline constexpr QLatin1String kBuiltInBallSetEnglish("Built-in");
inline QString BuiltInBallSetCaption(bool english) {
  return english ? QString(kBuiltInBallSetEnglish) : QString(kBuiltInBallSet);
}

// A strip holds at least the nine cells; larger strips are read up to these sides (only the
// first nine cells are used, and a huge declared size must not allocate before it is refused).
inline constexpr QSize kBallStripSize{405, 45};
inline constexpr QSize kLargestBallStrip{4096, 512};
inline constexpr QSize kBallSetPreviewSize{180, 30};

// A ball set file that cannot be used; what() names the file and the reason.
class BallSetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether a file can be a ball set, from its PNG header alone: throws BallSetError when it cannot
// be opened as PNG or declares a size smaller than kBallStripSize or larger than
// kLargestBallStrip. Nothing is decoded.
void CheckBallStripHeader(const QString& path);

// The strip of a ball set file, read as PNG only. Throws BallSetError as CheckBallStripHeader
// does, and when the picture is damaged.
QImage ReadBallStrip(const QString& path);

// Cells 1 to 6 of the strip side by side, transparent where each cell has its key colour,
// scaled into kBallSetPreviewSize.
QImage BallSetPreview(const QImage& strip);

struct BallSetEntry {
  QString name;         // as listed: "WBUDOWANE" or the file name without its extension
  QString choice;       // what TForm1::WybGrafChange takes: "WBUDOWANE" or the file's full path
  QImage builtInStrip;  // the built-in set's strip; null for a file, which is read when needed
};

// The entry's preview (kBallSetPreviewSize), a file's strip decoded now; null when the file
// cannot be read (any more).
QImage BallSetPreviewOf(const BallSetEntry& entry);

// The shipped ball sets' folder, then the player's own.
QStringList BallSetFolders();

class BallSetList {
 public:
  // The built-in set first (left out when its strip is too small), then the *.png files of each
  // folder in turn, each folder's files sorted by name so that a stored position keeps its
  // meaning while the files stay the same. Files whose header is no ball set's are left out
  // without a word; a missing folder adds nothing. Only headers are read: a folder of many
  // large strips costs the start nothing, a strip is decoded when it is chosen or previewed.
  explicit BallSetList(const QImage& builtInStrip, const QStringList& folders = BallSetFolders());

  const std::vector<BallSetEntry>& Entries() const { return entries_; }
  int Count() const { return int(entries_.size()); }
  // The entry at a stored position, or null when the position names none.
  const BallSetEntry* At(int position) const;

 private:
  std::vector<BallSetEntry> entries_;
};

}  // namespace orbelia
