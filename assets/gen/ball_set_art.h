// The ball sets that ship beside the game: strips of nine 45 x 45 balls (0 special, 1..7
// colours, 8 the black joker) whose empty pixels carry the key colour.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace orbelia::lookgen {

struct BallSetFile {
  QString fileName;  // as the game lists it
  QImage strip;
};

// Kontrast.png: flat balls seven clear steps of lightness apart, each with a bold mark of its
// own, for players who cannot tell the colours apart. Pastele.png: soft matte pastel balls.
std::vector<BallSetFile> drawBallSets();

}  // namespace orbelia::lookgen
