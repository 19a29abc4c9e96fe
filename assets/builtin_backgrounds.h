// The three window-sized backgrounds of the built-in look (main, player, settings), compiled
// into the program as the premultiplied pixels the windows paint. A window shows one without
// decoding it or copying it: decoding a 1024 x 768 PNG was the longest single step of the start.
#pragma once

#include <QImage>
#include <QStringView>
#include <array>

#include "assets/builtin_look.h"

namespace orbelia::look {

inline constexpr std::array<QStringView, 3> kPaintReadyBackgrounds{
    kMainBackground, kPlayerBackground, kSettingsBackground};
inline constexpr int kBackgroundWidth = 1024;
inline constexpr int kBackgroundHeight = 768;

// The background of that name over the compiled-in pixels (read-only: a change copies them);
// the PNG resource's picture for any other name.
QImage BuiltinBackground(QStringView name);

// The pictures the start reads before the first window shows, also compiled in as the pixels
// their PNG reads as (ARGB32): readPicture gives them without decoding.
struct ReadyPicture {
  QStringView name;
  int width;
  int height;
};
inline constexpr std::array<ReadyPicture, 2> kReadyPictures{{
    {kBallStrip, 405, 45},
    {kDefaultPhoto, 81, 81},
}};
// The compiled-in picture of that name (read-only: a change copies it); null for any other.
QImage CompiledInPicture(QStringView name);

}  // namespace orbelia::look
