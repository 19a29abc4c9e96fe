// A skin's PNG background decoded with libpng alone, for a thread that runs while the toolkit
// itself starts up and its image readers must not be used yet. It gives what ReadSkinBackground
// gives (premultiplied, the same pixels and resolution) for the common kind of PNG: 8 bits a
// channel, RGB or RGBA, no transparency chunk and no colour space chunks. Any other file, or one
// that is damaged or too large, gives a null picture: ReadSkinBackground then reads it.
#pragma once

#include <QImage>
#include <filesystem>

namespace orbelia {

QImage DecodePngBackground(const std::filesystem::path& file);

}  // namespace orbelia
