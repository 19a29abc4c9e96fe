// The game's built-in look: pictures and sounds drawn at build time and compiled into the
// orbelia_assets library as Qt resources under ":/look/".
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace orbelia::look {

// Makes the resources loadable; call once at start-up before loading any of them. Calling it
// again does no harm.
void initBuiltinLook();

// ":/look/<name>.png" and ":/look/<name>.wav".
inline QString lookPath(QStringView name, QStringView extension) {
  QString path = QStringLiteral(":/look/");
  path.append(name).append(u'.').append(extension);
  return path;
}
inline QString picturePath(QStringView name) {
  return lookPath(name, u"png");
}
inline QString soundPath(QStringView name) {
  return lookPath(name, u"wav");
}

// The built-in picture ":/look/<name>.png"; null when there is none.
QImage readPicture(QStringView name);

// The picture in a file or resource whose format is known ("png", "jpeg", …). Unlike
// QImage(path), it never asks every installed image plugin whether it reads the format, which
// loads them all. Null when the file cannot be read as that format.
QImage readPictureAs(const QString& path, const char* format);

// A state button's four pictures carry the names a skin gives them: "<control>_GlyphUp" and so on.
enum class Glyph { Up, Down, Over, Disable };
inline QString glyphName(QStringView control, Glyph glyph) {
  constexpr QStringView kSuffix[] = {u"_GlyphUp", u"_GlyphDown", u"_GlyphOver", u"_GlyphDisable"};
  return control.toString().append(kSuffix[int(glyph)]);
}
inline QString glyphPath(QStringView control, Glyph glyph) {
  return picturePath(glyphName(control, glyph));
}

// Window backgrounds (main, player, settings: 1024 x 768; about: 430 x 250), shaped by alpha.
inline constexpr QStringView kMainBackground = u"ImageBgn";
inline constexpr QStringView kPlayerBackground = u"ImageUBgn";
inline constexpr QStringView kSettingsBackground = u"ImageSBgn";
inline constexpr QStringView kAboutBackground = u"ImageInfoBgn";
// Nine 45 x 45 balls in one 405 x 45 strip: 0 special, 1..7 colours, 8 the black joker.
inline constexpr QStringView kBallStrip = u"ImageStart";
// The 58 x 59 cell tile, the 52 x 52 blast sprite (olive background), the 81 x 81 default
// player photo and the 128 x 128 application icon.
inline constexpr QStringView kCellTile = u"ImageQuad";
inline constexpr QStringView kBlast = u"ImageBlast";
inline constexpr QStringView kDefaultPhoto = u"ImagePhoto";
inline constexpr QStringView kAppIcon = u"AppIcon";

// The nine sounds, by the names the game plays them with.
inline constexpr std::array<QStringView, 9> kSoundNames{
    u"SoundGunShot", u"Sounderror",      u"SoundBonus", u"SoundClap", u"SoundZnik",
    u"SoundClick",   u"SoundClickBonus", u"SoundBeep",  u"SoundPik"};

// Colours the pictures were drawn for. The bonus buttons are opaque: give them kBonusPanelColor
// so any part they do not cover blends into the panel; Bonus8's caption reads best in
// kPanelTextColor, the captions of the light main-window buttons in kCaptionColor. Values are
// 0xAARRGGBB, as QRgb.
inline constexpr std::uint32_t kBonusPanelColor = 0xff241f5c;
inline constexpr std::uint32_t kPanelTextColor = 0xfffdcf9c;
inline constexpr std::uint32_t kCaptionColor = 0xff2a1f45;

// Where the main window's background carries the motto under the board: the game writes short
// notices over it there.
inline constexpr QRect kMottoPlace{400, 684, 335, 34};

}  // namespace orbelia::look
