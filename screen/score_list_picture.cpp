/*
 * Walks the table with a running left edge, filling each cell before drawing its flag or text over
 * it, and returns the finished image.
 */
#include "screen/score_list_picture.h"

#include <QFontMetrics>
#include <QPainter>

#include "players/score_list.h"

namespace orbelia {

QImage ScoreListPicture::Paint(const ScoreList& list, QSize size, const QFont& font,
                               const FlagSource& flags) const {
  QImage picture(size, QImage::Format_RGB32);
  // A new QImage has uninitialised pixels, and the cells need not cover all of `size`.
  picture.fill(kPlain);
  QPainter p(&picture);
  p.setFont(font);
  p.setPen(Qt::black);
  const QFontMetrics metrics(font);
  for (int row = 1; row <= ScoreTable::kRows; ++row) {
    // Rows count from 1: row 3 starts at y = 44.
    const int top = (row - 1) * kRowHeight;
    int left = 0;
    for (int column = 0; column < 4; ++column) {
      const int right = left + kColumnWidths[column];
      const QRect cell(left, top, right - left, kRowHeight);
      p.fillRect(cell, row == list.highlight() ? kHighlight : kPlain);
      if (list.mode() == ListMode::Online && column == 3) {
        if (flags) p.drawImage(QPoint(left + 1, top + 5), flags(list.shownRow(row).country));
      } else {
        const QString text = QString::fromStdString(list.CellText(column, row));
        const int w = metrics.horizontalAdvance(text);
        // In column 1 (left 24, right 120), a text 41 wide starts at 24 + 48 - 20 = 52.
        const int x = left + (right - left) / 2 - (w - 1) / 2;
        // The text's top edge is the cell's top edge.
        p.drawText(QPoint(x, top + metrics.ascent()), text);
      }
      left = right;
    }
  }
  return picture;
}

}  // namespace orbelia
