/*
 * Paints the frame's bonus names as one block of centred lines: the text is measured first, the
 * block is then placed within the board's margins, and each line is drawn twice, shadow before
 * gold, at the frame's alpha.
 */
#include "screen/earned_bonus_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "engine/board.h"
#include "engine/frame_draw.h"
#include "screen/app_setup.h"

namespace orbelia {

void DrawEarnedBonusText(QPainter& p, const FrameDraw& f, QSize board) {
  if (f.bonusText.empty() || f.bonusTextAlpha <= 0) return;
  QFont font(QStringLiteral("Comic Sans MS"));
  font.setBold(true);
  font.setPixelSize(std::max(1, PointsToPixels(f.bonusTextSize)));
  const QFontMetrics metrics(font);
  const QStringList lines = QString::fromStdString(f.bonusText).split(QLatin1Char('\n'));
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  const int height = metrics.height() * int(lines.size());
  // Centred where the model says, but moved inside the board's frame when it would leave it.
  const QRect inside =
      QRect(QPoint(0, 0), board).adjusted(kBoardMargin, kBoardMargin, -kBoardMargin, -kBoardMargin);
  // std::clamp needs an upper bound no smaller than the lower one. For text wider than the frame
  // the inner max makes both equal, so the block starts at the left margin and runs over on the
  // right.
  const int left = std::clamp(f.bonusTextX - width / 2, inside.left(),
                              std::max(inside.left(), inside.right() - width));
  const int top = std::clamp(f.bonusTextY - height / 2, inside.top(),
                             std::max(inside.top(), inside.bottom() - height));
  p.save();
  p.setFont(font);
  QColor shadow(0, 0, 0, f.bonusTextAlpha);
  QColor gold(255, 214, 80, f.bonusTextAlpha);
  for (int i = 0; i < lines.size(); ++i) {
    const int x = left + (width - metrics.horizontalAdvance(lines[i])) / 2;
    // drawText takes the baseline, not the top of the line, hence the ascent.
    const int baseline = top + i * metrics.height() + metrics.ascent();
    p.setPen(shadow);
    p.drawText(x + 1, baseline + 1, lines[i]);
    p.setPen(gold);
    p.drawText(x, baseline, lines[i]);
  }
  p.restore();
}

}  // namespace orbelia
