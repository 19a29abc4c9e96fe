// Colours and fonts shared by every picture of the built-in look.
#pragma once

#include <QColor>
#include <QFont>

#include "assets/builtin_look.h"

namespace orbelia::lookgen::palette {

// Window body: a deep indigo night with a warm gold rim.
inline const QColor kSkyTop{0x34, 0x2a, 0x7c};
inline const QColor kSkyBottom{0x17, 0x13, 0x42};
inline const QColor kGoldLight{0xff, 0xe3, 0x8a};
inline const QColor kGold{0xe8, 0xb0, 0x3c};
inline const QColor kGoldDark{0x8a, 0x5a, 0x12};
// Calm surface under the board's cells.
inline const QColor kBoardTop{0x23, 0x1d, 0x5c};
inline const QColor kBoardBottom{0x1a, 0x15, 0x49};
// Panels: flat so that opaque buttons can blend into them.
inline const QColor kBonusPanel = QColor::fromRgb(orbelia::look::kBonusPanelColor);
inline const QColor kPanelText = QColor::fromRgb(orbelia::look::kPanelTextColor);
inline const QColor kPanelEdge{0x8d, 0x82, 0xe0};
inline const QColor kCream{0xff, 0xf6, 0xe2};
inline const QColor kCreamEdge{0xd9, 0xb8, 0x7a};
inline const QColor kInk{0x2a, 0x1f, 0x45};

// The families the game asks for by name resolve to these installed fonts.
inline QFont comic(qreal pixelSize, bool bold = true) {
  QFont f(QStringLiteral("Comic Neue"));
  f.setPixelSize(qMax(1, qRound(pixelSize)));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

inline QFont serif(qreal pixelSize, bool bold = true) {
  QFont f(QStringLiteral("Liberation Serif"));
  f.setPixelSize(qMax(1, qRound(pixelSize)));
  f.setBold(bold);
  return f;
}

}  // namespace orbelia::lookgen::palette
