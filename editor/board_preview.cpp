/*
 * Both functions paint with a QPainter into a transparent image of the requested size and return
 * it, without touching a widget.
 */
#include "editor/board_preview.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include "editor/board_fit.h"

namespace orbelia::editor {

QImage BoardPreview(const QImage& background, const QPoint& backgroundAt, const QRect& bevel,
                    const QImage& tile) {
  QImage board(bevel.size(), QImage::Format_ARGB32_Premultiplied);
  board.fill(Qt::transparent);
  QPainter painter(&board);
  // Moves the bevel into the background's coordinates: bevel at (100, 50) and background at (20,
  // 10) give a source starting at (80, 40).
  painter.drawImage(QPoint(0, 0), background, bevel.translated(-backgroundAt));
  for (int row = 0; row < 9; ++row)
    for (int column = 0; column < 9; ++column) {
      const CellOrigin at = PreviewCellOrigin(bevel.width(), row, column);
      painter.drawImage(QPoint(at.x, at.y), tile);
    }
  return board;
}

QImage ScorePreview(const QSize& size, const QFont& font, const QColor& ink) {
  QImage list(size, QImage::Format_ARGB32_Premultiplied);
  list.fill(Qt::transparent);
  QPainter painter(&list);
  painter.setFont(font);
  const QFontMetrics metrics(font);
  constexpr int kRowHeight = 22;
  // Rank, name, score, date: the name takes what the other three leave.
  const int rank = size.width() / 8, score = size.width() / 4, date = size.width() / 8;
  // At a width of 400 the columns are 50, 200, 100 and 50 wide; the name also absorbs what the
  // divisions round off.
  const int widths[] = {rank, size.width() - rank - score - date, score, date};
  for (int r = 0; r < 10; ++r) {
    const QString cells[] = {QString::number(r + 1), QStringLiteral("System"),
                             QStringLiteral("%1").arg(750 - 50 * r, 7), QStringLiteral("-")};
    int left = 0;
    for (int c = 0; c < 4; ++c) {
      const QString text = cells[c].trimmed();
      // For a column 200 wide starting at 50 and a text advance of 41, x is 50 + 100 - 20 = 130.
      const int x = left + widths[c] / 2 - (metrics.horizontalAdvance(text) - 1) / 2;
      const int baseline = r * kRowHeight + metrics.ascent();
      // The shadow goes first so that the ink covers it.
      painter.setPen(QColor(0x40, 0x40, 0x40));
      painter.drawText(x + 1, baseline + 1, text);
      painter.setPen(ink);
      painter.drawText(x, baseline, text);
      left += widths[c];
    }
  }
  return list;
}

}  // namespace orbelia::editor
