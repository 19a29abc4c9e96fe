// A country's flag as an icon that reads its picture the first time it is drawn or measured.
// The country list holds some 250 of them and shows a dozen at most: decoding them all while
// the player window is built cost a tenth of the game's start.
#pragma once

#include <QIcon>
#include <string_view>

namespace orbelia {

// Draws as QIcon(QPixmap::fromImage(FlagPicture(code))) does, in every mode and size.
QIcon LazyFlagIcon(std::string_view code);

}  // namespace orbelia
