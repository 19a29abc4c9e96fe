/*
 * Composes finished pictures into two images for judging by eye. Both functions read the same list
 * of named items and leave it unchanged. The window mock fetches each picture by name and paints
 * it at a fixed place, back to front, so a later step covers an earlier one. The contact sheet
 * takes the items in list order and flows them into rows.
 */
#include "assets/gen/proof.h"

#include <QPainter>
#include <map>

#include "assets/gen/layout.h"
#include "assets/gen/paint_kit.h"
#include "assets/gen/palette.h"
#include "assets/gen/sprites.h"

namespace orbelia::lookgen {

namespace {

using namespace palette;

// The first item of that name wins. The reference points into the list, so it is valid only while
// the list lives unchanged. An unknown name gives one shared null image, which QPainter draws as
// nothing.
const QImage& find(const LookItems& items, const QString& name) {
  for (const LookItem& item : items)
    if (item.name == name) return item.picture;
  static const QImage none;
  return none;
}

// Squares are counted from the corner of `r`, so the top left one is the lighter grey wherever the
// rectangle lies. The intersection trims those at the edge: in a width of 20 the third is 4 pixels
// wide.
void checker(QPainter& p, const QRect& r) {
  for (int y = r.top(); y < r.bottom(); y += 8)
    for (int x = r.left(); x < r.right(); x += 8)
      p.fillRect(QRect(x, y, 8, 8).intersected(r), ((x - r.left()) / 8 + (y - r.top()) / 8) % 2
                                                       ? QColor(90, 90, 90)
                                                       : QColor(120, 120, 120));
}

QRect placeOf(const char* name) {
  return layout::mainPlace(name);
}

// Draws a button the way the state button control does: picture centred (or beside the
// caption), then the caption centred on its line.
void button(QPainter& p, const LookItems& items, const char* control, const char* state,
            const QString& caption = {},
            const QColor& ink = QColor::fromRgb(orbelia::look::kCaptionColor), qreal textSize = 16,
            bool captionRight = false, bool opaque = false) {
  const QRect r = placeOf(control);
  // The fill comes before the picture, whose translucent pixels then blend with the panel colour.
  if (opaque) p.fillRect(r, kBonusPanel);
  const QImage& pic = find(items, QString::fromLatin1(control) + "_Glyph" + state);
  QRect textArea = r;
  if (!pic.isNull()) {
    if (captionRight) {
      p.drawImage(r.left(), r.top() + (r.height() - pic.height()) / 2, pic);
      // The caption is centred in what is left beside the picture; otherwise it is centred over
      // the whole place, on top of the picture.
      textArea.setLeft(r.left() + pic.width());
    } else {
      p.drawImage(r.left() + (r.width() - pic.width()) / 2,
                  r.top() + (r.height() - pic.height()) / 2, pic);
    }
  }
  if (caption.isEmpty()) return;
  const bool disabled = qstrcmp(state, "Disable") == 0;
  const QFont font = comic(textSize);
  // A disabled caption ignores `ink`. The white copy, one pixel right and down, goes first so that
  // the grey text on top looks engraved.
  if (disabled) {
    drawText(p, textArea.translated(1, 1), caption, font, Qt::white);
    drawText(p, textArea, caption, font, QColor(160, 160, 160));
  } else {
    drawText(p, textArea, caption, font, ink);
  }
}

}  // namespace

QImage mainWindowMock(const LookItems& items, bool checkered) {
  QImage out(layout::kWindowSize, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (checkered) checker(p, out.rect());
  const QImage& bg = find(items, orbelia::look::kMainBackground.toString());
  p.drawImage(0, 0, bg);
  const QImage& tile = find(items, orbelia::look::kCellTile.toString());
  const QImage& strip = find(items, orbelia::look::kBallStrip.toString());
  const QRect board = layout::kBoard;
  // Cells are 56 pixels apart after a margin of 8, so the ninth column starts 8 + 8 * 56 = 456
  // pixels from the board's left.
  const int cell = 56;
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j)
      p.drawImage(board.left() + 8 + j * cell, board.top() + 8 + i * cell, tile);
  const int demo[9][9] = {
      {0, 1, 0, 0, 4, 0, 0, 0, 7}, {0, 0, 2, 0, 0, 0, 3, 0, 0}, {5, 0, 0, 3, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 8, 0, 0, 6, 0}, {0, 7, 0, 0, 0, 2, 0, 0, 0}, {1, 1, 1, 1, 0, 0, 0, 5, 0},
      {0, 0, 0, 0, 6, 0, 0, 0, 0}, {0, 4, 0, 0, 0, 0, 7, 0, 2}, {3, 0, 0, 5, 0, 0, 0, 0, 0}};
  // 0 is an empty cell; other values pick a 45-pixel frame of the strip, so 7 copies from x = 315.
  // The frame is enlarged to 52 pixels and starts 4 pixels right of and 3 below its tile's corner.
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j)
      if (demo[i][j])
        p.drawImage(QRect(board.left() + 12 + j * cell, board.top() + 11 + i * cell, 52, 52),
                    strip.copy(demo[i][j] * 45, 0, 45, 45));
  const int next[3] = {2, 5, 7};
  for (int k = 0; k < 3; ++k)
    p.drawImage(layout::kPreview[k].topLeft() + QPoint(2, 2), strip.copy(next[k] * 45, 0, 45, 45));
  drawText(p, layout::kScore, QStringLiteral("1250"), comic(31), Qt::black);
  // Score list, painted as the game paints it.
  const int widths[4] = {24, 96, 51, 20};
  const QRect list = layout::kList;
  for (int row = 0; row < 10; ++row) {
    int x = list.left();
    for (int col = 0; col < 4; ++col) {
      const QRect cellRect(x, list.top() + row * 22, widths[col], 22);
      p.fillRect(cellRect, row == 3 ? QColor(253, 207, 156) : QColor(252, 251, 250));
      const QString texts[4] = {QStringLiteral(" %1.").arg(row + 1), QStringLiteral(" 12-05-2024"),
                                QString::number((10 - row) * 150), QStringLiteral("7")};
      drawText(p, cellRect, texts[col], comic(13), Qt::black, Qt::AlignHCenter | Qt::AlignTop);
      x += widths[col];
    }
  }
  drawText(p, layout::kOnlineLabel, QStringLiteral("Liczba osób Online: 1"), comic(13), Qt::black,
           Qt::AlignLeft | Qt::AlignVCenter);
  button(p, items, "BtnClose", "Up");
  button(p, items, "BtnFullscreen", "Over");
  button(p, items, "BtnHide", "Up");
  button(p, items, "BtnRestart", "Up");
  button(p, items, "BtnSetting", "Up", QStringLiteral("Ustawienia"));
  button(p, items, "BtnUserChange", "Over", QStringLiteral("Zmień Gracza"));
  button(p, items, "BtnHide2", "Up", QStringLiteral("Schowaj"),
         QColor::fromRgb(orbelia::look::kCaptionColor), 24);
  button(p, items, "BtnLevel1", "Down");
  button(p, items, "BtnLevel2", "Up");
  button(p, items, "BtnLevel3", "Disable");
  button(p, items, "BtnListOnline", "Up", QStringLiteral("Online"),
         QColor::fromRgb(orbelia::look::kCaptionColor), 13);
  button(p, items, "BtnListALL", "Disable", QStringLiteral("ALL"),
         QColor::fromRgb(orbelia::look::kCaptionColor), 13);
  button(p, items, "BtnListOne", "Down", QStringLiteral("Ania"),
         QColor::fromRgb(orbelia::look::kCaptionColor), 13);
  // Bonus panel: a mix of held and empty bonuses.
  drawText(p, layout::kBonus1, QStringLiteral("??"), comic(13), Qt::black);
  button(p, items, "BonusBomba", "Down", QStringLiteral("3"), Qt::black, 13, true);
  p.drawImage(layout::kImageBonusBomba, strip.copy(4 * 45, 0, 45, 45));
  button(p, items, "Bonus2", "Up", {}, {}, 0, false, true);
  button(p, items, "Bonus3", "Disable", {}, {}, 0, false, true);
  button(p, items, "Bonus9", "Over", {}, {}, 0, false, true);
  button(p, items, "Bonus7", "Up", {}, {}, 0, false, true);
  p.drawImage(layout::kImageBonus7, strip.copy(2 * 45, 0, 45, 45));
  button(p, items, "Bonus5", "Up", {}, {}, 0, false, true);
  button(p, items, "Bonus4", "Up", {}, {}, 0, false, true);
  button(p, items, "Bonus6", "Disable", {}, {}, 0, false, true);
  button(p, items, "Bonus8", "Up", QStringLiteral("Czarna"), kPanelText, 13, true, true);
  button(p, items, "SuperBonus", "Disable", {}, {}, 0, false, true);
  const QFont labelFont = comic(15);
  drawText(p, placeOf("LBonus4"), QStringLiteral("(2:41)"), labelFont, kPanelText);
  drawText(p, placeOf("LBonus5"), QStringLiteral("x3"), labelFont, kPanelText);
  drawText(p, placeOf("LBonus8"), QStringLiteral("(0:58)"), labelFont, kPanelText);
  // The painter must let go of the image before it is returned.
  p.end();
  return out;
}

QImage contactSheet(const LookItems& items) {
  const int width = 1400;
  QImage out(width, 2400, QImage::Format_ARGB32_Premultiplied);
  out.fill(QColor(60, 60, 66));
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  int x = 10, y = 10, rowHeight = 0;
  // The cursor and the row height are captured by reference, so each call continues where the last
  // one stopped.
  auto place = [&](const QImage& pic, const QString& label, qreal scale) {
    const QSize shown = (QSizeF(pic.size()) * scale).toSize();
    const int w = std::max(shown.width(), 60);
    // A row breaks when the picture would pass the right margin: at x = 1300 a width of 100
    // reaches 1400, beyond 1390. The 22 pixels below a row hold a gap of 2, the label's 16 and 4
    // spare.
    if (x + w > width - 10) {
      x = 10;
      y += rowHeight + 22;
      rowHeight = 0;
    }
    const QRect target(QPoint(x, y), shown);
    checker(p, target);
    p.drawImage(target, pic);
    drawText(p, QRect(x, y + shown.height() + 2, std::max(w, 120), 16), label, comic(11), Qt::white,
             Qt::AlignLeft | Qt::AlignTop);
    x += w + 14;
    rowHeight = std::max(rowHeight, shown.height());
  };
  for (const LookItem& item : items) {
    // Items without a picture, such as sounds, take no place.
    if (item.picture.isNull()) continue;
    // Width alone makes a picture large, but both sides must be at most 64 for a tiny one: 500 x
    // 40 is halved, 48 x 48 doubled, 100 x 40 kept.
    const bool large = item.picture.width() > 400;
    const bool tiny = item.picture.width() <= 64 && item.picture.height() <= 64;
    place(item.picture, item.name, large ? 0.5 : tiny ? 2.0 : 1.0);
  }
  p.end();
  // The 30 extra pixels hold the last row's labels; the minimum keeps the cut inside the canvas.
  return out.copy(0, 0, width, std::min(out.height(), y + rowHeight + 30));
}

}  // namespace orbelia::lookgen
