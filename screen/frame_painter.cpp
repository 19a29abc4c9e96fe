#include "screen/frame_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/frame_draw.h"
#include "engine/game_view.h"
#include "screen/app_setup.h"
#include "screen/board_art.h"
#include "screen/earned_bonus_text.h"

namespace orbelia {

namespace {

constexpr int kFpsPoints = 12;

double TurnsToDegrees(int angle) {
  return angle * 360.0 / kTurn;
}

// The picture's rows, each moved sideways along a sine, gathered into `rows` and drawn at once:
// one blend instead of one per row.
void DrawWave(QPainter& p, const QImage& picture, int x, int y, int phase, QImage& rows) {
  const QSize size(picture.width() + 2 * kWaveAmplitude, picture.height());
  if (rows.size() != size) rows = QImage(size, QImage::Format_ARGB32_Premultiplied);
  rows.fill(Qt::transparent);
  const qsizetype rowBytes = qsizetype(picture.width()) * 4;
  for (int row = 0; row < picture.height(); ++row) {
    const double turns = double(row) / kWaveLength + double(phase) / kTurn;
    const int shift =
        static_cast<int>(std::lround(kWaveAmplitude * std::sin(2 * std::numbers::pi * turns)));
    std::memcpy(rows.scanLine(row) + qsizetype(kWaveAmplitude + shift) * 4,
                picture.constScanLine(row), rowBytes);
  }
  p.drawImage(QPoint(x - kWaveAmplitude, y), rows);
}

void DrawFloatingText(QPainter& p, const FrameDraw& f, const QString& lookFamily) {
  // The end of a game speaks in the look's own font; the points keep the serif.
  QFont font(f.textGameEnd && !lookFamily.isEmpty() ? lookFamily
                                                    : QStringLiteral("Times New Roman"));
  font.setBold(true);
  font.setPixelSize(std::max(1, PointsToPixels(f.textSize)));
  p.setFont(font);
  const QFontMetrics metrics(font);
  const QString text = QString::fromStdString(f.text);
  const int left = f.textCenterX - metrics.horizontalAdvance(text) / 2;
  const int top = f.textCenterY - metrics.height() / 2;
  const int baseline = top + metrics.ascent();
  p.setPen(Qt::black);
  p.drawText(left + 1, baseline + 1, text);
  p.setPen(Qt::white);
  p.drawText(left, baseline, text);
}

// A rounded frame inside the cell, light over a dark rim, seen on any tile and any ball.
void DrawKeyCursor(QPainter& p, const QRect& cell) {
  const QRectF frame = QRectF(cell).adjusted(3.5, 3.5, -3.5, -3.5);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 0, 160), 5));
  p.drawRoundedRect(frame, 6, 6);
  p.setPen(QPen(QColor(255, 236, 140), 2.5));
  p.drawRoundedRect(frame, 6, 6);
  p.restore();
}

// A refused target glows red, fading over the frames of the refusal.
void DrawFlash(QPainter& p, const QRect& cell, int level) {
  const int alpha = std::clamp(170 * level / RefusalState::kFrames, 0, 170);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(235, 40, 40, alpha));
  p.drawRoundedRect(QRectF(cell).adjusted(3, 3, -3, -3), 7, 7);
  p.restore();
}

}  // namespace

QRect CellBounds(int cell, const BoardArt& art) {
  const int cs = art.cellSize;
  return {kBoardMargin + (CellColumn(cell) - 1) * cs, kBoardMargin + (CellRow(cell) - 1) * cs, cs,
          cs};
}

void FramePainter::SetArt(const BoardArt* art) {
  art_ = art;
  scaled_.clear();
}

const QImage& FramePainter::Scaled(int sprite, int side) {
  auto [it, added] = scaled_.try_emplace({sprite, side});
  if (added) {
    // One pixel format for every scaled picture: the wave copies their rows as they are.
    it->second = art_->sprites[sprite]
                     .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  return it->second;
}

void FramePainter::Paint(QPainter& p, const FrameDraw& f, int frameRate) {
  if (!art_) return;
  p.drawImage(QPoint(0, 0), art_->background);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int i = 0; i < f.count; ++i) {
    const SpriteDraw& s = f.sprites[i];
    if (s.sprite >= art_->sprites.size()) continue;
    const QImage& sprite = art_->sprites[s.sprite];
    if (sprite.isNull()) continue;
    switch (s.kind) {
      case SpriteDraw::kPlain:
        p.drawImage(s.x, s.y, sprite);
        break;
      case SpriteDraw::kStretched:
        if (s.w > 0 && s.h > 0) p.drawImage(QRect(s.x, s.y, s.w, s.h), sprite);
        break;
      case SpriteDraw::kRotated:
        if (s.w > 0) {
          p.save();
          p.translate(s.x, s.y);
          p.rotate(TurnsToDegrees(s.angle));
          p.drawImage(QPoint(-s.w / 2, -s.w / 2), Scaled(s.sprite, s.w));
          p.restore();
        }
        break;
      case SpriteDraw::kWave:
        if (s.w > 0) DrawWave(p, Scaled(s.sprite, s.w), s.x, s.y, s.angle, waveRows_);
        break;
    }
  }
  if (f.flashCell > 0) DrawFlash(p, CellBounds(f.flashCell, *art_), f.flashLevel);
  if (f.cursorCell > 0) DrawKeyCursor(p, CellBounds(f.cursorCell, *art_));
  if (f.showFps) {
    QFont font = p.font();
    font.setPixelSize(PointsToPixels(kFpsPoints));
    p.setFont(font);
    p.setPen(Qt::white);
    // Inside the frame's margin, where the frame's rim cannot cover the first letter.
    const QRect inside =
        QRect(QPoint(0, 0), art_->background.size())
            .adjusted(kBoardMargin + 2, kBoardMargin, -kBoardMargin, -kBoardMargin);
    p.drawText(inside, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("FPS: %1").arg(frameRate));
  }
  DrawEarnedBonusText(p, f, art_->background.size());
  if (!f.text.empty()) DrawFloatingText(p, f, art_->lookFamily);
}

}  // namespace orbelia
