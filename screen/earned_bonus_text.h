// The names of the bonuses a strike has just earned, floating beside the points on the board:
// one a line, in the panel's gold, fading as the model says, and kept inside the board.
#pragma once

#include <QSize>

class QPainter;

namespace orbelia {

struct FrameDraw;

void DrawEarnedBonusText(QPainter& p, const FrameDraw& f, QSize board);

}  // namespace orbelia
