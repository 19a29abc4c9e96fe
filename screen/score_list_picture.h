// Paints the score list into the picture the player sees (ImageScore): the grid's cells row by
// row, each filled near-white or, on the highlighted row, light orange, its text centred in the
// list's font, and in the Online mode the country flags in the last column.
#pragma once

#include <QFont>
#include <QImage>
#include <functional>
#include <string_view>

namespace orbelia {

class ScoreList;

class ScoreListPicture {
 public:
  static constexpr int kColumnWidths[4] = {24, 96, 51, 20};
  static constexpr int kRowHeight = 22;
  static constexpr QRgb kHighlight = qRgb(253, 207, 156);
  static constexpr QRgb kPlain = qRgb(252, 251, 250);

  // An 18 x 12 flag by two-letter code; the flag column stays empty without one.
  using FlagSource = std::function<QImage(std::string_view code)>;

  // `size` is the grid's (the picture's) width and height.
  QImage Paint(const ScoreList& list, QSize size, const QFont& font,
               const FlagSource& flags = {}) const;
};

}  // namespace orbelia
